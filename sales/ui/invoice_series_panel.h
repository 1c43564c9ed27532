#pragma once
// A hidden series list over the invoice window: the open ranges of the
// invoice or receipt series, chosen with "&Valideaza alegerea" or a double
// click, left with "&Renunta".

#include "platform/ui/floating_panel.h"
#include "sales/invoice_series.h"
#include "shell/commands/services.h"

#include <functional>

namespace platform::ui { class Grid; }

namespace sales {

class PanouSerii : public platform::ui::FloatingPanel {
public:
    // `alege` gets the chosen range's ID.
    PanouSerii(QWidget* window, const QString& name, DocSerie fel, std::function<void(int)> alege);

    void reincarca(platform::db::Transaction& r);
    // The current row's range into `alege` (nothing on an empty list); the panel hides.
    void valideaza();

    platform::ui::Grid* grila;

private:
    DocSerie fel_;
    std::function<void(int)> alege_;
};

// The receipt panel's choices: its account from the chart, its category.
void inregistreazaAlegerileIncasarii(shell::Services& services);

} // namespace sales
