#pragma once
// The production-tracking template register: the templates by code with the
// operations of the current one; "&Adauga" and "&Modifica" open the editor
// (TForm538 from TForm537, TForm231 from TForm232). TForm537 is also the
// template picker "TForm537": its mode field ModAlegere (2 from the item card)
// picks the caller's mode; the row handed back carries ID, COD, DENUMIRE,
// OPERATOR, DATAOP and ORAOP.

#include "catalog/ui/template_register.h"

namespace catalog {

// The editor a register opens: its window class, the handler of its ribbon
// command (a new template) and the operation of that command (a change).
struct ProductionTemplateEditorCommand {
    QString window;
    QString handler;
    int operation;
};

class ProductionTemplateRegister : public TemplateRegister {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ pickerMode WRITE setPickerMode)
public:
    ProductionTemplateRegister(shell::Services& services, const QString& title, ProductionTemplateEditorCommand editor,
                               QWidget* parent = nullptr);

    void ValidezaAlegerea() { choose(); }

protected:
    void listTemplates(platform::db::Query& q) override;
    void listLines(platform::db::Query& q, int id) override;
    void addTemplate() override;
    void changeTemplate(int id) override;
    bool removeTemplate(int id, const QString& name) override;

private:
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
