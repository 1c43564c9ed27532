#pragma once
// The open items a treasury document may settle: the open-invoice picker's
// list with its filters, and the candidates of an order's automatic
// distribution.

#include "platform/db/query.h"
#include "treasury/incoming_order.h"

#include <QDate>

namespace treasury {

// What the picker's caller set and the user ticked.
struct FiltruFacturi {
    int modAlegere = 0;
    QString contPartener;   // symbol of the partner's ledger account
    int idPartener = 0;
    QString simbolMoneda;
    QString fel;            // "De incasat" or "De plata"
    QString nrDocument;     // the number filter
    bool totiPartenerii = false, documenteInchise = false, toateMonedele = false, toateConturile = false;
    QDate dataMaxima = QDate::currentDate();
};

// InterogareDocumente: builds and opens the list on `q`. With one partner the
// remainders are computed for that partner's items only.
void InterogareDocumente(platform::db::Query& q, const FiltruFacturi& f);

// True in the modes whose list is restricted to the partner's account.
bool filtreazaDupaCont(int modAlegere);

// A picked open item as a new line of the caller's grid: the whole remainder
// proposed, in lei from the currency remainder at the caller's rate unless the
// caller works in lei.
AllocationLine liniePropusa(AllocationLine rand, const QString& simbolMoneda, double curs);

// The payer's receivables still open today in the order's currency and on
// its credit account, oldest due date first (then date and id).
QList<AllocationLine> candidatiDistribuire(platform::db::Transaction& tr, const IncomingOrder& o, const QDate& azi);
// The same for any partner, kind ("De incasat", "De plata") and account symbol.
QList<AllocationLine> candidatiDistribuire(platform::db::Transaction& tr, int idPartener, const QString& fel,
                                           const QString& cont, const QString& simbolMoneda, const QDate& azi);

} // namespace treasury
