#pragma once
// TForm278 "Dosar OP - plati": the register of outgoing payment orders, with
// each order's settled invoices, category split and status log below the
// list; new, modify, clone, reversal, delete, approval, verification, bank
// statuses, the bank export file, the printout and the spreadsheet.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/incoming_orders.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm278 : public QWidget {
    Q_OBJECT
public:
    explicit TForm278(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaSimbolMoneda(const QString& simbol) { simbolMoneda_ = simbol; }
    void interogareOPuri();
    void InterogarePOperatiuniOP();
    void ValideazaAlegerea();
    void ordinNou();
    void modifica();
    void sterge();                 // LMDButton4Click
    void preda(Predare varianta);
    // The entry window closed: the list again, on the order it held.
    void dupaOrdin(int idDoc);
    void stampileaza(Stampila stampila);
    void aplicaStatusOP(const QString& status);
    void stergeDinBorderouDePlati();
    void Genereazanotelecontabile1Click();
    void verificaRepartizarea();   // "Verifica repartizarea pe categorii...."
    // WMDROPFILES: files stored against the order under the cursor, in their order.
    void ataseazaFisiere(const QStringList& cai);
    void InterogFisiere();
    void DeschideFisier();
    // "Aplica data op ..." with its panel's date (false when refused); "Muta ordinele de plata in luna urmatoare ..."
    bool aplicaDataOrdinelor(const QDate& data);
    void Mutaordineledeplatainlunaurmatoare1Click();
    void Stergenotelecontabilegenerate1Click();
    // "&Export banca" (cxButton4Click) into `fisier`; an empty name asks for one.
    void exportBanca(QString fisier = {});

    QLineEdit* caut;
    QComboBox* dxPickEdit1;
    QCheckBox* cxCheckBox2;        // "Toate lunile"
    QPushButton* operatiiContabile;
    QPushButton* valideazaAlegerea;
    QPushButton* LMDButton2;       // "Ordi&n  nou"
    QPushButton* LMDButton3;       // "&Modifica"
    QPushButton* LMDButton4;       // "&Sterge"
    QPushButton* iesire;
    QPushButton* cxButton2;        // "Export in Excel"
    QPushButton* cxButton3;        // "&Tipareste selectia"
    QPushButton* cxButton4;        // "&Export banca"
    QComboBox* banca;              // the bank file's layout
    QComboBox* separator;          // its field separator
    platform::ui::Grid* cxGrid2DBTableView2;   // the orders
    platform::ui::Grid* facturiInchise;        // "Facturi inchise"
    platform::ui::Grid* repartizare;           // "Repartizarea pe categorii"
    platform::ui::Grid* loguri;                // "Loguri OP"
    platform::ui::Grid* fisiere;               // "Fisiere OP"
    QAction* salveazaConfiguratia;
    QAction* cloneaza;
    QAction* storneaza;
    QAction* statusInCurs;
    QAction* statusPlatforma;
    QAction* statusDecontat;
    QAction* blocheaza;
    QAction* deblocheaza;
    QAction* verificat;
    QAction* anuleazaVerificarea;
    QAction* stergeDinBorderou;
    QAction* genereazaNotele;
    QAction* verificaRepartizareaA;
    QAction* aplicaDataOp;
    QAction* mutaInLunaUrmatoare;
    QAction* stergeNotele;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The selected orders in list order: (id, journal id), their dates into `date`.
    QList<std::pair<int, int>> ordineSiNote(QList<QDate>* date = nullptr) const;

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modAlegere_ = 0;
    QString simbolMoneda_;
};

} // namespace treasury
