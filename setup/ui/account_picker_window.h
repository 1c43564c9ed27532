#pragma once
// TForm33 "Planul de conturi": the program's one chart-of-accounts picker. The
// caller sets the selection code (AccountPicker::ModAlegerePlanConturi) and
// shows it modally (alegeCont); the choice runs the code's mode, which the
// caller's area registered, and closes.

#include "platform/db/transaction.h"
#include "setup/account_choice.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(shell::Services& services, QWidget* parent = nullptr);

    void InterogarePlanCont();
    void ActualizareGest();

    QLineEdit* Edit1;
    QComboBox* dxPickEdit1;
    QPushButton* cxButton39;
    platform::ui::Grid* cxGrid2DBTableView1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ContAles contulRandului(int dataRow) const;
    void alegePentruAltaZona(int code);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// The caller's side: the picker (made on first use, kept for the run) shown
// modally with `code`.
void alegeCont(shell::Services& services, int code);
// The one picker of the run.
TForm33& pickerConturi(shell::Services& services);

} // namespace setup
