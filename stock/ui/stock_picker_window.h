#pragma once
// TForm180 "Stocuri", the stock picker: a fresh instance per use (opened
// through shell pickers as "TForm180", the caller's context handed over in
// shell::StockChoice). Lists the lots its mode allows after a prefix search;
// the choice hands the chosen lots to TForm222 in the matching mode, or, in
// the modes that only pick a lot, to the caller's mode under "TForm180".

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace stock {

class TForm180 : public QDialog {
    Q_OBJECT
public:
    explicit TForm180(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int Mod) { mod_ = Mod; }
    Q_INVOKABLE void SeteazaIdGestionar(int Id) { idGestionar_ = Id; }
    Q_INVOKABLE void SeteazaIdDocTmp(const QString& Id) { idDocTmp_ = Id; }
    Q_INVOKABLE void SeteazaIdDoc(int Id) { idDoc_ = Id; }
    Q_INVOKABLE void SeteazaIdComanda(int Id) { idComanda_ = Id; }
    Q_INVOKABLE void SeteazaIdComandaIncarcare(int Id) { idComandaIncarcare_ = Id; }
    Q_INVOKABLE void SeteazaIdProd(const QString& Id) { idProd_ = Id; }

    void InterogareStoc();
    void CalculStoc();
    void ValideazaStoc();

    QComboBox* cxComboBox1;
    QLineEdit* cxTextEdit1;
    QPushButton* cxButton1;
    platform::ui::Grid* cxGrid2DBTableView2;
    QLabel* cxLabel2;
    QPushButton* cxButton2;
    QPushButton* cxButton9;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The chosen-lots mode for the picker's mode; 0 when the picker chooses itself.
    int modChosenLots() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    int mod_ = 0, idGestionar_ = 0, idDoc_ = 0, idComanda_ = 0, idComandaIncarcare_ = 0;
    QString idDocTmp_, idProd_;
    bool folded_ = false;   // the lots' issue rows folded before the first search
};

// Registers the opener of "TForm180" in the shell pickers.
void registerStockPicker(shell::Services& services);

} // namespace stock
