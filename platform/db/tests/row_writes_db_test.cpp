// Rows written from column lists and the mark-and-sweep rewrite of a parent's
// child rows.

#include "platform/db/db_error.h"
#include "platform/db/row_writes.h"
#include "platform/db/tests/scratch_db.h"

#include <gtest/gtest.h>

namespace platform::db::test {
namespace {

// Every test gets a new fixture, so each starts from the same four rows: 1, 2 and 3 under parent
// 7, and 9 under parent 8.
class RowWritesDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        Query q(s.tr);
        q.setRawSql(QStringLiteral("create table COPII (ID integer not null primary key, TATA integer, V varchar(10), UPG varchar(1))"));
        q.execute();
        // Firebird shows a new table to other statements only after the commit, so the inserts
        // below depend on it.
        s.tr.commit();
        for (int id : {1, 2, 3})
            insertRow(s.tr, QStringLiteral("COPII"), {{"ID", id}, {"TATA", 7}, {"V", QStringLiteral("v%1").arg(id)}});
        // A row of another parent, which a sweep for parent 7 must leave alone.
        insertRow(s.tr, QStringLiteral("COPII"), {{"ID", 9}, {"TATA", 8}, {"V", QStringLiteral("altul")}});
    }

    // Renders the whole table as one string, ordered by ID so that it compares reliably. A null
    // UPG comes out empty, as in "9:8:altul:".
    QString randuri()
    {
        Query q(s.tr);
        q.setSql(QStringLiteral("select ID, TATA, V, UPG from COPII order by ID"));
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3:%4").arg(q.field("ID").asInt()).arg(q.field("TATA").asInt())
                     .arg(q.field("V").asString(), q.field("UPG").asString());
        return r.join(u'|');
    }

    ScratchDb s;
};

TEST_F(RowWritesDb, TheKeptRowsAreUpdatedOrInsertedMarkedAndTheOthersOfTheParentSwept)
{
    MarkAndSweep m(s.tr, QStringLiteral("COPII"), QStringLiteral("ID"), QStringLiteral("TATA"), 7);
    m.clearMarks();
    EXPECT_EQ(m.keep(1, {{"V", QStringLiteral("nou1")}}), 1);
    EXPECT_EQ(m.keep(3, {{"V", QStringLiteral("v3")}}), 1);
    // Key 0 asks for an insert, so the column list itself has to carry the ID and the parent.
    EXPECT_EQ(m.keep(0, {{"ID", 4}, {"TATA", 7}, {"V", QStringLiteral("v4")}}), 1);
    EXPECT_EQ(m.keep(55, {{"V", QStringLiteral("lipsa")}}), 0);   // a key naming no row writes nothing
    // Of parent 7's rows only row 2 was not kept, hence a count of 1.
    EXPECT_EQ(m.sweep(), 1);
    // row 2 is gone, the other parent's row untouched
    EXPECT_EQ(randuri(), "1:7:nou1:T|3:7:v3:T|4:7:v4:T|9:8:altul:");
}

TEST_F(RowWritesDb, NamesThatAreNotIdentifiersAreRefusedBeforeAnySql)
{
    EXPECT_THROW(insertRow(s.tr, QStringLiteral("COPII; drop table T"), {{"ID", 5}}), DbError);
    EXPECT_THROW(updateRow(s.tr, QStringLiteral("COPII"), {{"V=1 --", 5}}, QStringLiteral("ID"), 1), DbError);
    // Here the constructor itself refuses the name, before any mark is cleared.
    EXPECT_THROW(MarkAndSweep(s.tr, QStringLiteral("COPII"), QStringLiteral("ID"), QStringLiteral("TATA or 1=1"), 7), DbError);
    EXPECT_EQ(randuri(), "1:7:v1:|2:7:v2:|3:7:v3:|9:8:altul:");
}

} // namespace
} // namespace platform::db::test
