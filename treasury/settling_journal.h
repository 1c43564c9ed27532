#pragma once
// What the settling documents without a money movement (compensations,
// endorsements, remittances) share besides the open-items store: the
// explanation of a settled invoice and the removal of their journal entry.

#include "platform/db/transaction.h"
#include "shell/commands/open_items.h"
#include "treasury/incoming_order.h"

#include <QDate>
#include <QString>

namespace treasury {

// "number/date" of an invoice, the date in the short date format.
QString explicatieFactura(const QString& nrDoc, const QDate& data);

// The journal table of working month `luna` `an` ("JURNCONT112024"), checked.
QString tabelaJurnalLunii(const QString& luna, const QString& an);
// Deletes the lines of entry `idJurnCont` from that journal.
void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont);

// The settling document as its settlement rows name it.
struct DocumentDecontare {
    int idDoc = 0, idJurnCont = 0;
    QString nrDoc, tipDoc, felDoc;
    QDate data;
    QString contDebit, contCredit;   // the account fields as they stand
};
// The settlement row of invoice line `l` at position `pozitia`, in lei.
shell::Settlement decontareFactura(const DocumentDecontare& d, const AllocationLine& l, int pozitia);

} // namespace treasury
