#pragma once
// The month re-closing run ("&Start" of TForm124): the working month's VAT
// and income-expense closing notes posted again, its balances rebuilt and
// carried into the next month, its fixed assets and payroll rolled over; the
// caller then makes the next month the working month. The next month must
// exist: the run never creates one. It holds the guards of every month-end
// run from its start to its end.

#include "ledger/month_reclose_steps.h"
#include "shell/core/company_choice.h"

namespace ledger {

// The six check boxes, with the window's defaults.
struct SectiuniReinchidere {
    bool tva = true, venituriCheltuieli = true, conturi = true, parteneri = true;
    bool mijloaceFixe = false, salarizare = false;
};

enum class StareReinchidere {
    Refuzata,    // closed month, last month, or another month-end run under way: nothing written
    Oprita,      // an abort step failed: the month stays
    Terminata,   // every chosen section ran: move to `lunaUrmatoare`
};

struct RezultatReinchidere {
    StareReinchidere stare = StareReinchidere::Refuzata;
    shell::RandLuna lunaUrmatoare;
};

// Steps 2 to 10 of the run; `progres` drives the six bars (may be empty).
RezultatReinchidere ReinchideLuna(platform::db::Database& db, platform::db::Transaction& wTrans,
                                  platform::db::Transaction& rTrans, const shell::WorkingContext& ctx,
                                  shell::Mesaje& mesaje, const SectiuniReinchidere& sectiuni,
                                  const std::function<void(PanouReinchidere, int, int)>& progres = {});

} // namespace ledger
