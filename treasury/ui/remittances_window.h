#pragma once
// TForm934 "Centralizator incasari  borderou curier/platforma online": the
// remittances with their justified part and the invoices the focused one
// settled; new, modify, delete and the journal entry.

#include "treasury/ui/document_register.h"

namespace treasury {

class TForm934 : public DocumentRegister {
    Q_OBJECT
public:
    explicit TForm934(shell::Services& services, QWidget* parent = nullptr);

    void InterogareBorderou() { interogareDocumente(); }
    void InterogarePozitiiBorderou() { interogarePozitii(); }
    void dupaRemitere(int id) { dupaDocument(id); }
    void LMDButton2Click();   // "Incasare noua"
    void LMDButton3Click();   // "&Modifica"
    void LMDButton4Click();   // "&Sterge"

    QPushButton* LMDButton2;
    QPushButton* LMDButton3;
    QPushButton* LMDButton4;

protected:
    void listaDocumente(platform::db::Query& q) override;
    void listaPozitii(platform::db::Query& q, int document) override;
};

} // namespace treasury
