#pragma once
// The selected invoices saved as PDF files in the documents folder, each named
// by its number and series and stored as an attachment of its invoice.

#include "sales/invoice_print.h"

#include <QList>
#include <QString>

namespace platform::db { class Database; }

namespace sales {

struct RezultatLotPdf {
    int fisiere = 0;       // files written and attached
    QString eroare;        // the attachment failure that stopped the batch; empty when none
};

// Invoices marked for export are left alone. A file or attachment failure stops
// the batch: what was done before stays, the failing invoice's file stays without
// its row. Errors reading or rendering an invoice reach the caller.
RezultatLotPdf genereazaPdfLot(MediuTiparire& m, platform::db::Database& dbDoc, const QList<int>& facturi, int indexModel,
                               const QString& folder);

}  // namespace sales
