#pragma once
// The frame of the month re-closing: the working month and the next one, the
// progress of its six panels and its two kinds of step. Each step restarts the
// window's write transaction, does its statements and commits; there is no
// transaction around the run, so a killed run leaves the committed steps and
// the next run redoes every section from the start.

#include "ledger/month_end_common.h"

#include <functional>

namespace ledger {

// The panels, in the window's order.
enum class PanouReinchidere { Tva, VenituriCheltuieli, Conturi, Parteneri, MijloaceFixe, Salarizare };

// Thrown by a failing abort step: the run ends at once, the month stays.
struct ReinchidereOprita {};

extern const QString kTitluReinchidere;   // "Reinchide luna de lucru"

struct Reinchidere {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    const shell::WorkingContext& ctx;
    shell::Mesaje& mesaje;
    LunaContabila curenta, urmatoare;
    bool urmatoareEstePrima = false;   // the next month opens a new year
    std::function<void(PanouReinchidere, int pozitie, int maxim)> progres = {};

    QString tabelaCurenta(const QString& baza) const;    // checked base + current suffix
    QString tabelaUrmatoare(const QString& baza) const;  // checked base + next suffix
    void avans(PanouReinchidere p, int pozitie, int maxim) const
    {
        if (progres)
            progres(p, pozitie, maxim);
    }

    // An abort step: a failure is told with an empty title, rolled back, and
    // ends the run (ReinchidereOprita).
    void pasOprire(const std::function<void(platform::db::Transaction&)>& lucru) const;
    // A continue step: a failure is told under kTitluReinchidere and rolled
    // back; the run goes on. True when committed.
    bool pasContinuare(const std::function<void(platform::db::Transaction&)>& lucru) const;
};

// One statement without parameters on the step's transaction.
void Executa(platform::db::Transaction& tr, const QString& sql);

} // namespace ledger
