#pragma once
// TForm271 "Dosar NIR-uri": the NIR numbers handed out (RECEPTII), also the
// NIR picker "TForm271". Its public ModAlegere (0 from the menu) picks the
// caller's mode, run through the shell's pickers on a choice; the row handed
// back carries IDDOC, NRDOC, NRNIR, ANUL, IDPARTENER, PARTENER, OPERATOR,
// DATAOP and ORAOP.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm271 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere MEMBER ModAlegere)
public:
    explicit TForm271(shell::Services& services, QWidget* parent = nullptr);

    int ModAlegere = 0;

    void Interogare();
    void ValideazaAlegerea();

    QLineEdit* dxEdit1;
    QComboBox* dxPickEdit1;        // 0 "Nr. document", 1 "Nr. NIR"
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* valideaza;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace catalog
