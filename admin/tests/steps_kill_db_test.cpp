// The structure update at open (the steps run on an existing database) killed
// at its named points and at random instants: the steps that landed are a
// prefix, the database validates, and the next run ends with the structure a
// clean run makes, whose tables later DDL can still compile against.

#include "admin/month_template.h"
#include "admin/tests/db_scalar.h"
#include "admin/tests/db_structure.h"

#include "platform/db/steps.h"
#include "platform/testing/kill_driver.h"
#include "platform/testing/test_databases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kScope = QStringLiteral("company");

class StepsKillDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        work = dir.filePath(QStringLiteral("work.fdb"));
        kdb::Database reference(kt::templateDatabase(kScope));
        reference.open();
        expected = admin_test::structura(reference, QStringLiteral("112024"));
        reference.close();
    }

    void freshDatabase()
    {
        QFile::remove(work);
        kdb::Database::create(work);
    }

    QStringList landed(kdb::Database& db)
    {
        const QString exists = admin_test::scalar(
            db, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'KORVANE_STRUCTURA'"));
        if (exists != u"1")
            return {};
        return admin_test::scalar(db, QStringLiteral("select list(PASUL, ',') from (select PASUL from KORVANE_STRUCTURA "
                                                     "order by PASUL)")).split(u',', Qt::SkipEmptyParts);
    }

    void expectLandedPrefix(const std::string& where)
    {
        EXPECT_EQ(kt::validationErrors(work), QStringList()) << where;
        kdb::Database db(work);
        db.open();
        const QStringList done = landed(db);
        const auto steps = kdb::stepsOf(kScope);
        ASSERT_LE(static_cast<std::size_t>(done.size()), steps.size()) << where;
        for (qsizetype i = 0; i < done.size(); ++i)
            EXPECT_EQ(done[i], steps[static_cast<std::size_t>(i)].name) << where;
        db.close();
    }

    // The structure of a clean run; the month's procedures and views compile
    // over the company tables and every row reads back.
    void expectUsable(const std::string& where)
    {
        EXPECT_EQ(kt::validationErrors(work), QStringList()) << where;
        kdb::Database db(work);
        db.open();
        EXPECT_EQ(admin_test::structura(db, QStringLiteral("112024")), expected) << where;
        try {
            kdb::Transaction tr(db);
            kdb::Query q(db, tr);
            for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), true)) {
                q.setSql(st.sql, true);
                q.execute();
                q.close();
            }
            tr.commit();
            q.setSql(QStringLiteral("select trim(rdb$relation_name) as t from rdb$relations where rdb$system_flag = 0 "
                                    "and rdb$view_blr is null"));
            QStringList tables;
            for (q.open(); !q.eof(); q.next())
                tables << q.field(QStringLiteral("T")).asString();
            q.close();
            for (const QString& t : tables) {
                q.setSql(QStringLiteral("select * from ") + t, true);
                for (q.open(); !q.eof(); q.next()) {
                    for (int i = 0; i < q.columnCount(); ++i)
                        q.field(i).value();
                }
                q.close();
            }
            tr.commit();
        } catch (const std::exception& e) {
            ADD_FAILURE() << where << ": " << e.what();
        }
        db.close();
    }

    void killAndResume(const std::function<kt::ChildRun(kt::KillDriver&)>& kill, const std::string& where)
    {
        freshDatabase();
        kt::KillDriver child(QStringLiteral(KILL_CHILD), {QStringLiteral("steps"), kScope, work});
        const kt::ChildRun killed = kill(child);
        if (!killed.killed)
            ASSERT_TRUE(killed.succeeded()) << where << ": " << killed.output.toStdString();
        expectLandedPrefix(where);
        const kt::ChildRun next = child.run();
        ASSERT_TRUE(next.succeeded()) << where << ": " << next.output.toStdString();
        expectUsable(where + " then resumed");
    }

    QTemporaryDir dir;
    QString work;
    QStringList expected;
};

TEST_F(StepsKillDb, NamedPointsAndRandomInstantsLeaveStepsTheNextRunCompletes)
{
    for (const char* point : {"steps.before-commit#2", "steps.committed#3"}) {
        killAndResume([&](kt::KillDriver& c) {
            const kt::ChildRun r = c.runKilledAt(QString::fromLatin1(point));
            EXPECT_TRUE(r.killed) << point << " was not reached: " << r.output.toStdString();
            return r;
        }, point);
    }

    freshDatabase();
    kt::KillDriver clean(QStringLiteral(KILL_CHILD), {QStringLiteral("steps"), kScope, work});
    const kt::ChildRun measured = clean.run();
    ASSERT_TRUE(measured.succeeded()) << measured.output.toStdString();
    for (const int delay : clean.randomDelays(5, measured.millis))
        killAndResume([&](kt::KillDriver& c) { return c.runKilledAfter(delay); },
                      "killed after " + std::to_string(delay) + " ms");
}

} // namespace
