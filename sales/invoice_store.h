#pragma once
// The rows of an invoice inside the save's main unit: the header (DOCIES)
// inserted or updated, and one issue row (OUTART) per goods line against the
// lot the line carries (stock is not queried again); a modification rewrites
// its issue rows by the write mark and drops those of removed lines.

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

void insereazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t, const Stampila& s);
// Keeps the first save's operator, date, visibility and collected amount; clears the authorisation.
void actualizeazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t);

void insereazaIesiri(platform::db::Transaction& tr, const Factura& f, const Stampila& s);
void rescrieIesiri(platform::db::Transaction& tr, const Factura& f, const Stampila& s);

} // namespace sales
