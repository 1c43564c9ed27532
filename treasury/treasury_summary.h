#pragma once
// The treasury summaries: receipts and payments grouped by treasury category
// (the category-split rows, TREZORERIEPOZ) and the listing of every settlement
// allocation (PTREZORERIE) with its open item and partner, the per-partner
// totals of receipts and payments, and the deletion of allocations with a
// copy kept in PTREZORERIESTERSE.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace treasury {

// "Optiune filtru" of the category report, in its order.
const QStringList& OptiuniFiltruCategorii();

// The category report's two queries, opened on `q`: the detail (with its
// inner joins) and the per-month summary. `anul` is the working year, used
// unless `totiAnii`; `filtru` is the text, matched as a lower-case prefix.
void DeschideCategoriiDetaliu(platform::db::Query& q, const QString& optiune, const QString& filtru, bool totiAnii, int anul);
void DeschideCategoriiSumar(platform::db::Query& q, const QString& optiune, const QString& filtru, bool totiAnii, int anul);

// The allocations' listing; an option other than "Partener" and "Nr factura" filters by the treasury document number.
void DeschideAlocari(platform::db::Query& q, const QString& optiune, const QString& filtru);

// The per-partner totals of one kind of open item ("De plata", "De incasat");
// null dates are left out of the conditions.
struct PerioadeTotaluri {
    QDate alocareDeLa, alocarePinaLa, documentDeLa, documentPinaLa;
};
void DeschideTotaluriParteneri(platform::db::Query& q, const QString& felDocument, const PerioadeTotaluri& p);

// An allocation to delete, as its listing row shows it.
struct AlocareDeSters {
    int id = 0;
    QString nrDoc, tipDoc, felDoc, partener;
    double suma = 0;
};

// Copies allocation `a` into PTREZORERIESTERSE and deletes it, on `wTrans`
// (the caller commits); errors reach the caller.
void StergeAlocarea(platform::db::Transaction& wTrans, const AlocareDeSters& a, const QString& utilizator);
// The audit row's description of a deleted allocation.
QString DescriereStergereAlocare(const AlocareDeSters& a);

} // namespace treasury
