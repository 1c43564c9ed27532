/*
 * Builds the chart database once per test process and hands each test its own copy, so a test can
 * change data without reaching the next one. SetUp closes the built database, copies its file into
 * a CopiedDb held in t, then fills suffixes and ctx to agree with the rows build inserted. The
 * helpers read and write through t, and tables() turns suffixes into the list of chart tables they
 * go over. Change a month in build and you must change suffixes, ctx and the chart list inside
 * build as well.
 */
#pragma once
// A company database with two months (November and December 2024) made from
// the month template, a small chart in the master and in both months, and
// the working context on December (the company's last month).

#include "admin/tests/month_fixture.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/working_context.h"
#include "shell/testing/scripted_messages.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace setup::test {

using admin::test::runAll;

// An open copy of a database file.
struct CopiedDb {
    // The database object gets its path before the file exists, so open() has to wait for the
    // copy. QFile::copy carries over the permissions of the source, so owner write access is set
    // in case the source is read-only.
    explicit CopiedDb(const QString& from) : path(dir.filePath(QStringLiteral("firma.fdb"))), db(path)
    {
        QFile::copy(from, path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db.open();
    }
    // Returns the first field of the first row as text, or an empty string when no row comes back.
    // The commit ends the transaction after each read, so the next call does not go on reading in
    // an old one.
    QString scalar(const QString& sql)
    {
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        const QString v = q.eof() ? QString() : q.field(0).asString();
        q.close();
        tr.commit();
        return v;
    }
    // Declaration order matters: path is built from dir and db from path, and on destruction the
    // transaction and database go before the directory that holds their file.
    QTemporaryDir dir;
    QString path;
    platform::db::Database db;
    platform::db::Transaction tr{db};
};

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the months take long to make: they are made once and copied per test
        static const std::unique_ptr<CopiedDb> built = [] {
            auto b = std::make_unique<CopiedDb>(platform::testing::templateDatabase(QStringLiteral("company")));
            build(b->db);
            // Closed here because each test copies the file itself, which should not happen under
            // an open connection.
            b->db.close();
            return b;
        }();
        t = std::make_unique<CopiedDb>(built->path);
        suffixes = {QStringLiteral("112024"), QStringLiteral("122024")};
        ctx.LunaCurenta = QStringLiteral("12");
        ctx.AnulCurent = QStringLiteral("2024");
        // December is the second month build adds and IDLUNA ids come from a generator stepping by
        // one, so this id depends on the order of the addMonth calls.
        ctx.IdLunaCurenta = 2;
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ctx.NumeUtilizator = QStringLiteral("ion");
        ctx.NumeCalculator = QStringLiteral("statia1");
    }

    static void build(platform::db::Database& db)
    {
        addMonth(db, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Noiembrie"));
        addMonth(db, QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("Decembrie"));
        // Partner 0 and note 0 are the rows journalLine points to. The matching clause makes these
        // two statements work whether or not the row is already there.
        runAll(db, {QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)"),
                    QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (0, 0) matching (IDNOTA)"),
                    QStringLiteral("insert into DATEFIRMA (IDFIRMA, LUNACUR, ANULCUR, LUNASTR) values (1, '12', '2024', 'Decembrie')"),
                    QStringLiteral("update CONSTFIRM set VALNUMAR = 12, VALSTR1 = '2024', VALSTR = 'Decembrie' where DENUMIRE = 'ultima'")});
        const QStringList charts{QStringLiteral("NCONT"), QStringLiteral("NCONT112024"), QStringLiteral("NCONT122024")};
        addAccount(db, charts, 1, QStringLiteral("401"), QStringLiteral("Furnizori"), QStringLiteral("Pasiv"), 0, QStringLiteral("F"));
        addAccount(db, charts, 2, QStringLiteral("411"), QStringLiteral("Clienti"), QStringLiteral("Activ"), 0, QStringLiteral("P"));
        addAccount(db, charts, 3, QStringLiteral("4111"), QStringLiteral("Clienti interni"), QStringLiteral("Activ"), 2,
                   QStringLiteral("F"));
        addAccount(db, charts, 4, QStringLiteral("5121"), QStringLiteral("Conturi la banci in lei"),
                   QStringLiteral("Bifunctional"), 0, QStringLiteral("F"));
        // The fixed ids stay well below 100, so an account that takes its id from the generator
        // starts at 101 and cannot collide with them.
        runAll(db, {QStringLiteral("execute procedure FILL_CHART_BASE_DATA"), QStringLiteral("set generator IDCONT to 100")});
    }

    static void addMonth(platform::db::Database& db, const QString& luna, const QString& an, const QString& nume)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        for (const auto& st : admin::monthStatements(luna + an, QString(), false)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        // The month's tables are committed before runAll, which is given the database and not this
        // transaction.
        tr.commit();
        runAll(db, {QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, SERIA) "
                                   "values (gen_id(GIDLUNA, 1), '%1', '%2', '%3', 10000)").arg(nume, luna, an)});
    }

    // The same row in the master chart and in every month; the months hold an
    // opening balance.
    static void addAccount(platform::db::Database& db, const QStringList& charts, int id, const QString& simbol,
                           const QString& denumire, const QString& tip, int parinte, const QString& fel)
    {
        // Tells just a root from a child, so an account two steps down also gets level 1. A test
        // that needs the true depth has to update NIVEL itself.
        const int nivel = parinte == 0 ? 0 : 1;
        QStringList sql;
        // Class and group are cut from the symbol: 4111 gives class 4 and group 41. The debit
        // opening balance is 0 in the master and 100 + id in a month, so account 1 holds 101
        // there, which lets a test tell a month's chart from the master.
        for (const QString& table : charts) {
            sql << QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, FELCONT, "
                                  "NRANALITIC, NIVEL, SOLDID, SOLDIC, RULAJPD, RULAJPC) values (%2, '%3', '%4', '%5', %6, "
                                  "%7, %8, '%9', 0, %10, %11, 0, 5, 0)")
                       .arg(table)
                       .arg(id)
                       .arg(simbol, denumire, tip)
                       .arg(simbol.left(1).toInt())
                       .arg(simbol.left(2).toInt())
                       .arg(parinte)
                       .arg(fel)
                       .arg(nivel)
                       .arg(table == u"NCONT" ? 0 : 100 + id);
        }
        runAll(db, sql);
    }
    void addAccount(int id, const QString& simbol, const QString& denumire, const QString& tip, int parinte,
                    const QString& fel)
    {
        // Goes to the test's own copy, not to the shared build.
        addAccount(t->db, tables(), id, simbol, denumire, tip, parinte, fel);
    }

    QStringList tables() const
    {
        QStringList out{QStringLiteral("NCONT")};
        for (const QString& s : suffixes)
            out << QStringLiteral("NCONT") + s;
        return out;
    }

    // A journal line of the month debiting one account and crediting another.
    static QString journalLine(const QString& suffix, int idContD, int idContC)
    {
        // The line id is fixed at 1 and the value at 50; the suffix picks the table but does not
        // change the date.
        return QStringLiteral("insert into JURNCONT%1 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, "
                              "VALOARE, IDPARTD, IDPARTC, ISDELL) values (1, 1, 0, '1', 'NC', '2024-11-30', %2, %3, 50, 0, 0, 'F')")
            .arg(suffix)
            .arg(idContD)
            .arg(idContC);
    }

    QString scalar(const QString& sql) { return t->scalar(sql); }
    // An empty result or text that is not a number counts as 0.
    int count(const QString& sql) { return t->scalar(sql).toInt(); }

    // One column of the account with this symbol in every chart, master first.
    QStringList inEveryChart(const QString& column, const QString& simbol)
    {
        // The column is put into the SQL as it stands, so an expression such as count(*) works
        // too. A chart without the account adds an empty string, which keeps the positions in step
        // with tables().
        QStringList out;
        for (const QString& table : tables())
            out << scalar(QStringLiteral("select %1 from %2 where DENCONT = '%3'").arg(column, table, simbol));
        return out;
    }

    std::unique_ptr<CopiedDb> t;
    QStringList suffixes;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

} // namespace setup::test
