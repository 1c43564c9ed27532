#pragma once
// The partner card's save: the checks of the partner's fields and of its lists,
// the duplicate fiscal code and partner code, the question, then the partner
// row and its lists written in one transaction.

#include "catalog/partner_card_data.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

namespace catalog {

struct PartnerSaveOutcome {
    bool saved = false;
    // Refused: the card control to focus (its object name); empty leaves the focus.
    QString focus;
};

// BitBtn3Click's work. Refusals and database errors are shown through `mesaje`;
// nothing is written unless everything passes. A new partner's id is stored in
// `card` once it is written. The duplicate lookups read on `rTrans`, the writes
// go through `wTrans`; the opening balances are checked and written only in the
// company's first month.
PartnerSaveOutcome SalveazaPartener(PartnerCard& card, const shell::WorkingContext& ctx, platform::db::Database& db,
                                    platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                                    shell::Mesaje& mesaje);

// The first list row that would stop the save, as "La pozitia N …"; empty when none.
QString partnerRowProblem(const PartnerCard& card, bool primaLuna);

} // namespace catalog
