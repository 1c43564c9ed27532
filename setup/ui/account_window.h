#pragma once
// TForm603 "Cont contabil nou": a new synthetic or analytic account, or a
// change to an account opened from the register. The save is saveAccount.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace setup {

class TForm603 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Modificare READ modificare WRITE setModificare)
public:
    explicit TForm603(shell::Services& services, QWidget* parent = nullptr);

    int modificare() const { return Modificare; }
    void setModificare(int m) { Modificare = m; }
    // The register's current row (its fields by name) opened for a change.
    void DeschideModificare(const std::function<QVariant(const QString& field)>& rand);

    void cxLookupComboBox1Exit();
    void cxButton4Click();
    void cxTextEdit2PropertiesChange();
    void interogareArbore();
    void BitBtn5Click();

    int Modificare = 0;
    int IdContParinte = 0;
    int IdCont = -1;
    QString SimbolInitial;

    QRadioButton* cxRadioButton4;   // "Sintetic"
    QRadioButton* cxRadioButton3;   // "Analitic"
    QComboBox* cxLookupComboBox1;   // "Contul parinte"
    QLineEdit* cxTextEdit4;         // "Contul curent"
    QGroupBox* RadioGroup1;         // "Functiune cont"
    QButtonGroup* functiune;
    QPushButton* cxButton4;         // "&Validare"
    QWidget* cxTabControl1;         // the details
    QLineEdit* cxTextEdit1;         // prefix
    QLineEdit* cxTextEdit2;         // analytic part
    QLineEdit* cxTextEdit3;         // name
    QLineEdit* soldInitialDebitor;
    QLineEdit* soldInitialCreditor;
    QLineEdit* soldPrecedentDebitor;
    QLineEdit* soldPrecedentCreditor;
    QComboBox* cxLookupComboBox2;   // closing-balance account
    QComboBox* cxLookupComboBox3;   // related account (VAT)
    QComboBox* cxLookupComboBox4;   // currency
    QCheckBox* cxCheckBox1;
    QCheckBox* cxCheckBox2;
    QCheckBox* cxCheckBox3;
    QCheckBox* cxCheckBox4;
    QCheckBox* sint;
    QTreeWidget* arb;
    QPushButton* BitBtn5;           // "&Salveaza"
    QPushButton* BitBtn4;           // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void loadAccounts();
    void loadCurrencies();
    void setDetailsEnabled(bool details);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    bool salvarePornita_ = false;
};

} // namespace setup
