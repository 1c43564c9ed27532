#pragma once
// The production-tracking template register: the templates by code with the
// operations of the current one; "&Adauga" and "&Modifica" open the editor
// (TForm538 from TForm537, TForm231 from TForm232). TForm537 is also the
// template picker "TForm537": its public ModAlegere (2 from the item card)
// picks the caller's mode, run through the shell's pickers on a choice; the
// row handed back carries ID, COD, DENUMIRE, OPERATOR, DATAOP and ORAOP.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

// The editor a register opens: its window class, the handler of its ribbon
// command (a new template) and the operation of that command (a change).
struct ProductionTemplateEditorCommand {
    QString window;
    QString handler;
    int operation;
};

class ProductionTemplateRegister : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere MEMBER ModAlegere)
public:
    ProductionTemplateRegister(shell::Services& services, const QString& title, ProductionTemplateEditorCommand editor,
                               QWidget* parent = nullptr);

    int ModAlegere = 0;

    void Interogare();
    void InterogareOperatii();
    void ValidezaAlegerea();
    void AdaugaClick();
    void ModificaClick();
    void StergeClick();

    QLineEdit* dxEdit1;
    QPushButton* valideaza;
    platform::ui::Grid* sabloane;
    platform::ui::Grid* operatii;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    ProductionTemplateEditorCommand editor_;
};

// "Sablon urmarire productie", also the picker "TForm537".
class TForm537 : public ProductionTemplateRegister {
    Q_OBJECT
public:
    explicit TForm537(shell::Services& services, QWidget* parent = nullptr);
};

// "Dosar sabloane urmarire productie".
class TForm232 : public ProductionTemplateRegister {
    Q_OBJECT
public:
    explicit TForm232(shell::Services& services, QWidget* parent = nullptr);
};

} // namespace catalog
