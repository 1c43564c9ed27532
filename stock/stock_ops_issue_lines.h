#pragma once
// The lines that the chosen-lots modes of the consumption voucher (2, and 15,
// 18, 22 from the stock operations), the delivery disposition (5, 19), the
// warehouse transfer (6), the reservation (13, 21) and the dismantling (16,
// 17) append: which dialog rows a mode takes, and the values
// of the new line under the receiving grid's column names. The values are
// added to the lot handed to the mode's appendLine, so the receiving area
// copies them without knowing this area.

#include "platform/db/transaction.h"
#include "shell/commands/stock_choice.h"

namespace stock {

struct IssueLineContext {
    shell::ChosenLotsHeader header;   // its warehouse gives the per-item accounts
    bool invoiceDetails = false;      // setting "Detalii factura la consum "
    bool weightFromItems = false;     // setting "Greutate unitara din dosar articole"
    int loadingOrder = 0;             // of a delivery disposition
};

// The delivery dispositions (5, and 19 by scanning): their work rows also
// carry the loading order, the technical offer and the delivered quantity.
bool deliversToCustomers(int mode);

// Reversal (15) takes only rows below 0, netting (22) rows of either sign,
// every other mode rows above 0 (or of either sign when it takes negatives).
bool modeTakes(int mode, bool takesNegative, double cant);

// Adds the mode's line values to `lot` (the lot as readLot gives it, with
// CANT); a mode without line values of its own leaves it as it is.
void addIssueLineValues(platform::db::Transaction& rTr, int mode, shell::PickedRow& lot, const IssueLineContext& c);

} // namespace stock
