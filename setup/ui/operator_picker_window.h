#pragma once
// TForm172 "Operatori Korvane": the active users of the users database as a
// modal picker. The caller creates it, sets its mode, shows it and frees it;
// the choice runs the mode that the caller's area registered (OperatorPicker).

#include "platform/db/transaction.h"
#include "setup/picker_modes.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

struct OperatorAles {
    int id = 0;
    QString numePren;   // trimmed
};

// Kept for the whole run: what each mode writes into its caller.
struct OperatorPicker {
    PickerModes<std::function<void(const OperatorAles&)>> moduri;
};

class TForm172 : public QDialog {
    Q_OBJECT
public:
    explicit TForm172(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { mod_ = mod; }
    void InterogareOperatori();
    void AlegePersoana();

    QLineEdit* dxEdit1;
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* cxButton1;   // "&Valideaza alegerea"
    QPushButton* BitBtn2;     // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    int mod_ = 0;
};

} // namespace setup
