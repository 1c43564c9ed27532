#pragma once
// The chosen lots (grid stc of TForm222) and the flow common to every mode:
// each lot the mode takes becomes one line of the receiving document, which
// its area appends, and one work row under the document's key, committed on
// its own.

#include "platform/db/transaction.h"
#include "shell/commands/stock_choice.h"
#include "stock/stock_ops_issue_lines.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace stock {

struct ChosenLot {
    int id = 0;                 // INART.ID
    QString idprod, denumire, um, codintern, codbare;
    double stoc = 0;            // still in the lot
    double cant = 0;            // to take
    int idOfTehnica = 0;
    double cantDestornat = 0;   // reversal modes: the (negative) quantity still to reverse
};

// The quantity that stays after the user typed `entry` (nullopt: cleared):
// outside 0..stoc the edit is undone without a message; in mode 15 the
// reversal quantity bounds it instead.
double acceptedQuantity(int mode, std::optional<double> entry, const ChosenLot& row);

// The lot as the receiving documents read it: the INART row, the item, the
// unit name as UM, the location's AMPRENTA and the stock account's DENCONT,
// plus CANT. Empty when the lot is gone.
std::optional<shell::PickedRow> readLot(platform::db::Transaction& rTr, int lotId, double cant);

struct ChosenLotsRun {
    int lines = 0;              // lines appended
    int workRows = 0;           // work rows committed
};

// Runs the mode over the lots in the order they were added, adding the
// mode's line values (stock_ops_issue_lines.h) to each lot it hands over. A failing work
// row is rolled back and reported through `failed`; the run goes on.
ChosenLotsRun writeChosenLots(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int modeNumber,
                              const shell::IssueLineMode& mode, const IssueLineContext& context,
                              const QList<ChosenLot>& lots,
                              const std::function<void(const std::exception&)>& failed,
                              const std::function<void()>& progress = {});

} // namespace stock
