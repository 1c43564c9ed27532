#pragma once
// The editor of a template: its header boxes, its lines with their buttons
// ("&Adauga …", "Sterge …" and the window's pickers), "&Salveaza" (BitBtn5)
// and "&Iesire"; closing with edits not saved asks first.

#include "catalog/ui/line_table.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QFormLayout;
class QHBoxLayout;
class QPushButton;

namespace catalog {

struct TemplateEditorLayout {
    QString title;
    QString numberCaption;          // of the lines' number column
    QVector<LineColumn> columns;
    const char* addLine;            // caption of the button that adds a line
    const char* removeLine;         // of the one that removes the current line
};

class TemplateEditor : public QDialog {
    Q_OBJECT
public:
    TemplateEditor(shell::Services& services, const TemplateEditorLayout& layout, QWidget* parent = nullptr);

    virtual void BitBtn5Click() = 0;   // "&Salveaza"

    LineTable* lines;
    QPushButton* adaugaLinie;
    QPushButton* stergeLinie;
    QPushButton* BitBtn5;
    QPushButton* iesire;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    QFormLayout* headerForm() const { return form_; }
    QHBoxLayout* lineButtons() const { return lineButtons_; }
    // What is shown now is what is saved.
    void markSaved();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;

private:
    QString state() const;

    QFormLayout* form_;
    QHBoxLayout* lineButtons_;
    QString saved_;
};

} // namespace catalog
