#pragma once
// TForm120 "Dosar receptii cantitative": the register of quantitative
// receptions with the lots, files and quality data of the current one; new,
// modify and delete, stock blocking and statuses, the side registers, bulk
// values, attachments, the reception note, labels and documents from Word
// templates. As a picker it hands the chosen receptions to its caller.

#include "platform/db/transaction.h"
#include "receptions/ui/quality_documents_panel.h"
#include "shell/commands/services.h"

#include <QVariantMap>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace platform::ui { class FloatingPanel; class Grid; }

namespace receptions {

class TForm120 : public QWidget {
    Q_OBJECT
public:
    explicit TForm120(shell::Services& services, QWidget* parent = nullptr);
    ~TForm120() override;

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    Q_INVOKABLE void SeteazaIdContract(int id) { idContract_ = id; }
    // Mode 1: the calling accounting reception's temporary key.
    Q_INVOKABLE void SeteazaCheieApelant(const QString& cheie) { cheieApelant_ = cheie; }

    void InterogareDoc();
    void InterogarePozitii();
    void InterogFisiere();
    void InterogareArticoleFisiere();
    void LMDButton1Click();      // "&Document nou"
    void LMDButton2Click();      // "&Modifica"
    void LMDButton3Click();      // "&Sterge"
    void LMDButton25Click();     // "&Acualizare"
    void LMDButton5Click();      // "&Valideaza alegerea"
    void TiparesteNir();         // "&Tipareste NIR"
    void LMDButton9Click();      // "&Receptie cantitativa"
    void blocheazaReceptii(bool blocheaza);
    void blocheazaPozitii(bool blocheaza);
    void aplicaRestrictie(bool cuRestrictie);
    void salveazaStatus();       // the status panel's "&Salveaza"
    void salveazaStatusStoc();   // the stock-status panel's "&Salveaza"
    void registruNonTransfer(bool adauga);
    enum class StocProductie { Adauga, Actualizeaza, Sterge };
    void stocProductie(StocProductie op);
    void aplicaDataReceptiei();
    void stergeContract();
    void marcheazaPrelucrat(bool prelucrat);
    void salveazaSpecificatii();
    void codLotPrestabilit();
    void tiparesteEtichete();    // the label panel's "Tipareste"
    void genereazaDocx();        // the documents panel's "&Salveaza"
    void arataDocumente(int tip);   // 1 Word documents, 2 PDF quality reports
    void genereazaPvCalitate();
    void salveazaCustodie();     // the custody panel's "&Salveaza"
    void LMDButton10Click();     // "Genereaza raport CTC"
    void InterogareRapoarteCTC();
    void ataseazaFisiere(const QStringList& cai);
    void deschideFisier();
    void vizibilitateFisier(bool vizibil);
    void stergeFisier();
    void LMDButton7Click();      // "&Genereaza coduri de bare"
    void tiparesteCodBare();     // "Tipareste &cod bare"
    void salveazaFisierele();    // the folder panel's "&Salveaza"
    void justificaAutomat();     // "Justifica automat necesarele de aprovizionare ..."
    void justificaPozitia();     // "Justifica pozitia ..."
    void valideazaDocumente(bool valideaza);   // "Aplica validare / devalidare document ..."
    void tiparesteJustificarea();   // "Tipareste justificarea"
    void tiparesteNirJustificare(); // "Tipareste NIR /Justificare"

    // the register's row of the current reception, with its joined columns
    QVariantMap receptiaCurenta() const;
    QList<int> receptiiSelectate() const;

    QLineEdit* cxTextEdit1;         // the filter text
    QComboBox* dxPickEdit1;         // "Optiuni filtru "
    QCheckBox* cxCheckBox1;         // "Toti anii"
    QCheckBox* cxCheckBox2;         // "Toate lunile"
    QCheckBox* directLaImprimanta;  // "Direct la imprimanta"
    QPushButton* LMDButton1;
    QPushButton* LMDButton2;
    QPushButton* LMDButton3;
    QPushButton* LMDButton25;
    QPushButton* LMDButton5;
    QPushButton* tiparesteNir;
    QPushButton* tiparesteNirJust;
    QPushButton* tiparesteJustificareaB;
    QPushButton* LMDButton9;
    QPushButton* genereazaDocxB;
    QPushButton* LMDButton7;
    QPushButton* tiparesteCodBareB;
    QPushButton* centralizator;
    QPushButton* pvCalitate;
    QPushButton* pvCustodie;
    QPushButton* LMDButton10;
    QPushButton* iesire;
    platform::ui::Grid* cxGrid2DBTableView1;   // receptions
    platform::ui::Grid* cxGrid1DBTableView1;   // lots
    platform::ui::Grid* specificatii;          // lots with their quality documents
    platform::ui::Grid* fisiere;               // attached files
    platform::ui::Grid* lc;                    // lots to link a dropped file to
    platform::ui::Grid* rapoarteCtc;           // the reception's quality reports
    QTabWidget* pagini;
    QLineEdit* nrCertificat;
    QLineEdit* obsFisier;
    QComboBox* tipDocument;
    QLabel* pozitiiFactura;
    // floating panels
    platform::ui::FloatingPanel* panouStatus;
    QLineEdit* status;
    platform::ui::FloatingPanel* panouStatusStoc;
    QComboBox* statusStoc;
    platform::ui::FloatingPanel* panouEtichete;
    QLineEdit* nrEtichete;
    QualityDocumentsPanel specificatiiPanou;
    platform::ui::FloatingPanel* panouMesaje;
    QLabel* mesaje;
    platform::ui::FloatingPanel* panouDocumente;
    QLineEdit* cale;
    QList<QLineEdit*> titluri, responsabili;
    QLineEdit* alteSpecificatii;
    QLineEdit* lucrare;
    QLabel* tipDocumente;
    QLineEdit* nrInregistrare;
    QLineEdit* dataInregistrare;
    QLineEdit* grupa;
    QCheckBox* pvCumulat;
    QCheckBox* marcheazaListat;
    platform::ui::Grid* DocGrid;
    QPushButton* adaugaSablon;
    QPushButton* stergeSablon;
    QPushButton* salveazaDocumente;
    platform::ui::FloatingPanel* panouCustodie;
    QLineEdit* caleCustodie;
    QLineEdit* nrProces;
    QLineEdit* dataPv;
    QLineEdit* deponent;
    QLineEdit* sediu;
    QLineEdit* registruComert;
    QLineEdit* codFiscal;
    QLineEdit* reprezentantDeponent;
    QLineEdit* reprezentantDepozitar;
    QLineEdit* dataCustodie;
    QPushButton* salveazaCustodieB;
    QProgressBar* progres;
    platform::ui::FloatingPanel* panouFolder;
    QLineEdit* folderFisiere;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildPanels();
    void buildCustodyPanel();
    void buildMenus();
    void applyRights();
    void reloadDetails();
    // The list again, on `idDocTmp` when it is still listed.
    void reloadOn(int idDocTmp);
    QList<int> loturiSelectate(const platform::ui::Grid& g) const;
    // One write per item in its own transaction; a failing item is reported and the loop goes on.
    int fiecare(const QList<int>& ids, const QString& titlu, const std::function<void(platform::db::Transaction&, int)>& scrie);
    void trimiteDeblocarea(int variantaLoturi, const QList<QStringList>& randuri);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int modAlegere_ = 0, idContract_ = 0, tipDocumente_ = 1, cheieTemporara_ = 0;
    QString cheieApelant_;
    bool interogareTerminata_ = true, started_ = false;
};

} // namespace receptions
