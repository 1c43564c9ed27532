#pragma once
// TForm66 "Dosar sabloane contabile": the posting templates and the lines of
// the current one, filtered, made, changed, cloned, recoded, renamed and
// deleted; and the template picker of the documents that post through a
// template code (modes 1-3, answered by the documents' areas). TForm1084
// "Centralizator pozitii sabloane contabile" sets two settings on many
// template positions at once.

#include "ledger/posting_template_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm66 : public QDialog {
    Q_OBJECT
public:
    explicit TForm66(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void InterogareSabloane();
    void InterogarePSabloane();
    void ValideazaAlegerea();
    // After the editor closed: the list again, on the template it saved.
    void dupaEditare(int idSablon);

    QLineEdit* filtru;                 // "Filtru ..."
    QComboBox* optiuni;                // "Optiuni filtru"
    platform::ui::Grid* sabloane;
    platform::ui::Grid* pozitii;
    QPushButton* nou;                  // "Sablon &nou"
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* valideaza;            // "&Valideaza alegerea"
    QPushButton* centralizator;        // "&Centralizator pozitii"
    QPushButton* iesire;
    QWidget* panou;                    // "Cod sablon" or "Denumire sablon" for the selected templates
    QLabel* panouEticheta;
    QLineEdit* panouText;
    QPushButton* panouSalveaza;
    QPushButton* panouIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sablonNou();
    void modificaSablon();
    void stergeSabloanele();
    void cloneaza();
    void arataPanoul(bool cod);
    void salveazaPanoul();
    QList<int> idSelectate() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int modAlegere_ = 0;
    bool panouCod_ = true;
};

class TForm1084 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1084(shell::Services& services, QWidget* parent = nullptr);

    void InterogareSabloane();
    void AplicaFarajurnalTVA1Click();
    void AplicaCujurnalTVA1Click();
    void AplicaraportaretaxeSAFT1Click();
    void cxButton13Click();   // the panel's "Sa&lveaza"
    void cxButton14Click();   // the panel's exit

    platform::ui::Grid* cxGrid1DBTableView1;
    QWidget* cxGroupBox3;     // "Raportare taxe (SAF-T)"
    QComboBox* raportare;
    QPushButton* cxButton13;
    QPushButton* cxButton14;
    QPushButton* AdvGlowButton6;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<int> pozitiileSelectate() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
};

// The register's opener for the documents' areas ("TForm66"); its choice hands
// back the template's row (CODSABLON trimmed).
void inregistreazaRegistrulSabloanelor(shell::Services& services);

} // namespace ledger
