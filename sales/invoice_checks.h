#pragma once
// The checks "&Salveaza" runs before anything is written, in their fixed
// order: the first failure shows its one message and ends the save; a "&Nu"
// to a question ends it silently.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/core/messages.h"

#include <QString>

#include <functional>

namespace sales {

struct MediuVerificare {
    platform::db::Database& db;
    platform::db::Transaction& rTr;
    shell::Mesaje& mesaje;
    QString luna, an;                 // the working month
    double totalTva = 0;              // "Total TVA (RON)" as recomputed
    // EfectuareNotaContabilaPeLinie: builds the proposed note; false when no
    // template serves a line
    std::function<bool()> construiesteNota;
};

struct RezultatVerificare {
    bool ok = false;
    QString focus;                    // the field the failure points to, empty when none
};

RezultatVerificare verificaFactura(const Factura& f, const MediuVerificare& m);

// "select * from docies where nrdoc=:param and seriadoc=:seriadoc"
bool facturaExista(platform::db::Transaction& rTr, const QString& nr, const QString& seria);

} // namespace sales
