/*
 * Gives the stock report tests a small ledger to compare stock with: accounts, a working month
 * with tables of its own, and helpers that post journal lines and put lots on accounts. SetUp
 * fills NCONT before it calls month(), because month() copies the chart as it stands at that
 * moment. A test then adds its lots and journal lines and calls runBalances() last, since the
 * balances come from the journal rows present at the time of the call. post() and runBalances()
 * work on the 122026 tables only, whatever other months a test adds.
 */
#pragma once
// The stock fixture with a chart of stock accounts, the working month December
// 2026 made from the month template, and journal lines whose balances the
// month procedures compute as the month-end runs do.

#include "admin/tests/month_fixture.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

class StockReportFixture : public StockFixture {
public:
    void SetUp() override
    {
        StockFixture::SetUp();
        // Partner 0 and note 1 are the rows that post() names in IDPARTD, IDPARTC and IDNOTA. With
        // "matching", a row that is already there is updated instead of added twice.
        exec(QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '') matching (IDPARTENER)"));
        exec(QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)"));
        account(0, "0", "Plan de conturi", "");
        account(301, "301", "Materii prime", "Activ");
        account(371, "371", "Marfuri", "Activ");
        account(381, "381", "Ambalaje", "Activ");
        account(401, "401", "Furnizori", "Pasiv");
        account(607, "607", "Cheltuieli cu marfurile", "Activ");
        ts.ctx.IdLunaCurenta = month(12, 2026, "Decembrie");
    }

    // The account's class is the first digit of its symbol, so "371" gives CLASA 3. Each account
    // gets PARINTE 0, which makes account 0 the parent of the rest. The texts go into the SQL
    // unescaped and must hold no apostrophe.
    void account(int id, const char* symbol, const char* name, const char* type)
    {
        exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, TIPCONT, FELCONT, CLASA, GRUPA, PARINTE, "
                            "NRANALITIC, NIVEL) values (%1, '%2', '%3', '%4', 'F', %5, 0, 0, 0, 1)")
                 .arg(id).arg(QLatin1String(symbol), QLatin1String(name), QLatin1String(type))
                 .arg(QString::fromLatin1(symbol).left(1).toInt()));
    }

    // The month's tables (unless `tables` is false) with the chart copied in, and its IDLUNA row.
    int month(int luna, int an, const char* name, bool tables = true)
    {
        // The suffix of the month's table names: luna 12 and an 2026 give "122026", and luna 3
        // would give "032026". SIMBOL and ANUL are cut from it again below.
        const QString s = QStringLiteral("%1%2").arg(luna, 2, 10, QLatin1Char('0')).arg(an);
        if (tables) {
            platform::db::Transaction tr(ts.tg.dgest);
            platform::db::Query q(tr);
            for (const auto& st : admin::monthStatements(s, QString(), false)) {
                q.setRawSql(st.sql);
                q.execute();
                q.close();
            }
            // Firebird makes new tables usable only after the commit, so it has to come before the
            // copy into NCONT.
            tr.commit();
            exec(QStringLiteral("insert into NCONT%1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, FELCONT, CLASA, GRUPA, PARINTE, "
                                "NRANALITIC, NIVEL) select IDCONT, DENCONT, DENUMIRE, TIPCONT, FELCONT, CLASA, GRUPA, "
                                "PARINTE, NRANALITIC, NIVEL from NCONT").arg(s));
        }
        exec(QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) values (gen_id(GIDLUNA, 1), "
                            "'%1', '%2', '%3', 'F', 10000)")
                 .arg(QLatin1String(name), s.left(2), s.mid(2)));
        // The generator assigns the id inside the insert, so it is read back as the highest one.
        // This holds as long as ids only grow.
        return scalar(QStringLiteral("select max(IDLUNA) from IDLUNA")).toInt();
    }

    // A journal line of December 2026: debit `d`, credit `c`.
    void post(int d, int c, double value)
    {
        // Static, so the numbering goes on through the tests of one process; no test may count on
        // a particular IDJURNCONT or NRDOC.
        static int line = 0;
        ++line;
        exec(QStringLiteral("insert into JURNCONT122026 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, "
                            "VALOARE, IDPARTD, IDPARTC, ISDELL) values (%1, %1, 1, 'N%1', 'NC', '2026-12-10', %2, %3, %4, "
                            "0, 0, 'F')")
                 .arg(line).arg(d).arg(c).arg(value));
    }

    // The month's turnovers from its journal, then its balances, as the month-end runs compute them.
    void runBalances()
    {
        // Zero comes first because the updates below reach only accounts found in the journal.
        // Without their "where", the sum over no rows would put null in place of 0.
        exec(QStringLiteral("update NCONT122026 a set a.RULAJCD = 0, a.RULAJCC = 0"));
        exec(QStringLiteral("update NCONT122026 a set a.RULAJCD = (select sum(b.VALOARE) from JURNCONT122026 b "
                            "where b.IDCONTD = a.IDCONT) where a.IDCONT in (select IDCONTD from JURNCONT122026)"));
        exec(QStringLiteral("update NCONT122026 a set a.RULAJCC = (select sum(b.VALOARE) from JURNCONT122026 b "
                            "where b.IDCONTC = a.IDCONT) where a.IDCONT in (select IDCONTC from JURNCONT122026)"));
        for (const char* p : {"CPSOLD", "RULPARINTI", "CALCSOLDBALANTA"})
            exec(QStringLiteral("execute procedure ") + QLatin1String(p) + QStringLiteral("122026"));
    }

    // A lot on a stock account.
    void accountLot(int id, const QString& item, double qty, double price, int idcont,
                    const QString& date = QStringLiteral("2026-12-01"), int warehouse = 1)
    {
        // lot() takes the warehouse before the date and the price, unlike this helper. The account
        // is set afterwards by an update on the lot's ID.
        lot(id, item, qty, warehouse, date, price);
        exec(QStringLiteral("update INART set IDGESTCONT = %1 where ID = %2").arg(idcont).arg(id));
    }

    double num(const QString& sql) { return scalar(sql).toDouble(); }
};

} // namespace stock::test
