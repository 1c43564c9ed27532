#pragma once
// TForm723 "Planul de conturi": the working month's chart as a grid and as a
// tree, with the account window for a new or a changed account, the delete,
// the print and the export.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QList>
#include <QWidget>

class QLayout;

class QAction;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace platform::ui { class Grid; }

namespace setup {

struct ChartRow;

class TForm723 : public QWidget {
    Q_OBJECT
public:
    explicit TForm723(shell::Services& services, QWidget* parent = nullptr);

    void InterogarePlanCont();
    // Re-runs the list and moves to the account (after the account window saved).
    void InterogareSiPozitionare(int idCont);
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void LMDButton1Click();
    void LMDButton2Click();
    void Salveazaconfiguratia1Click();

    // The pop-up menu's operations on data kept beside the accounts.
    void SeteazaIdCont(int id) { idCont_ = id; }
    void Adaugapentruextrasdecont1Click();
    void Stergecontulpentruextrasdecont1Click();
    void AdaugaincontullaraportareSAFT1Click();
    void StergedinraportareSAFT1Click();
    void AplicatipcontClientSAFT1Click();
    void AplicatipcontFurnizorSAFT1Click();
    void StergetipcontSAFT1Click();
    void Aplicacategorieprivindanalizafinanciara1Click();
    void cxButton8Click();   // the category panel's "&Salveaza"
    void Modificasimbolcont1Click();
    void cxButton2Click();   // the symbol panel's "&Salveaza"
    void AplicacodSAFT1Click();

    QLineEdit* Edit1;
    QComboBox* dxPickEdit1;
    QTabWidget* paginiPlan;
    platform::ui::Grid* cxGrid2DBTableView1;
    QTreeWidget* arb;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* LMDButton1;
    QPushButton* LMDButton2;
    QAction* Salveazaconfiguratia1;
    QAction* Expandare1;
    QAction* Compactare1;
    QAction* Adaugapentruextrasdecont1;
    QAction* Stergecontulpentruextrasdecont1;
    QAction* Aplicacategorieprivindanalizafinanciara1;
    QAction* Modificasimbolcont1;
    QAction* AplicacodSAFT1;
    QAction* AdaugaincontullaraportareSAFT1;
    QAction* StergedinraportareSAFT1;
    QAction* AplicatipcontClientSAFT1;
    QAction* AplicatipcontFurnizorSAFT1;
    QAction* StergetipcontSAFT1;

    QWidget* cxTabControl4;          // the category panel
    QComboBox* cxLookupComboBox2;    // "Categorie"
    QPushButton* cxButton8;
    QPushButton* cxButton4;
    QWidget* cxTabControl5;          // the symbol panel
    QLineEdit* cxTextEdit1;          // "Simbol cont vechi"
    QLineEdit* cxTextEdit2;          // "Simbol cont nou"
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QProgressBar* marquee;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillTree();
    void buildOperations(QLayout* below);
    // The selected rows' accounts (the current one when none is selected).
    QList<ChartRow> selectedAccounts() const;
    void batch(int kind, bool requeryOnError);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int idCont_ = 0;
};

} // namespace setup
