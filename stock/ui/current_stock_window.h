#pragma once
// TForm319 "Stocuri la zi": every lot with what was received, issued and
// reserved, its stock and value, and the same summarised by item, by item and
// unit price, by barcode and item, and as a pivot. The lots selected in the
// detailed view are maintained here (texts, prices, states, blocking,
// archiving, codes, deletion), handed to the stock operations, and a row opens
// the stock card of its item or the issues of its lot.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; class PivotView; }

namespace stock {

class LotRowDelegate;
struct ShownLot;

// The pickers' modes that write into the current-stock window's choice panel.
void registerCurrentStockPickers(shell::Services& services);

class TForm319 : public QDialog {
    Q_OBJECT
public:
    explicit TForm319(shell::Services& services, QWidget* parent = nullptr);

    void InterogareStocuri();
    void InterogareStocSumar();
    void InterogareStocSumarPretUnitar();
    void InterogareStocSumarCodBare();
    void AlegArticolul();
    void BlocheazaStocurile(bool blocat);
    void sendNotice(int templateId, const QString& subject, const QString& html);
    // The selected lots into the chosen-lots window in `mode` (13, 15, 16, 18, 22).
    void handOver(int mode);
    void tiparesteCodBare(const platform::ui::Grid* g, bool detaliat);
    // The issues (or reservations) of the focused lot.
    void InterogareIesiri(bool rezervari);
    void StergeIntrarea();
    // The files and the events of the focused lot.
    void InterogFisiere();
    // Files and typed events for the selected lots.
    void AdaugaFisiere();
    void AdaugaMotivatie();
    void AplicaCodLotPrestabilit();
    void attachFiles(const QStringList& paths);
    void AplicaPreturiImplicite();
    // The choice panels: 1 warehouse, 2 supplier, 3 stock account, 4 item code (focused lot).
    void editChoice(int kind);
    void ModificaCantitatea();
    void SchimbaUM();

    // What the pickers choose for the open choice panel.
    Q_INVOKABLE void SeteazaIdGestionar(int Id) { idGestionar_ = Id; }
    Q_INVOKABLE void SeteazaIdFurnizor(int Id) { idFurnizor_ = Id; }
    Q_INVOKABLE void SeteazaIdGestCont(int Id) { idGestCont_ = Id; }
    Q_INVOKABLE void SeteazaIdProdNou(const QString& Cod) { idProdNou_ = Cod; }
    Q_INVOKABLE void SeteazaIdLocatie(int Id) { idLocatie_ = Id; }
    QLineEdit* cxButtonEdit3 = nullptr;   // the open choice panel's box

    QTabWidget* cxPageControl1;
    QLineEdit* eCodArticol;
    QLineEdit* eCodBare;
    QLineEdit* eDenumire;
    QLineEdit* eGestiune;
    QCheckBox* cStocPozitiv;
    QCheckBox* cArhivate;
    QCheckBox* cStocNegativ;
    QPushButton* bActualizare;
    QPushButton* bFisaMagazie;
    QPushButton* bStergeIntrarea;
    QPushButton* bTiparesteStocul;
    QPushButton* bExport;
    QPushButton* bLegenda;
    QPushButton* bStocGestiuneEmail;
    QPushButton* bSchimbaLocatia;
    QPushButton* bTiparesteCodBare;   // "Tipareste co&d bare"
    QPushButton* bIesire;
    QPushButton* bSchimbaCodArticol;
    QPushButton* bSchimbaUM;
    QAction* Blocheazastocurile1;
    QAction* Deblocheazastocurile1;
    QAction* Rezervarestoc1;
    QAction* Genereazaconsumdemateriale1;
    QAction* Dezmembrareprodus1;
    QAction* Storneazastoculnegativ1;
    QAction* Reglarestocnegativcustocpozitiv1;
    QAction* Salveazaconfiguratia1;
    platform::ui::Grid* grid;
    platform::ui::Grid* gridSumar;
    platform::ui::Grid* gridSumarPret;
    platform::ui::Grid* gridSumarCodBare;
    QCheckBox* cStocPozitivCodBare;
    platform::ui::PivotView* pivotCantitate;
    platform::ui::PivotView* pivotValoare;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QWidget* detailTab();
    QWidget* summaryTab(platform::ui::Grid*& g, const std::function<void()>& run, QCheckBox** positive = nullptr);
    QWidget* pivotTab();
    void addEditActions();
    void addLotAction(const QString& caption, const char* name, int right,
                      const std::function<void(platform::db::Transaction&, const ShownLot&)>& edit,
                      bool oneTransaction);
    // The selected lots as the edits see them.
    QList<ShownLot> selectedLots() const;
    void editText(int mode, const QString& caption);
    void editNumber(int mode, const QString& label);
    void editStatus();
    void editExpiry();
    void editQualityWarning();
    void runSummary(platform::ui::Grid* g, int kind);
    void exportGrid(platform::ui::Grid* g);
    void printGrid(platform::ui::Grid* g, const QString& title);
    void showLegend();
    bool applyToSelected(const QString& title, const std::function<void(int lotId)>& edit);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    LotRowDelegate* culori_;
    QString textPanou_;
    int idGestionar_ = 0, idFurnizor_ = 0, idGestCont_ = 0, idLocatie_ = 0;
    QString idProdNou_;
    double valoarePanou_ = 0;
};

} // namespace stock
