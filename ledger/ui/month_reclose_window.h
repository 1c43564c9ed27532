#pragma once
// TForm124 "Reinchide luna curenta": six panels, each a section of the month
// re-closing with its "Executa acum" box and its bar; "&Start" runs the
// chosen sections and moves the working month to the next one.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace ledger {

class TForm124 : public QWidget {
    Q_OBJECT
public:
    explicit TForm124(shell::Services& services, QWidget* parent = nullptr);

    void LMDButton1Click();

    QCheckBox *cxCheckBox6, *cxCheckBox5, *cxCheckBox4, *cxCheckBox3, *cxCheckBox2, *cxCheckBox1;
    QProgressBar *ap, *bp, *cp, *dp, *mf, *sp;
    QPushButton* LMDButton1;   // "&Start"
    QPushButton* LMDButton2;   // "&Renunta"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    bool ruleaza_ = false;
};

} // namespace ledger
