#pragma once
// TForm174 "Dosar gestiuni/depozit/terti": the warehouse register, also the
// warehouse picker "TForm174". A user sees the warehouses granted to him
// unless he may see them all; archived ones show when "Gestiuni arhivate" is
// ticked; row 0 never shows. The caller's mode (catalog/warehouse_picker_modes.h)
// is run on a choice through the shell's pickers: the row handed back carries
// IDGESTIONAR, DENUMIRE, COD, ISGEST and ARHIVAT. The grant panel gives the
// operator chosen in the user picker (TForm172, mode 11) the selected warehouses.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm174 : public QDialog {
    Q_OBJECT
public:
    explicit TForm174(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mode);
    int modAlegere() const { return mode_; }
    // The program user chosen for the grants; -1 while none is.
    Q_INVOKABLE void SeteazaIdOperator(int id) { idOperator_ = id; }

    void Interogare();
    // The choice: the caller's mode writes the focused row and the register closes.
    void InterogareGestionarAleg();
    void GestiuneNouaClick();
    void ModificaClick();
    void StergeClick();
    void cxButton23Click();

    QLineEdit* dxEdit1;
    QCheckBox* cxCheckBox1;        // "Gestiuni arhivate"
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* valideaza;        // "&Valideaza alegerea"
    QPushButton* gestiuneNoua;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;
    QLineEdit* cxButtonEdit1;      // the operator of the grants
    QPushButton* alegeOperator;
    QPushButton* cxButton23;       // grants the selected warehouses

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mode_ = 0;
    int idOperator_ = -1;
};

// The user picker's mode 11: the operator of the grants of the register that opened it.
void registerWarehouseOperatorMode(shell::Services& services);

} // namespace catalog
