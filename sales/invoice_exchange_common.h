#pragma once
// What the two invoice imports (exchange file, spreadsheet) write alike: the
// delivery VAT code their rows take, and the fixed columns of a new client
// and of an invoice header.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/db/row_writes.h"
#include "sales/invoice_line.h"

#include <QDateTime>

namespace sales {

struct CodTvaImport {
    bool gasit = false;   // a code whose two VAT journals exist
    CodTva cod;           // when not found: only codLista, the setting's text
};

// The default list of the setting chosen by "Tva la incasare la vanzari".
CodTvaImport codTvaImport(platform::db::Database& db, platform::db::Transaction& rTr);

// A new partner's country and the columns it gets as 0 or as empty text.
platform::db::ColumnValues coloaneClientNou();
// An imported invoice header's columns that get 0 or empty text.
platform::db::ColumnValues coloaneAntetImport();
// OPERATOR, DATAOP and ORAOP of a row the import writes.
platform::db::ColumnValues stampilaImport(const QString& utilizator, const QDateTime& acum);
// A statement whose one parameter is :id.
void executaPentruId(platform::db::Transaction& tr, const QString& sql, int id);

}  // namespace sales
