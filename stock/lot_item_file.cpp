/*
 * Copies a lot's bar code or unit cost onto its PRODUSE row. Both updates first read the lot
 * together with its item, then reuse the same query object, closing each select before the next
 * statement. latestEuroRate supplies the rate that applyStandardCost takes as a parameter, so a
 * batch can look it up once for many lots.
 */
#include "stock/lot_item_file.h"

#include "platform/db/query.h"

#include <cmath>

namespace stock {

using platform::db::Query;

namespace {

// halves to even, as the price columns are rounded
double round4(double v)
{
    // nearbyint follows the current rounding mode, which is to even by default: 0.03125 becomes
    // 312.5, then 312 and 0.0312, while 0.09375 goes up to 0.0938.
    return std::nearbyint(v * 10000.0) / 10000.0;
}

} // namespace

// Once the lot has a code, each outcome returns a message, refusals included, and only the last
// path writes. The item's own flag is tested first, then whether PRODUSE already holds the code.
QString applyFixedLotCode(platform::db::Transaction& tr, int lotId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select trim(a.CODBARE), a.IDPROD, p.DENUMIRE, coalesce(p.ISCODBAREUNIC, '') "
                            "from INART a join PRODUSE p on p.IDPROD = a.IDPROD where a.ID = :ID"));
    q.set("ID", lotId);
    q.execute();
    if (q.eof() || q.field(0).asString().isEmpty())
        return {};
    const QString cod = q.field(0).asString(), idprod = q.field(1).asString(), denumire = q.field(2).asString().trimmed();
    const bool fix = q.field(3).asString() != QStringLiteral("F");
    q.close();
    if (fix)
        return QStringLiteral("Articolul ") + denumire + QStringLiteral(" are prestabilit deja un cod unic pe lot !!! ");
    q.setSql(QStringLiteral("select first 1 1 from PRODUSE where CODBARE = :C"));
    q.set("C", cod);
    q.execute();
    const bool folosit = !q.eof();
    q.close();
    if (folosit)
        return QStringLiteral("Codul de bare  ") + cod + QStringLiteral(" este alocat altui articol !!! ");
    q.setSql(QStringLiteral("update PRODUSE set ISCODBAREUNIC = 'T', CODBARE = :C where IDPROD = :P"));
    q.set("C", cod).set("P", idprod);
    q.execute();
    return QStringLiteral("Articolul  ") + denumire + QStringLiteral(" a fost actualizat cu succes !!! Codul alocat este ") + cod;
}

double latestEuroRate(platform::db::Transaction& tr)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 CURS from CURSVALNEW where SIMBOL = 'EUR' and CURS is not null "
                            "order by DATACURS desc"));
    q.execute();
    const double curs = q.eof() ? 0 : q.field(0).asDouble();
    // The 1 stands for no usable rate, and it also keeps the divisor in applyStandardCost away
    // from zero.
    return curs > 0 ? curs : 1;
}

// For a cost of 50, a rate of 5 and a weight of 3, the item gets 10 euro, 16.6667 per kg and
// 3.3333 euro per kg. A lot without a supplier row is still handled, thanks to the left join.
void applyStandardCost(platform::db::Transaction& tr, int lotId, double euroRate, const QString& userFullName)
{
    Query q(tr);
    q.setSql(QStringLiteral("select a.IDPROD, coalesce(a.PRETUNITAR, 0), f.DENUMIRE, a.DATA, coalesce(p.BLOCATPRET, ''), "
                            "coalesce(p.GREUTATE, 0) from INART a join PRODUSE p on p.IDPROD = a.IDPROD "
                            "left join PARTENERI f on f.IDPARTENER = a.IDFURNIZOR where a.ID = :ID"));
    q.set("ID", lotId);
    q.execute();
    if (q.eof())
        return;
    const QString idprod = q.field(0).asString();
    const double cost = q.field(1).asDouble();
    const QString furnizor = q.field(2).asString().trimmed();
    const QDate data = q.field(3).asDate();
    const bool blocat = q.field(4).asString() == QStringLiteral("T");
    const double greutate = q.field(5).asDouble();
    q.close();
    // Must run before the update below, since it copies the prices still standing in PRODUSE. It
    // also runs for locked items, which therefore get a history row without a price change.
    q.setSql(QStringLiteral(
        "insert into ISTORICPRETURI (IDPROD, PRETPRESTABILIT, PRETACHIZITIERON, PRETACHIZITIEEURO, PRETPREKG, PRETPERKGEURO, "
        "CURSVALUTAR, FURNIZOR, DATAPRET, OPERATORPRET) select IDPROD, PRETIMPLICIT, COSTPRESTABILIT, COSTPRESTABILITEURO, "
        "PRETPERKG, PRETPERKGEURO, CURSVALUTAR, FURNIZOR, DATAPRET, OPERATORPRET from PRODUSE where IDPROD = :P"));
    q.set("P", idprod);
    q.execute();
    if (blocat)
        return;
    // A rate of 1 is taken as latestEuroRate's no-rate answer, so the euro price becomes 0 instead
    // of repeating the cost.
    const double euro = euroRate != 1 ? cost / euroRate : 0;
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = :C, COSTPRESTABILITEURO = :E, PRETPERKG = :K, "
                            "PRETPERKGEURO = :KE, CURSVALUTAR = :R, FURNIZOR = :F, DATAPRET = :D, OPERATORPRET = :O "
                            "where IDPROD = :P"));
    q.set("C", cost).set("E", euro).set("R", euroRate).set("F", furnizor).set("D", data).set("O", userFullName);
    // A zero or null weight gives per-kg prices of 0 rather than a division by zero.
    q.set("K", greutate != 0 ? round4(cost / greutate) : 0.0).set("KE", greutate != 0 ? round4(euro / greutate) : 0.0);
    q.set("P", idprod);
    q.execute();
}

} // namespace stock
