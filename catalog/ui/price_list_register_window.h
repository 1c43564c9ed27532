#pragma once
// TForm380 "Dosar liste preturi de vanzare": the sales price lists above, the
// lines of the current list below; new, change, copy, delete, archive and
// unarchive, print and export. The editor TForm576 does the writing of lists.
// It is also the picker "TForm380": the caller sets ModAlegere (1 the sales
// invoice, which sees only active lists; 2 to 5 the other callers) and its
// area registers what the choice writes; the row handed back carries ID,
// DENUMIRE, BAZAPRET, IMPLICITA and ARHIVATA.

#include "catalog/ui/template_register.h"

class QAction;

namespace shell { class CommandRegistry; }

namespace catalog {

class TForm380 : public TemplateRegister {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ pickerMode WRITE setPickerMode)
public:
    explicit TForm380(shell::Services& services, QWidget* parent = nullptr);

    void InterogareListapreturi() { Interogare(); }
    void InterogPreturi() { InterogareLinii(); }
    void ValideazaAlegerea() { choose(); }
    // After the editor saved list `id`: the lists again, on that list.
    void revinoDupaSalvare(int id);

    QPushButton *tipareste, *exportExcel;
    QAction *arhiveaza, *dezarhiveaza, *cloneaza;

protected:
    void showEvent(QShowEvent* e) override;
    void listTemplates(platform::db::Query& q) override;
    void listLines(platform::db::Query& q, int id) override;
    void addTemplate() override;
    void changeTemplate(int id) override;
    bool removeTemplate(int id, const QString& name) override;

private:
    void deschideEditorul(int modificare);
    void pentruSelectate(const QString& intrebare, int icoana, const std::function<void(const QVector<int>&)>& actiune);
};

// The price list register and editor with their pickers, and the standard prices window.
void InregistreazaPreturi(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
