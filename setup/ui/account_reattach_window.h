#pragma once
// TForm722 "Reconstructie plan conturi": moves one account of the chart tree
// under another parent or to the root, with its function and its two marks.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace setup {

struct ContAles;

class TForm722 : public QWidget {
    Q_OBJECT
public:
    explicit TForm722(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaIdCont(int id) { idCont_ = id; }
    void SeteazaIdContParinte(int id) { idContParinte_ = id; }
    void SeteazaNivelParinte(int nivel) { nivelParinte_ = nivel; }
    int idContParinte() const { return idContParinte_; }

    void cxLookupComboBox1Exit();
    void interogareArbore();
    void BitBtn5Click();   // "&Salveaza"
    // The account chosen in the chart picker (code 204).
    void alegeCont(const ContAles& c);

    QRadioButton* cxRadioButton4;   // "Sintetic"
    QRadioButton* cxRadioButton3;   // "Analitic"
    QComboBox* cxLookupComboBox1;   // "Contul parinte"
    QButtonGroup* RadioGroup1;      // "Functiune cont"
    QLineEdit* cxButtonEdit1;       // "Simbol cont"
    QLineEdit* cxTextEdit3;         // "Denumire cont"
    QCheckBox* cxCheckBox1;         // "Cont parinte"
    QCheckBox* sint;                // "Vizibil in balanta sintetica"
    QTreeWidget* arb;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int idCont_ = 0, idContParinte_ = 0, nivelParinte_ = 0;
};

} // namespace setup
