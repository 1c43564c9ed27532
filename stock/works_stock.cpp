/*
 * Computes the value of the stock left from the lots of each works into a work table, then reads
 * that table back as a grid with one row per works and one amount per year.
 * PrelucrareStocPeObiective rewrites the table under a lock, and readWorksStock only reads what
 * the last run left there. The two share nothing but the table, so both must be given the same
 * `detailed` flag to work on the same one.
 */
#include "stock/works_stock.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "stock/stock_report_lock.h"

#include <QHash>

namespace stock {

namespace {

QString table(bool detailed)
{
    return detailed ? QStringLiteral("STOCPEOBIECTIV1") : QStringLiteral("STOCPEOBIECTIV");
}

} // namespace

bool PrelucrareStocPeObiective(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                               const QString& operatorName, bool detailed)
{
    // The lock object lives until the function returns, so it spans both the delete and the
    // insert. It is taken per table, so the detailed and the plain run do not wait for each
    // other's name.
    StockReportLock lock(db, table(detailed), operatorName);
    if (!lock.taken()) {
        mesaje.eroare(QString(), lock.reason());
        return false;
    }
    const bool emptied = shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from ") + table(detailed));
        q.execute();
    });
    if (!emptied)
        return false;
    return shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
        platform::db::Query q(wTr);
        // What is left of a lot is INTRARI - IESIRI, valued at the lot's own unit price: 10
        // received and 4 issued at 5.00 give 6 in stock worth 30. Used-up lots and lots with works
        // 0 are left out. The contract comes from the works, not from the lot, and the year from
        // the lot's date.
        q.setSql(detailed ? QStringLiteral(
                                "insert into STOCPEOBIECTIV1 (IDLUCRARE, IDCONTRACT, ANUL, IDPROD, VALSTOC, CANTITATE) "
                                "select i.IDLUCRARE, l.IDCONTRACT, extract(year from i.DATA), i.IDPROD, "
                                "sum((s.INTRARI - s.IESIRI) * i.PRETUNITAR), sum(s.INTRARI - s.IESIRI) "
                                "from INTEROGARESTOCURI s join INART i on i.ID = s.ID "
                                "join LUCRARIPRODUCTIE l on l.IDLUCRARE = i.IDLUCRARE where i.IDLUCRARE <> 0 and s.INTRARI - s.IESIRI > 0 "
                                "group by i.IDLUCRARE, l.IDCONTRACT, extract(year from i.DATA), i.IDPROD")
                          : QStringLiteral(
                                "insert into STOCPEOBIECTIV (IDLUCRARE, IDCONTRACT, ANUL, VALSTOC) "
                                "select i.IDLUCRARE, l.IDCONTRACT, extract(year from i.DATA), "
                                "sum((s.INTRARI - s.IESIRI) * i.PRETUNITAR) "
                                "from INTEROGARESTOCURI s join INART i on i.ID = s.ID "
                                "join LUCRARIPRODUCTIE l on l.IDLUCRARE = i.IDLUCRARE where i.IDLUCRARE <> 0 and s.INTRARI - s.IESIRI > 0 "
                                "group by i.IDLUCRARE, l.IDCONTRACT, extract(year from i.DATA)"));
        q.execute();
    });
}

WorksStockTable readWorksStock(platform::db::Transaction& rTr, bool detailed)
{
    WorksStockTable t;
    platform::db::Query q(rTr);
    // The years come from the bare work table, without the joins used below, so a year can be
    // listed for which no row holds a value.
    q.setSql(QStringLiteral("select distinct ANUL from %1 order by ANUL").arg(table(detailed)));
    for (q.execute(); !q.eof(); q.next())
        t.years << q.field(0).asInt();
    q.close();

    q.setSql(detailed ? QStringLiteral(
                            "select w.IDLUCRARE, w.IDCONTRACT, l.DENUMIRE as LUCRARE, k.NRCONTRACT, w.IDPROD, "
                            "p.DENUMIRE, w.ANUL, w.VALSTOC, w.CANTITATE from STOCPEOBIECTIV1 w "
                            "join LUCRARIPRODUCTIE l on l.IDLUCRARE = w.IDLUCRARE "
                            "join CONTRACTEVANZARI k on k.ID = w.IDCONTRACT join PRODUSE p on p.IDPROD = w.IDPROD "
                            "order by l.DENUMIRE, k.NRCONTRACT, w.IDPROD, w.ANUL")
                      : QStringLiteral(
                            "select w.IDLUCRARE, w.IDCONTRACT, l.DENUMIRE as LUCRARE, k.NRCONTRACT, w.ANUL, w.VALSTOC "
                            "from STOCPEOBIECTIV w join LUCRARIPRODUCTIE l on l.IDLUCRARE = w.IDLUCRARE "
                            "join CONTRACTEVANZARI k on k.ID = w.IDCONTRACT order by l.DENUMIRE, k.NRCONTRACT, w.ANUL"));
    // Maps a row's key to its index in t.rows. An index stays valid when push_back moves the
    // vector's storage, where a pointer would not.
    QHash<QString, int> rowOf;
    for (q.execute(); !q.eof(); q.next()) {
        const int idl = q.field("IDLUCRARE").asInt(), idc = q.field("IDCONTRACT").asInt();
        const QString idprod = detailed ? q.field("IDPROD").asString() : QString();
        // In the plain form idprod is empty, so works 12 with contract 34 gives "12/34/" and all
        // its years fall into one row; in the detailed form each item gets its own.
        const QString key = QStringLiteral("%1/%2/%3").arg(idl).arg(idc).arg(idprod);
        auto it = rowOf.find(key);
        if (it == rowOf.end()) {
            WorksStockRow r;
            r.idLucrare = idl;
            r.idContract = idc;
            r.lucrare = q.field("LUCRARE").asString();
            r.nrContract = q.field("NRCONTRACT").asString();
            r.idprod = idprod;
            if (detailed)
                r.denumire = q.field("DENUMIRE").asString();
            t.rows.push_back(r);
            it = rowOf.insert(key, t.rows.size() - 1);
        }
        // The reference is taken after any push_back of this pass and must not be kept for the
        // next one.
        WorksStockRow& r = t.rows[*it];
        const int year = q.field("ANUL").asInt();
        const double v = q.field("VALSTOC").asDouble();
        // A year seen for the first time starts from 0. With 300 for 2022 and 150 for 2023 the row
        // holds two entries and a total of 450; a year without stock has no entry in the map.
        r.value[year] += v;
        r.totalValue += v;
        if (detailed) {
            const double c = q.field("CANTITATE").asDouble();
            r.quantity[year] += c;
            r.totalQuantity += c;
        }
    }
    return t;
}

} // namespace stock
