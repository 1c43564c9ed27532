#pragma once
// What the settling documents without a money movement (compensations,
// endorsements, remittances) share besides the open-items store: the
// explanation of a settled invoice and the removal of their journal entry.

#include "platform/db/transaction.h"

#include <QDate>
#include <QString>

namespace treasury {

// "number/date" of an invoice, the date in the short date format.
QString explicatieFactura(const QString& nrDoc, const QDate& data);

// The journal table of working month `luna` `an` ("JURNCONT112024"), checked.
QString tabelaJurnalLunii(const QString& luna, const QString& an);
// Deletes the lines of entry `idJurnCont` from that journal.
void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont);

} // namespace treasury
