#pragma once
// TForm41 "Vanzari ": one sales invoice, its header, the goods lines taken
// from the stock lots, the totals, the immediate receipt panel and the save.
// At most one exists; the pickers of other areas write into it.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/line_values.h"
#include "shell/commands/services.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace sales {

class GrilaLinii;
class PanouDispozitii;
class PanouGarantii;
class PanouServicii;
class PanouSerii;

class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(shell::Services& services, QWidget* parent = nullptr);
    ~TForm41() override;

    static TForm41* instance();

    Q_INVOKABLE void SeteazaModificare(int Mod);
    Q_INVOKABLE void SeteazaIdDoc(int Id) { f_.idDoc = Id; }
    Q_INVOKABLE void SeteazaIdDocTmp(const QString& Id) { f_.idDocTmp = Id; }
    Q_INVOKABLE void SeteazaNrDocInitial(const QString& Nr) { f_.nrDocInitial = Nr; }
    Q_INVOKABLE void SeteazaIdJurnCont(int Id) { f_.idJurnCont = Id; }
    Q_INVOKABLE void SeteazaAreNotaContabila(int Are) { f_.areNotaContabila = Are != 0; }
    Q_INVOKABLE void SeteazaIdDocument(int Id) { f_.idDocument = Id; }
    Q_INVOKABLE void SeteazaIdPartener(int Id) { f_.idPartener = Id; }
    Q_INVOKABLE void SeteazaIdContClient(int Id) { f_.idContClient = Id; }
    Q_INVOKABLE void SeteazaContClient(const QString& Cont) { f_.contClient = Cont; }
    Q_INVOKABLE void SeteazaIdContract(int Id) { f_.idContract = Id; }
    Q_INVOKABLE void SeteazaIdLucrare(int Id) { f_.idLucrare = Id; }
    Q_INVOKABLE void SeteazaIdCentruVenit(int Id) { f_.idCentruVenit = Id; }
    Q_INVOKABLE void SeteazaCodSablon(const QString& Cod) { f_.codSablon = Cod; }
    Q_INVOKABLE void SeteazaIdGestiune(int Id) { f_.idGestiune = Id; }
    Q_INVOKABLE void SeteazaIdNrGenerat(int Id) { f_.idNrGenerat = Id; }
    Q_INVOKABLE void SeteazaIdSerieFactura(int Id) { f_.idSerieFactura = Id; }
    Q_INVOKABLE void SeteazaNrDinSerie(int Flag) { f_.nrDinSerie = Flag != 0; }
    Q_INVOKABLE void SeteazaIdListaPret(int Id) { f_.idListaPret = Id; }
    Q_INVOKABLE void SeteazaIdContIncasare(int Id) { f_.incasare.idContIncasare = Id; }
    Q_INVOKABLE void SeteazaIdNotaIncasare(int Id) { f_.incasare.idNota = Id; }

    // The register's modify: the saved invoice into the window (mode 1).
    bool IncarcaFactura(int idDoc);
    const Factura& factura() const { return f_; }
    Factura& date() { return f_; }
    QList<LinieMarfa>& linii() { return f_.linii; }
    // Appends a line (cleared by PozitieVida first) and shows it; its row.
    int adaugaLinie(const LinieMarfa& l);
    // PozitieVida: an empty line with the invoice's default VAT code.
    LinieMarfa PozitieVida() const;
    Totaluri CalculValori();
    // The typed text of a cell of goods line `row`.
    bool editeazaCelula(int row, const QString& field, const QString& text);
    // The client and the warehouse as their pickers write them.
    void alegeClient(int id, const QString& nume, const QString& codFiscal, const QString& sediu, const QString& judet,
                     const QString& localitate);
    void alegeGestiune(int id, const QString& nume);

    // A price command over the lines with the header as typed: the grid and the
    // totals follow; a database error stops it with its message.
    void aplicaPreturi(const std::function<void(platform::db::Transaction&, Factura&)>& comanda);
    // the series lists and the immediate receipt
    void InterogareSeriiFacturi();
    void InterogareSeriiCasa();
    void ValideazaAlegereaSerie();
    void ValideazaAlegereaSerieCasa();
    void Genereazanrdocument1Click();
    void cxCheckBox10Click();
    PanouSerii* panouSerii = nullptr;
    PanouSerii* panouSeriiCasa = nullptr;
    void CautaDupaCodArticol(const QString& cod, double cantitate);
    void BitBtn2Click();        // "&Adauga"
    void BitBtn3Click();        // "Ster&ge"
    bool BitBtn5Click();        // "&Salveaza"; true when stored
    // delivery dispositions
    void LMDButton1Click();     // "I&ncarca dispozitii de livrare"
    void LMDButton15Click();    // "&Dispozitii incarcate"
    void Stergedispozitia1Click(int nrDisp);
    void preiaDispozitii(const QList<int>& dispozitii);
    QList<struct DispozitieIncarcata> dispozitiiIncarcate();
    PanouDispozitii* panouDispozitii = nullptr;
    PanouGarantii* panouGarantii = nullptr;
    platform::db::Transaction& citire() { return rTr_; }

    // header
    QLineEdit* cxButtonEdit1;   // "Client"
    QLineEdit* cxButtonEdit4;   // "Cont client"
    QLineEdit* cxButtonEdit3;   // "Gestiune/Depozit"
    QLineEdit* LabeledEdit1;    // "Nr. document"
    QLineEdit* LabeledEdit2;    // "Seria"
    QDateEdit* cxDateEdit1;     // "Data inregistrarii"
    QDateEdit* cxDateEdit2;     // "Data document"
    QLineEdit* cxCurrencyEdit1; // "Termen de incasare"
    QDateEdit* cxDateEdit3;     // "Scadenta"
    QComboBox* cxLookupComboBox1;   // "Moneda"
    QLineEdit* cxCurrencyEdit2; // "Curs valutar"
    QLineEdit* cxButtonEdit5;   // "Cod lista TVA implicita"
    QLineEdit* cxCurrencyEdit3; // "Cota TVA"
    QLineEdit* listaPreturi;    // "Lista de preturi"
    QComboBox* monedaCom;       // "Moneda op.  in comercial"
    QComboBox* cxComboBox1;     // "Modul de incasare"
    QCheckBox* cxCheckBox4;     // "Livrari UE/ Export"
    QCheckBox* cxCheckBox1;     // "TVA la incasare"
    QCheckBox* cxCheckBox2;     // "E-factura"
    QCheckBox* cxCheckBox3;     // "Da" (journal note)
    QTabWidget* cxPageControl1;
    // goods tab
    QLineEdit* dxCurrencyEdit1; // "Cantitate"
    QLineEdit* cxTextEdit16;    // "Cod articol"
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    GrilaLinii* lc;
    GrilaLinii* sv;
    PanouServicii* panouServicii;
    platform::ui::Grid* plati;
    // destination tab
    QLineEdit* cumparator;
    QLineEdit* codFiscal;
    QLineEdit* sediu;
    QLineEdit* judetul;
    QLineEdit* codJudet;
    QLineEdit* localitate;
    QCheckBox* livrareLaSediu;  // "Adresa de livrare la sediu"
    QLineEdit* judetLivrare, *codJudetLivrare;
    // receipt tab
    QPlainTextEdit* observatii;
    QCheckBox* cxCheckBox10;    // "Incasare factura"
    QLineEdit* contIncasare;    // "Cont casa /banca"
    QLineEdit* nrIncasare, *seriaIncasare;
    QDateEdit* dataIncasare;
    QLineEdit* sumaRon, *sumaValuta, *explicatiiIncasare;
    QLineEdit* nrNotaIncasare;  // "Nr. nota contabila"
    QLineEdit* codCategorie, *denCategorie;   // "Cod categorie" and its name
    QPushButton* LMDButton21;   // "Dosar serii"
    // the receipt panel's fields left
    void contIncasareExit();
    void nrNotaIncasareExit();
    void codCategorieExit();
    // totals
    QLineEdit* dxcurrencyedit4, *dxcurrencyedit8, *dxcurrencyedit6, *cxCurrencyEdit4, *cxCurrencyEdit20;
    QLineEdit* cxCurrencyEdit15, *cxCurrencyEdit14;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pornire();
    void golesteLinii();
    void citesteAntet();
    void arataAntet();
    void aplicaCodImplicit();
    void schimbaMoneda();
    int contDupaSimbol(const QString& simbol);
    void construiesteSerii();
    void deschidePanou(PanouSerii* p);
    void arataNumar(QLineEdit* nr, QLineEdit* seria, const QString& n, const QString& s);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    Factura f_;
    int mod_ = 0;
};

void inregistreazaAlegerileFacturii(shell::Services& services);

} // namespace sales
