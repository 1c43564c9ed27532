#pragma once
// TForm526 "Dosar girari": the endorsements with the invoices the focused one
// settled; new, modify, delete (reopening the instrument) and the journal entry.

#include "treasury/ui/document_register.h"

namespace treasury {

class TForm526 : public DocumentRegister {
    Q_OBJECT
public:
    explicit TForm526(shell::Services& services, QWidget* parent = nullptr);

    void InterogareGirari() { interogareDocumente(); }
    void InterogarePGirari() { interogarePozitii(); }
    void dupaGirare(int idDoc) { dupaDocument(idDoc); }
    void LMDButton2Click();   // "&Girare noua"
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
