#pragma once
// TForm16 "Judete": the counties, read-only; also the county picker of the
// partner card (mode 1), the partner register (mode 2) and the e-Transport
// declaration (modes 3 and 4). A choice hands the caller's mode (shell pickers,
// "TForm16") a row with ID, CODJUDET, DENJUDET and CODD394.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { mod_ = mod; }
    void InterogareJudet();
    void ValideazaAlegerea();

    QLineEdit* Edit1;                   // search
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* cxButton1;             // "&Valideaza alegerea"
    QPushButton* BitBtn1;               // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    int mod_ = 0;
};

// The picker's opener: a new window in `mode`, shown modally.
void openCountyPicker(shell::Services& services, int mode);

} // namespace catalog
