#pragma once
// The save of the item card ("&Salveaza"): the checks in their fixed order, the
// confirmation, then one write transaction: the code drawn again and its counter
// advanced (new items), the commercial twin, the PRODUSE row, the history rows
// (modify) and the item's dependent rows; then the audit row.

#include "catalog/item_card_record.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <optional>

namespace catalog {

struct MediuFisa {
    platform::db::Database& db;
    platform::db::Transaction& rTrans;
    platform::db::Transaction& wTrans;
    shell::Mesaje& mesaje;
    QString utilizator;   // full name, written into the operator columns
    QString statie;       // workstation
};

struct RefuzFisa {
    QString titlu, mesaj;
    bool focusCod = false;   // the code field takes the focus
};

// The checks of the card, in order; the first that fails, or nothing.
std::optional<RefuzFisa> VerificaFisa(const FisaArticol& f, platform::db::Database& db, platform::db::Transaction& rTrans);

enum class RezultatSalvare { Salvat, Refuzat, Renuntat, Eroare };

// The whole save: a refused check or a database error is shown through the
// messages; the confirmation is asked there too. On success `f.cod` holds the code
// written (drawn again for automatic codes) and the card may close.
RezultatSalvare SalveazaArticol(FisaArticol& f, MediuFisa& m);

} // namespace catalog
