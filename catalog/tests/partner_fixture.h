/*
 * Gives each test a private company database and a matching working context. The first
 * construction builds a master file through buildOnce; every construction then copies that file
 * into its own temporary directory, opens the copy and fills the context. Tests write through exec
 * and partner and read back through scalar and count, so a change made by one test does not reach
 * the next. The month suffix 112024, the month row with id 1 and the context values describe the
 * same month and have to change together.
 */
#pragma once
// A company in its first month (November 2024, made from the month template)
// with a small chart in the master and in the month (401, 411 with its analytic
// 4111, 5311), partner 0's default accounts, three counties and two groupings;
// built once and copied for each test. The context is on that month.

#include "admin/tests/month_fixture.h"
#include "catalog/partner_card_data.h"
#include "catalog/partner_lists.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/working_context.h"
#include "shell/testing/scripted_messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace catalog::test {

using admin::test::runAll;

class PartnerFixture : public ::testing::Test {
protected:
    // The function-local static runs buildOnce once per process; later fixtures only pay for a
    // file copy. QFile::copy carries the source's permissions over, so write access is set on the
    // copy before the database is opened.
    PartnerFixture()
    {
        static const QString built = buildOnce();
        path = dir.filePath(QStringLiteral("firma.fdb"));
        QFile::copy(built, path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db.setPath(path);
        db.open();
        ctx.LunaCurenta = QStringLiteral("11");
        ctx.AnulCurent = QStringLiteral("2024");
        ctx.LunaStr = QStringLiteral("Noiembrie");
        ctx.IdLunaCurenta = 1;
        ctx.EstePrimaLuna = true;
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ctx.NumeCalculator = QStringLiteral("statia1");
    }

    void exec(const QString& sql) { runAll(db, {sql}); }
    // Returns the first field of the first row, read in a transaction of its own, or a null
    // QString when the query gives no row.
    QString scalar(const QString& sql)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // toInt gives 0 for text that is not a number, so a query without rows cannot be told apart
    // from a count of zero.
    int count(const QString& sql) { return scalar(sql).toInt(); }

    // A partner the save takes: every required field filled.
    static PartnerCard validCard(const QString& denumire, const QString& codFisc)
    {
        PartnerCard c;
        c.denumire = denumire;
        c.den394 = denumire;
        c.codFisc = codFisc;
        c.tipD394 = partnerD394Types().at(0);
        c.adresa = QStringLiteral("Str. Lunga 1");
        c.localitatea = QStringLiteral("Iasi");
        // The county name and both codes repeat the 'IS' row that buildOnce puts in JUDETNOU; keep
        // the two in step.
        c.judet = QStringLiteral("Iași");
        c.codJudet = QStringLiteral("22");
        c.codJudetRom = QStringLiteral("IS");
        c.tipPartSaft = 0;
        c.platitorTva = true;
        c.atribut = QStringLiteral("RO");
        return c;
    }

    // A partner row written straight, for the tests that only read.
    void partner(int id, const QString& denumire, const QString& codFisc = {})
    {
        // The texts are pasted between quotes unescaped, so a name or code must not contain an
        // apostrophe. An empty code becomes SQL null. Name and code go into one arg call, so a
        // "%3" inside the name would not be replaced.
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (%1, '%2', %3)")
                 .arg(id)
                 .arg(denumire, codFisc.isEmpty() ? QStringLiteral("null") : u'\'' + codFisc + u'\''));
    }

    // Declared before db, so it is destroyed after it: the database object is gone before the
    // directory is removed.
    QTemporaryDir dir;
    QString path;
    platform::db::Database db;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;

private:
    static QString buildOnce()
    {
        // Static because the file must outlive this call: each later fixture copies from it.
        static QTemporaryDir keep;
        const QString file = keep.filePath(QStringLiteral("firma.fdb"));
        QFile::copy(platform::testing::templateDatabase(QStringLiteral("company")), file);
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        platform::db::Database d(file);
        d.open();
        {
            // The month's statements are committed and their transaction closed before the inserts
            // below, which write to NCONT112024.
            platform::db::Transaction tr(d);
            platform::db::Query q(tr);
            for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), false)) {
                q.setRawSql(st.sql);
                q.execute();
                q.close();
            }
            tr.commit();
        }
        QStringList sql{QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) "
                                       "values (1, 'Noiembrie', '11', '2024', 'T', 10000)")};
        // The parent is given by id: 4111 has parent 2, which is 411. Class and group are cut from
        // the symbol further down, so 4111 gets class 4 and group 41, and 5311 gets 5 and 53.
        const struct { int id; const char* simbol; int parinte; const char* fel; } conturi[] = {
            {1, "401", 0, "F"}, {2, "411", 0, "P"}, {3, "4111", 2, "F"}, {4, "5311", 0, "F"}};
        // The same accounts, with the same ids, go into the master chart and the month's chart.
        for (const QString table : {QStringLiteral("NCONT"), QStringLiteral("NCONT112024")})
            for (const auto& c : conturi)
                sql << QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, "
                                      "NIVEL) values (%2, '%3', 'Cont %3', %4, %5, %6, '%7', 0, 0)")
                           .arg(table)
                           .arg(c.id)
                           .arg(QLatin1String(c.simbol))
                           .arg(QLatin1String(c.simbol).left(1).toInt())
                           .arg(QLatin1String(c.simbol).left(2).toInt())
                           .arg(c.parinte)
                           .arg(QLatin1String(c.fel));
        // Ids 1 and 3 are those of conturi: 401 for the supplier side and the analytic 4111 for
        // the client side.
        sql << QStringLiteral("update PARTENERI set IDCONTFURNIZOR = 1, IDCONTCLIENT = 3 where IDPARTENER = 0")
            << QString::fromUtf8("insert into JUDETNOU (CODJUDET, DENJUDET, CODD394) values ('IS', 'Iași', '22')")
            << QString::fromUtf8("insert into JUDETNOU (CODJUDET, DENJUDET, CODD394) values ('B', 'București', '40')")
            << QStringLiteral("insert into JUDETNOU (CODJUDET, DENJUDET, CODD394) values ('AB', 'Alba', '01')")
            << QStringLiteral("insert into GRUPAREPART (DENUMIRE) values ('Clienti mari')")
            << QStringLiteral("insert into GRUPAREPART (DENUMIRE) values ('Furnizori')");
        runAll(d, sql);
        // Closed before the path is returned, since the caller copies the file at once.
        d.close();
        return file;
    }
};

} // namespace catalog::test
