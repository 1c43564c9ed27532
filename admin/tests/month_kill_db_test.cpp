// The new-month operation killed at its named points and at random instants:
// after every kill the database validates, the month is either absent, or
// whole and waiting for its records, or complete, and the next run completes it.

#include "month_fixture.h"

#include "admin/month_check.h"
#include "admin/tests/db_scalar.h"
#include "platform/testing/kill_driver.h"

#include <QFile>

namespace {

// The suffix is month then year, so December 2024; the object names and the counts in the queries
// below depend on this same value.
const QString kNew = QStringLiteral("122024");

class MonthKillDb : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        t->db.close();   // the child has the database to itself
        work = t->dir.filePath(QStringLiteral("work.fdb"));
    }

    // Gives a run an untouched copy of the fixture's database. The old copy is removed first
    // because QFile::copy does not overwrite an existing file.
    void freshCopy()
    {
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(t->path, work));
    }

    // Absent means no objects and no rows. AwaitingRecords means whole objects with a row in
    // luni_in_creare but none in idluna. Complete means the idluna row is there and the marker is
    // gone.
    enum class State { Absent, AwaitingRecords, Complete };

    // Where a killed run left the month; a mixture fails the test.
    State stateAfterKill(const std::string& where)
    {
        platform::testing::expectValid(work, where);
        platform::db::Database db(work);
        db.open();
        // Adds up the relations, procedures and triggers whose names contain the suffix;
        // rdb$database has a single row, so one number comes back. Zero means that nothing of the
        // structure was committed.
        const int objects = admin::test::scalar(db, QStringLiteral(
            "select (select count(*) from rdb$relations where rdb$relation_name like '%122024%') + "
            "(select count(*) from rdb$procedures where rdb$procedure_name like '%122024%') + "
            "(select count(*) from rdb$triggers where rdb$trigger_name like '%122024%') from rdb$database")).toInt();
        const bool record = admin::test::scalar(db, QStringLiteral("select count(*) from idluna where simbol = '12' and anul = '2024'")) == u"1";
        const bool marker = admin::test::scalar(db, QStringLiteral("select count(*) from luni_in_creare where sufix = '122024'")) == u"1";
        State s = State::Absent;
        if (objects == 0) {
            EXPECT_FALSE(record || marker) << where << ": records without the month's objects";
        } else {
            expectWholeMonth(db, where);
            // With the objects present exactly one of the two rows must exist: the marker while
            // records are awaited, the idluna row afterwards.
            EXPECT_NE(record, marker) << where << (record ? ": record and marker together" : ": objects without a marker");
            s = record ? State::Complete : State::AwaitingRecords;
        }
        if (s == State::Complete)
            expectRecords(db, where);
        else
            EXPECT_EQ(admin::test::scalar(db, QStringLiteral("select lunacur from datefirma where idfirma = 7")), u"11") << where;
        // The connection is closed so that the file can be replaced or handed to another child
        // run.
        db.close();
        return s;
    }

    // Each difference verificaLuna finds becomes its own failure, so one run shows everything that
    // is wrong with a partly built month.
    void expectWholeMonth(platform::db::Database& db, const std::string& where)
    {
        platform::db::Transaction tr(db);
        for (const auto& d : admin::verificaLuna(db, tr, kNew, true, false))
            ADD_FAILURE() << where << ": " << d.descriere.toStdString();
        tr.commit();
    }

    void expectRecords(platform::db::Database& db, const std::string& where)
    {
        EXPECT_EQ(admin::test::scalar(db, QStringLiteral("select count(*) from ncont122024")), u"2") << where;
        EXPECT_EQ(admin::test::scalar(db, QStringLiteral("select count(*) from contributii122024")), u"2") << where;
        // The two columns joined, '12' and '2024', must equal the suffix. Before completion the
        // current month is still 11, as stateAfterKill checks.
        EXPECT_EQ(admin::test::scalar(db, QStringLiteral("select lunacur || anulcur from datefirma where idfirma = 7")), kNew) << where;
        EXPECT_EQ(admin::test::scalar(db, QStringLiteral("select count(*) from luni_in_creare")), u"0") << where;
        // the id is never handed out twice
        EXPECT_GE(admin::test::scalar(db, QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database")).toInt(),
                  admin::test::scalar(db, QStringLiteral("select max(idluna) from idluna")).toInt()) << where;
    }

    // Hands the kill driver four steps: make the copy, build the child process, judge the state
    // after a kill, and judge the state at the end. The third answers true while the month is
    // unfinished; the fourth accepts only Complete. The lambdas hold this, so the plan must not
    // outlive the fixture.
    platform::testing::KillPlan plan()
    {
        return {[this] { freshCopy(); },
                [this] { return platform::testing::KillDriver(QStringLiteral(KILL_CHILD), {QStringLiteral("month"), work}); },
                [this](const std::string& where) { return stateAfterKill(where) != State::Complete; },
                [this](const std::string& where) { EXPECT_EQ(stateAfterKill(where), State::Complete); }};
    }

    QString work;
};

TEST_F(MonthKillDb, EveryNamedPointLeavesAMonthTheNextRunCompletes)
{
    // The points lie on both sides of each commit as well as inside the structure statements, so
    // every state of the enum has a point that can lead to it.
    plan().atPoints({"month.id-reserved", "month.structure.statement#1", "month.structure.statement#60",
                     "month.structure.before-commit", "month.structure.committed", "month.records.before-commit",
                     "month.records.committed"});
}

TEST_F(MonthKillDb, RandomInstantsLeaveAMonthTheNextRunCompletes)
{
    plan().atRandomInstants(6);
}

} // namespace
