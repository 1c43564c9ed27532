#pragma once
// TForm723 "Planul de conturi": the working month's chart as a grid and as a
// tree, with the account window for a new or a changed account, the delete,
// the print and the export.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace platform::ui { class Grid; }

namespace setup {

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

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillTree();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace setup
