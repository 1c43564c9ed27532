#pragma once
// TForm388 "Stari posibile pentru articolul": the states of one item; the
// chosen state goes into the caller of its mode (registered by the caller's
// area through the shell's pickers, "TForm388"). The caller names the item as
// the picker's search text.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm388 : public QDialog {
    Q_OBJECT
public:
    explicit TForm388(shell::Services& services, QWidget* parent = nullptr);

    int ModAlegere = 0;
    QString IdProd;

    void InterogareStari();
    void ValideazaStarea();

    QLineEdit* dxEdit1;          // filter
    platform::ui::Grid* grid;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
};

void registerStatePicker(shell::Services& services);

} // namespace receptions
