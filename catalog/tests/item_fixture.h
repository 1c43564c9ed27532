/*
 * Builds the company database once per test program, at the first SetUp, and gives each test a
 * file copy of it, so one test's writes cannot reach another. The build runs the month statements
 * for the entries of kLuni, records each month, adds the items and closes the connection before
 * the file is copied. SetUp then opens the copies in ts, sets the user and registers the windows.
 * Derived tests work through ts and the helpers for running and reading SQL. Their members may
 * refer to ts.tg.dgest, but it is not open until SetUp has run.
 */
#pragma once
// A company with two months (November and December 2024) made from the month
// template, a handful of items in groups, and a documents database; both
// opened in the test's services with this area's windows and picker modes
// registered. The months take long to make: they are made once and copied.

#include "catalog/ui/catalog_commands.h"

#include "admin/tests/month_fixture.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/company_fixture.h"
#include "shell/testing/test_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace catalog::test {

using admin::test::runAll;

// Two digits of month followed by the year; SetUp cuts the text at that point.
inline const QStringList kLuni{QStringLiteral("112024"), QStringLiteral("122024")};

class ItemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A local static is initialised on the first call and keeps the path for later ones.
        static const QString built = [] {
            // Static as well, so that the folder outlives the lambda; an ordinary QTemporaryDir
            // would delete the built file on return.
            static QTemporaryDir dir;
            const QString path = platform::testing::copyDatabase(QStringLiteral("company"), dir);
            platform::db::Database db(path);
            db.open();
            for (const QString& s : kLuni) {
                platform::db::Transaction tr(db);
                platform::db::Query q(tr);
                for (const auto& st : admin::monthStatements(s, QString(), false)) {
                    q.setRawSql(st.sql);
                    q.execute();
                    q.close();
                }
                tr.commit();
                // '112024' becomes SIMBOL '11' and ANUL '2024'.
                runAll(db, {QStringLiteral("insert into IDLUNA (IDLUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), '%1', '%2')")
                                .arg(s.left(2), s.mid(2))});
            }
            runAll(db, items());
            db.close();
            return path;
        }();
        const QString company = dir.filePath(QStringLiteral("firma.fdb"));
        QFile::copy(built, company);
        // QFile::copy takes over the permissions of the source, and the test needs a file it can
        // write to.
        QFile(company).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ts.tg.dgest.setPath(company);
        ts.tg.dgest.open();
        ts.tg.dbDoc.setPath(platform::testing::copyDatabase(QStringLiteral("documents"), dir));
        ts.tg.dbDoc.open();
        ts.ctx.IdUtilizator = 7;
        ts.ctx.NumeUtilizator = QStringLiteral("ion");
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.NumeCalculator = QStringLiteral("statia1");
        // All rights are granted, so a test does not depend on rights stored in the database.
        ts.services.setRightsCheck([](int) { return true; });
        catalog::registerWindows(ts.registry, ts.services);
    }

    static QStringList items()
    {
        // The values go into quoted SQL unescaped, so a text here must not contain an apostrophe;
        // the last column is a bare number. The lower-case a102, the diacritics and the underscore
        // of C_1, a wildcard in LIKE, matter to searches.
        const char* rows[][6] = {
            {"A100", "Surub M8x40", "DIN 933", "Feronerie", "Metale", "1"},
            {"A101", "Surub M10x50", "DIN 933", "Feronerie", "Metale", "1"},
            {"a102", "Piulita M8", "DIN 934", "Feronerie", "Metale", "1"},
            {"B200", "Vopsea alba", "RAL 9010", "Vopsele", "Chimice", "5"},
            {"B201", "Ștergător inox", "ST-1", "Vopsele", "Chimice", "1"},
            {"C_1", "Cablu 3x1,5", "NYM", "Electrice", "Cabluri", "3"},
        };
        QStringList sql;
        for (const auto& r : rows)
            sql << QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, CODINTERN, GRUPA, GRUPAMATPRIME, IDUM) "
                                  "values ('%1', '%2', '%3', '%4', '%5', %6)")
                       .arg(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                            QString::fromUtf8(r[3]), QString::fromUtf8(r[4]), QString::fromUtf8(r[5]));
        return sql;
    }

    void run(const QStringList& sql) { runAll(ts.tg.dgest, sql); }
    void runDocs(const QStringList& sql) { runAll(ts.tg.dbDoc, sql); }
    QString scalar(const QString& sql) { return shell::test::scalar(ts.tg.dgest, sql); }
    QString scalarDocs(const QString& sql) { return shell::test::scalar(ts.tg.dbDoc, sql); }
    // toInt() gives 0 for a text that is no number, so a count of 0 and a failed read look the
    // same.
    int count(const QString& sql) { return scalar(sql).toInt(); }

    // Declared before ts so that it is destroyed after it: the folder with the database files goes
    // last.
    QTemporaryDir dir;
    shell::TestServices ts;
};

} // namespace catalog::test
