#pragma once
// TForm115 "Stocuri din gestiunea tertilor": the lots a processor (the
// reception's supplier) still holds; the chosen ones become discharge lines
// of the accounting reception, each reserved under its temporary key.

#include "platform/db/transaction.h"
#include "receptions/accounting_reception.h"
#include "shell/commands/services.h"

#include <QDialog>

class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm115 : public QDialog {
    Q_OBJECT
public:
    TForm115(shell::Services& services, ReceptieContabila& receptie, QWidget* parent = nullptr);

    void InterogareStocuri();
    // "&Valideaza alegerea": the selected lots into the reception's discharge grid.
    void ValideazaAlegerea();

    platform::ui::Grid* lista;
    QPushButton* valideaza;
    QPushButton* iesire;

private:
    shell::Services& s_;
    ReceptieContabila& r_;
    platform::db::Transaction rTr_;
};

} // namespace receptions
