/*
 * Gives each test its own copy of the company database, a current user and month, and a small set
 * of items, partners and warehouses. Rows are written through exec, which commits each statement
 * in a transaction of its own, so a transaction opened afterwards can read them. Receipts go to
 * INART and issues to OUTART; an issue copies its item, code, price and warehouse from the lot, so
 * the lot must be written first. Results are read back as the remaining quantity per lot or as a
 * single value.
 */
#pragma once
// A company with two items, two warehouses and helpers that receive lots and
// issue from them; the stock area's windows and modes registered.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/test_services.h"
#include "stock/ui/stock_commands.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stock::test {

// A derived fixture with its own SetUp must call this one first, because its lots refer to the
// items and warehouses inserted here.
class StockFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        // Each test works on a fresh copy in its own temporary folder, so what one test writes is
        // not there for the next.
        path = platform::testing::copyDatabase(QStringLiteral("company"), dir);
        ts.tg.dgest.setPath(path);
        ts.tg.dgest.open();
        ts.ctx.IdUtilizator = 7;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        // December 2026 is the current month; the default dates of lot and issue fall within it.
        ts.ctx.LunaCurenta = QStringLiteral("12");
        ts.ctx.AnulCurent = QStringLiteral("2026");
        stock::registerWindows(ts.registry, ts.services);
        exec(QStringLiteral("insert into UM (IDUM, DENUMIRE) values (901, 'buc')"));
        exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('SURUB', 'Surub M8', 901)"));
        exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('PIULITA', 'Piulita M8', 901)"));
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Depozit')"));
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (2, 'Magazin')"));
        // Warehouses 1 and 2 bear the same names as partners 1 and 2, so a name alone does not
        // tell a test which of the two tables it came from.
        exec(QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (1, 'Depozit', 0)"));
        exec(QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (2, 'Magazin', 0)"));
    }

    void exec(const QString& sql) { exec(ts.tg.dgest, sql); }
    // Static and given the database, so it also serves a connection other than the one in ts.
    static void exec(platform::db::Database& db, const QString& sql)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // The text already holds its values. Queries with named parameters use setSql instead.
        q.setRawSql(sql);
        q.execute();
        q.close();
        tr.commit();
    }

    // A lot of `qty` units received into `warehouse` on `date`.
    void lot(int id, const QString& item, double qty, int warehouse = 1, const QString& date = QStringLiteral("2026-12-01"),
             double price = 2)
    {
        // The value is worked out by the statement: 10 units at 2 give 20. Lot 3 gets the code L3
        // and the document NIR 3. Each arg call fills the lowest marker left, so the calls must
        // keep the order id, item, quantity, warehouse, date, price.
        exec(QStringLiteral("insert into INART (ID, IDPROD, IDUM, CODBARE, CANTITATE, PRETUNITAR, VALOARE, IDGESTIONAR, "
                            "IDFURNIZOR, IDLOCATIE, NRDOC, TIPDOCSIR, DATA, DATARECEPTIEI) values (%1, '%2', 901, 'L%1', "
                            "%3, %6, %3 * %6, %4, 0, 0, 'NIR %1', 'Receptie', '%5', '%5')")
                 .arg(id).arg(item).arg(qty).arg(warehouse).arg(date).arg(price));
    }
    // An issue (reservation: kind 1) of `qty` from the lot by document `doc`.
    void issue(int id, int lotId, double qty, int doc = 100, int kind = 0, const QString& date = QStringLiteral("2026-12-05"))
    {
        // Inserting from a select means that an unknown lot id writes no row and raises no error.
        // The quantity is not checked against what the lot still holds.
        exec(QStringLiteral("insert into OUTART (ID, IDINDEX, TIPIESIRE, IDDOC, NRDOC, TIPDOCSIR, DATA, IDPROD, CODBARE, "
                            "CANTITATE, PRETUNITAR, IDGESTIONAR, IDCLIENT, IDLOCATIE) select %1, ID, %4, %5, 'BC %5', "
                            "'Consum', '%6', IDPROD, CODBARE, %3, PRETUNITAR, IDGESTIONAR, 0, 0 from INART where ID = %2")
                 .arg(id).arg(lotId).arg(qty).arg(kind).arg(doc).arg(date));
    }

    // RAMAS per lot as STOCGESTIONAR gives it to (key, doc) over `warehouse`.
    QMap<int, double> available(int warehouse, const QString& key, int doc = 0)
    {
        return available(ts.tg.dgest, warehouse, key, doc);
    }
    static QMap<int, double> available(platform::db::Database& db, int warehouse, const QString& key, int doc = 0)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, RAMAS from STOCGESTIONAR(:G, :K, :D)"));
        q.set("G", warehouse).set("K", key).set("D", doc);
        QMap<int, double> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q.field(0).asInt(), q.field(1).asDouble());
        return out;
    }
    // Returns the first column of the first row, or an empty string when there is no row. With
    // toInt() an empty result therefore also reads as 0.
    QString scalar(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        return q.eof() ? QString() : q.field(0).asString();
    }

    // Members are destroyed in reverse order, so ts goes before dir removes the folder with the
    // database file.
    QTemporaryDir dir;
    QString path;
    shell::TestServices ts;
};

} // namespace stock::test
