#pragma once
// TForm120 "Dosar receptii cantitative": the register of quantitative
// receptions with the lots, files and quality data of the current one; new,
// modify and delete, stock blocking and statuses, the side registers, bulk
// values, attachments, the reception note, labels and documents from Word
// templates. As a picker it hands the chosen receptions to its caller.

#include "platform/db/transaction.h"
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
    void ataseazaFisiere(const QStringList& cai);
    void deschideFisier();
    void vizibilitateFisier(bool vizibil);
    void stergeFisier();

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
    QPushButton* genereazaDocxB;
    QPushButton* iesire;
    platform::ui::Grid* cxGrid2DBTableView1;   // receptions
    platform::ui::Grid* cxGrid1DBTableView1;   // lots
    platform::ui::Grid* specificatii;          // lots with their quality documents
    platform::ui::Grid* fisiere;               // attached files
    platform::ui::Grid* lc;                    // lots to link a dropped file to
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
    platform::ui::FloatingPanel* panouSpecificatii;
    QList<QLineEdit*> specTexte;    // CERTCALITATE, CONFORM, PRODUCATOR, SARJA, NRRAPORT, AGREMENT
    QList<QLineEdit*> specDate;     // DATACERT, DATACONFORM, DATARAP, DATAAGREMENT (dd.MM.yyyy, empty: none)
    platform::ui::FloatingPanel* panouMesaje;
    QLabel* mesaje;
    platform::ui::FloatingPanel* panouDocumente;
    QLineEdit* cale;
    QList<QLineEdit*> titluri, responsabili;
    QLineEdit* alteSpecificatii;
    QLineEdit* lucrare;
    platform::ui::Grid* DocGrid;
    QPushButton* adaugaSablon;
    QProgressBar* progres;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildPanels();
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
    int modAlegere_ = 0, idContract_ = 0;
    bool interogareTerminata_ = true, started_ = false;
};

} // namespace receptions
