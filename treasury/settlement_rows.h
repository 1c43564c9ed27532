#pragma once
// What the settling documents without a money movement (compensations,
// endorsements, remittances) write for the open items they settle: their
// settlement rows and the removal of a document's journal entry.

#include "platform/db/transaction.h"

#include <QDate>
#include <QString>

namespace treasury {

// One PTREZORERIE row of a settling document.
struct RandDecontare {
    int idDocTrez = 0;       // the settling document
    int idJurnContNew = 0;   // its journal entry
    int pozitia = 1;
    int idDocFact = 0;       // the open item settled
    int idPartener = 0;
    QString tipDoc, felDoc, nrDoc;
    QDate data;
    double suma = 0, valInValuta = 0, totalDoc = 0, curs = 1;
    QString simbolMoneda = QStringLiteral("RON");
    QString explicatii, contCoresp, contDebit, contCredit;
};

void scrieRandDecontare(platform::db::Transaction& tr, const RandDecontare& r);
void stergeRanduriDecontare(platform::db::Transaction& tr, int idDocTrez);

// "number/date" of an invoice, the date in the short date format.
QString explicatieFactura(const QString& nrDoc, const QDate& data);

// The journal table of working month `luna` `an` ("JURNCONT112024"), checked.
QString tabelaJurnalLunii(const QString& luna, const QString& an);
// Deletes the lines of entry `idJurnCont` from that journal.
void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont);

} // namespace treasury
