// The structure update at open (the steps run on an existing database) killed
// at its named points and at random instants: the steps that landed are a
// prefix, the database validates, and the next run ends with the structure a
// clean run makes, whose tables later DDL can still compile against.

#include "admin/month_template.h"
#include "admin/tests/db_scalar.h"
#include "admin/tests/db_structure.h"

#include "platform/db/leftover_formats.h"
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
        // on a copy: other test processes may hold the shared template
        platform::db::Database reference(platform::testing::copyDatabase(kScope, dir, QStringLiteral("reference.fdb")));
        reference.open();
        expected = admin::test::structura(reference, QStringLiteral("112024"));
        reference.close();
    }

    void freshDatabase()
    {
        QFile::remove(work);
        platform::db::Database::create(work);
    }

    QStringList landed(platform::db::Database& db)
    {
        const QString exists = admin::test::scalar(
            db, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'KORVANE_STRUCTURA'"));
        if (exists != u"1")
            return {};
        return admin::test::scalar(db, QStringLiteral("select list(PASUL, ',') from (select PASUL from KORVANE_STRUCTURA "
                                                     "order by PASUL)")).split(u',', Qt::SkipEmptyParts);
    }

    void expectLandedPrefix(const std::string& where)
    {
        platform::testing::expectValid(work, where);
        platform::db::Database db(work);
        db.open();
        const QStringList done = landed(db);
        const auto steps = platform::db::stepsOf(kScope);
        ASSERT_LE(static_cast<std::size_t>(done.size()), steps.size()) << where;
        for (qsizetype i = 0; i < done.size(); ++i)
            EXPECT_EQ(done[i], steps[static_cast<std::size_t>(i)].name) << where;
        const bool leftovers = !platform::db::tablesWithLeftoverFormats(db).isEmpty();
        db.close();
        if (leftovers)
            refusedThenRestored(where);
    }

    // A kill inside the commit of a table change leaves formats that a second
    // change of the table would turn into a bugcheck: the next run refuses,
    // and after the operator's backup and restore the run can go on.
    void refusedThenRestored(const std::string& where)
    {
        const platform::testing::ChildRun refused = child().run();
        EXPECT_EQ(refused.exitCode, 1) << where << ": " << refused.output.toStdString();
        EXPECT_TRUE(refused.output.contains(u"modificare de structura intrerupta")) << where << ": "
                                                                                     << refused.output.toStdString();
        const QStringList errors = platform::testing::restoreThroughBackup(work);
        EXPECT_TRUE(errors.isEmpty()) << where << ": " << errors.join(u'\n').toStdString();
    }

    platform::testing::KillDriver child()
    {
        return platform::testing::KillDriver(QStringLiteral(KILL_CHILD), {QStringLiteral("steps"), kScope, work});
    }

    // The structure of a clean run; the month's procedures and views compile
    // over the company tables and every row reads back.
    void expectUsable(const std::string& where)
    {
        platform::testing::expectValid(work, where);
        platform::db::Database db(work);
        db.open();
        EXPECT_EQ(admin::test::structura(db, QStringLiteral("112024")), expected) << where;
        try {
            platform::db::Transaction tr(db);
            platform::db::Query q(tr);
            for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), true)) {
                q.setRawSql(st.sql);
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
                q.setRawSql(QStringLiteral("select * from ") + t);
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

    platform::testing::KillPlan plan()
    {
        return {[this] { freshDatabase(); },
                [this] { return child(); },
                [this](const std::string& where) { expectLandedPrefix(where); return true; },
                [this](const std::string& where) { expectUsable(where); }};
    }

    QTemporaryDir dir;
    QString work;
    QStringList expected;
};

TEST_F(StepsKillDb, NamedPointsAndRandomInstantsLeaveStepsTheNextRunCompletes)
{
    plan().atPoints({"steps.before-commit#2", "steps.committed#3"});
    plan().atRandomInstants(5);
}

} // namespace
