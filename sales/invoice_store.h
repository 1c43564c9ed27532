#pragma once
// The rows of an invoice inside the save's main unit: the header (DOCIES)
// inserted or updated, and one issue row (OUTART) per goods line against the
// lot the line carries (stock is not queried again); a modification rewrites
// its issue rows by the write mark and drops those of removed lines.

#include "platform/db/row_writes.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/line_values.h"

#include <QDateTime>
#include <QString>

namespace sales {

struct Stampila {
    QString utilizator;
    QDateTime acum = QDateTime::currentDateTime();
};

// The columns the header's insert and update share, and those of a line's
// issue row (the audit columns only where `cuAudit`).
platform::db::ColumnValues coloaneAntetFactura(const Factura& f, const Totaluri& t);
platform::db::ColumnValues coloaneIesire(const Factura& f, const LinieMarfa& l, int index, const Stampila& s, bool cuAudit);

void insereazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t, const Stampila& s);
// Keeps the first save's operator, date, visibility and collected amount; clears the authorisation.
void actualizeazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t);

// Each line's settlement id is drawn when it needs one (the line keeps it);
// a disposition line's issue row is updated instead of inserted.
void insereazaIesiri(platform::db::Transaction& tr, Factura& f, const Stampila& s);
// Refuses (throws) when a removed line's issue row belongs to a disposition.
void rescrieIesiri(platform::db::Transaction& tr, Factura& f, const Stampila& s);

} // namespace sales
