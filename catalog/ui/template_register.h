#pragma once
// A register of templates: a search box, the templates and, below, the lines
// of the current one; "&Adauga", "&Modifica", "&Sterge" and "&Iesire". It is
// also a picker: in a caller's mode "&Valideaza alegerea" (Enter in the search
// box, a double click) runs that mode, registered under the window's name in
// the shell's pickers, on the current template and closes.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/grid_column.h"
#include "shell/commands/services.h"

#include <QDialog>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TemplateRegister : public QDialog {
    Q_OBJECT
public:
    // `nameField`: the template's name, asked about before a delete.
    TemplateRegister(shell::Services& services, const QString& title, const QString& nameField,
                     QVector<platform::ui::GridColumn> templates, QVector<platform::ui::GridColumn> lines,
                     QWidget* parent = nullptr);

    int pickerMode() const { return mode_; }
    void setPickerMode(int mode);

    void Interogare();
    void InterogareLinii();

    QLineEdit* dxEdit1;
    QPushButton* valideaza;        // "&Valideaza alegerea"
    platform::ui::Grid* sabloane;
    platform::ui::Grid* linii;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;
    QHBoxLayout* searchRow() const { return searchRow_; }
    // The choice in the current mode.
    void choose();

    virtual void listTemplates(platform::db::Query& q) = 0;
    virtual void listLines(platform::db::Query& q, int id) = 0;
    virtual void addTemplate() = 0;
    virtual void changeTemplate(int id) = 0;
    virtual bool removeTemplate(int id, const QString& name) = 0;

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;

private:
    QHBoxLayout* searchRow_;
    QString nameField_;
    int mode_ = 0;
};

} // namespace catalog
