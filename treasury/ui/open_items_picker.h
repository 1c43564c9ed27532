#pragma once
// TForm331 "Facturi de incasat / de plata": the open-invoice picker every
// treasury document opens to choose the open items it settles. Its caller
// sets it up, shows it modally and receives the chosen rows through its mode.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/open_items.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm331 : public QWidget {
    Q_OBJECT
public:
    explicit TForm331(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { f_.modAlegere = mod; }
    void SeteazaContPartener(const QString& cont) { f_.contPartener = cont; }
    void SeteazaIdPartener(int id) { f_.idPartener = id; }
    void SeteazaSimbolMoneda(const QString& simbol) { f_.simbolMoneda = simbol; }
    void SeteazaFel(const QString& fel) { f_.fel = fel; }
    // The captions of the settled and remaining columns, in the caller's words.
    void seteazaTitluriColoane(const QString& incasat, const QString& rest, const QString& incasatVal, const QString& restVal);

    void InterogareDocumente();
    void CalculSume();
    void ValideazaAlegerea();

    QLineEdit* dxEdit1;       // "Nr. document"
    QLineEdit* cxTextEdit1;   // "Partener"
    QCheckBox* cxCheckBox1;   // "Toti partenerii"
    QCheckBox* cxCheckBox2;   // "Documente inchise"
    QCheckBox* cxCheckBox3;   // "Toate monedele"
    QCheckBox* cxCheckBox4;   // "Toate conturile"
    QPushButton* LMDButton1;  // "&Valideaza alegerea"
    QPushButton* LMDButton2;  // "&Iesire"
    QLabel* cxLabel1;
    QLabel* cxLabel2;
    platform::ui::Grid* cxGridDBTableView2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    FiltruFacturi f_;
};

} // namespace treasury
