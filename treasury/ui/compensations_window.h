#pragma once
// TForm145 "Dosar compensari": the compensations with the invoices of the
// focused one; new compensations in lei or currency, modify, delete and the
// journal entry.

#include "treasury/ui/document_register.h"

namespace treasury {

class TForm145 : public DocumentRegister {
    Q_OBJECT
public:
    explicit TForm145(shell::Services& services, QWidget* parent = nullptr);

    void InterogareCompensari() { interogareDocumente(); }
    void InterogarePCompensari() { interogarePozitii(); }
    void dupaCompensare(int idDoc) { dupaDocument(idDoc); }
    void compensareNoua(bool valuta);   // cxButton1Click, LMDButton2Click
    void LMDButton3Click();             // "&Modifica"
    void LMDButton4Click();             // "&Sterge"

    QPushButton* cxButton1;
    QPushButton* LMDButton2;
    QPushButton* LMDButton3;
    QPushButton* LMDButton4;

protected:
    void listaDocumente(platform::db::Query& q) override;
    void listaPozitii(platform::db::Query& q, int document) override;
};

} // namespace treasury
