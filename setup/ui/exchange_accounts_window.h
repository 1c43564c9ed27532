#pragma once
// TForm693 "Dosar constante diferente curs valutar": the accounts of the
// favourable and unfavourable exchange differences, added and changed in the
// window's panel; the account comes from the chart picker only.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui { class Grid; }

namespace setup {

class TForm693 : public QWidget {
    Q_OBJECT
public:
    explicit TForm693(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaId(int id) { id_ = id; }
    void SeteazaIdCont(int id) { idCont_ = id; }
    int idCont() const { return idCont_; }

    void InterogareConstanteDif();
    void LMDButton3Click();   // "&Const. noua"
    void LMDButton4Click();   // "&Modifica"
    void LMDButton5Click();   // "&Sterge"
    void LMDButton1Click();   // "&Salveaza"

    QLineEdit* dxEdit1;
    platform::ui::Grid* cxGrid2DBTableView1;
    QWidget* butoane;
    QPushButton* LMDButton3;
    QPushButton* LMDButton4;
    QPushButton* LMDButton5;
    QPushButton* iesire;
    QWidget* panou;
    QLineEdit* cxButtonEdit1;   // "Denumire cont"
    QLineEdit* dxEdit2;         // "Tip cont"
    QLineEdit* cxTextEdit1;     // "Aplicare"
    QSpinBox* cxCurrencyEdit1;  // "IDForma"
    QPushButton* LMDButton1;
    QPushButton* renunta;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool arata);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modificare_ = 0, id_ = 0, idCont_ = 0;
};

} // namespace setup
