#pragma once
// "&Salveaza" of a new invoice: the checks, then up to three units one after
// the other: the number from a chosen series (committed on its own: a failed
// invoice leaves it allocated with no invoice), then the main unit with the
// header, the issue rows, the note, the receivable and an immediate receipt;
// after its commit the audit row, the journal history and the VAT journal.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/invoice_posting.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/open_items.h"
#include "shell/core/messages.h"

namespace sales {

struct MediuSalvare {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    platform::db::Transaction& rTr;
    shell::Mesaje& mesaje;
    QString utilizator;                  // full name
    QString statie;                      // workstation of the audit row
    QString luna, an;                    // the working month
    const shell::PostareDocumente& postare;
    const shell::PartideDeschise& partide;
    const shell::JurnalDocumente& jurnal;
    ConturiGestiune gestiune;
};

// True when the invoice was stored (the window then closes). The invoice
// gets its number, id and note id; after a failed main unit it keeps the
// number allocated and may be saved again as a new invoice.
bool salveazaFactura(Factura& f, MediuSalvare& m);

} // namespace sales
