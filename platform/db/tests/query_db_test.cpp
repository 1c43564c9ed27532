#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// A plain database with one table of every kind of column the program uses.
struct ScratchDb {
    ScratchDb()
    {
        path = dir.filePath(QStringLiteral("scratch.fdb"));
        Database::create(path);
        db.setPath(path);
        db.open();
        Query q(db, tr);
        q.setSql(QStringLiteral(
                     "create table T (ID integer not null primary key, S varchar(20), C char(3),"
                     " N numeric(15,2), D double precision, DT date, TM time, TS timestamp,"
                     " B blob sub_type 0, TX blob sub_type text, BIG bigint, PARENT integer references T(ID))"),
                 true);
        q.execute();
        q.setSql(QStringLiteral("create generator G_T"), true);
        q.execute();
        tr.commit();
    }
    QTemporaryDir dir;
    QString path;
    Database db;
    Transaction tr{db};
};

} // namespace

TEST(QueryDb, RoundTripsEveryColumnKind)
{
    ScratchDb s;
    Query q(s.db, s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S, C, N, D, DT, TM, TS, B, TX, BIG) values "
                            "(:id, :s, :c, :n, :d, :dt, :tm, :ts, :b, :tx, :big)"));
    const QByteArray bytes("\x00\x01\xffabc", 6);
    q.set("id", 1).set("s", QStringLiteral("Ăștî țară")).set("c", "T").set("n", 12.345).set("d", 0.1);
    q.set("dt", QDate(2024, 2, 29)).set("tm", QTime(7, 4, 9)).set("ts", QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3)));
    q.setBlob("b", bytes).set("tx", QStringLiteral("text lung șî")).set("big", qint64(1) << 40);
    q.execute();
    EXPECT_EQ(q.rowsAffected(), 1);

    q.setSql(QStringLiteral("select * from T where ID = :id"));
    q.set("id", 1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("s").asString(), QStringLiteral("Ăștî țară"));
    EXPECT_EQ(q.field("C").asString(), QStringLiteral("T"));   // padding is not part of the value
    EXPECT_DOUBLE_EQ(q.field("n").asDouble(), 12.35);           // halves away from zero at scale 2
    EXPECT_EQ(q.field("n").asString(), QStringLiteral("12.35"));
    EXPECT_DOUBLE_EQ(q.field("D").asDouble(), 0.1);
    EXPECT_EQ(q.field("dt").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.field("tm").asTime(), QTime(7, 4, 9));
    EXPECT_EQ(q.field("ts").asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3)));
    EXPECT_EQ(q.field("b").asBytes(), bytes);
    EXPECT_EQ(q.field("tx").asString(), QStringLiteral("text lung șî"));
    EXPECT_EQ(q.field("big").asInt64(), qint64(1) << 40);
    EXPECT_THROW(q.field("big").asInt(), DbError);              // never truncated to 32 bits
    EXPECT_TRUE(q.field("parent").isNull());
    EXPECT_THROW(q.field("missing"), DbError);
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
}

TEST(QueryDb, RepeatedNamesAndFirstOfDuplicateColumns)
{
    ScratchDb s;
    Query q(s.db, s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S, C) values (:v, :t, :t)"));
    q.set("V", 7).set("t", "abc");
    q.execute();
    q.setSql(QStringLiteral("select S as X, C as x from T where ID = :v or ID = :v + 100"));
    q.set("v", 7);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("x").asString(), QStringLiteral("abc"));
    EXPECT_EQ(q.columnIndex("X"), 0);
}

TEST(QueryDb, UnsetParametersAreNullAndTooLongTextIsRefused)
{
    ScratchDb s;
    Query q(s.db, s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S) values (:id, :s)"));
    q.set("id", 1);
    q.execute();
    EXPECT_EQ(s.tr.inTransaction(), true);
    q.set("id", 2).set("s", QString(21, u'x'));
    try {
        q.execute();
        FAIL() << "21 characters went into varchar(20)";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), codes::arithmetic);
    }
    EXPECT_THROW(q.set("nosuch", 1), DbError);
    q.setSql(QStringLiteral("select count(*) from T where S is null"));
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 1);
}

TEST(QueryDb, TransactionsAreIndependentAndRetainingKeepsThemOpen)
{
    ScratchDb s;
    Transaction w(s.db), r(s.db);
    Query ins(s.db, w);
    ins.setSql(QStringLiteral("insert into T (ID) values (:id)"));
    ins.set("id", 1);
    ins.execute();
    Query cnt(s.db, r);
    cnt.setSql(QStringLiteral("select count(*) from T"));
    cnt.open();
    EXPECT_EQ(cnt.field(0).asInt(), 0);   // read committed: not yet visible
    w.commitRetaining();
    EXPECT_TRUE(w.inTransaction());
    cnt.open();
    EXPECT_EQ(cnt.field(0).asInt(), 1);
    ins.set("id", 2);
    ins.execute();
    w.rollbackRetaining();
    EXPECT_TRUE(w.inTransaction());
    cnt.open();
    EXPECT_EQ(cnt.field(0).asInt(), 1);
}

TEST(QueryDb, LockConflictUnderNowaitFailsAtOnce)
{
    ScratchDb s;
    Query seed(s.db, s.tr);
    seed.setSql(QStringLiteral("insert into T (ID, S) values (1, 'a')"));
    seed.execute();
    s.tr.commit();

    Transaction a(s.db), b(s.db);
    Query qa(s.db, a), qb(s.db, b);
    qa.setSql(QStringLiteral("update T set S = 'x' where ID = 1"));
    qa.execute();
    qb.setSql(QStringLiteral("update T set S = 'y' where ID = 1"));
    try {
        qb.execute();
        FAIL() << "expected a lock conflict";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), codes::deadlock) << e.serverText().toStdString();
    }
}

TEST(QueryDb, ForceCloseKeepsTransactionAndQueryObjectsUsable)
{
    ScratchDb s;
    Transaction tr(s.db);
    Query q(s.db, tr);
    q.setSql(QStringLiteral("insert into T (ID) values (:id)"));
    q.set("id", 1);
    q.execute();
    tr.commit();
    q.setSql(QStringLiteral("select count(*) from T"));
    q.open();
    s.db.forceClose();
    EXPECT_FALSE(tr.inTransaction());
    s.db.open();
    q.open();   // the same objects work on the new attachment
    EXPECT_EQ(q.field(0).asInt(), 1);

    // reopen on another file keeps them too
    QTemporaryDir other;
    const QString p2 = other.filePath(QStringLiteral("b.fdb"));
    QFile::copy(s.path, p2);
    s.db.reopen(p2);
    q.setSql(QStringLiteral("insert into T (ID) values (2)"));
    q.execute();
    tr.commit();
    s.db.reopen(s.path);
    q.setSql(QStringLiteral("select count(*) from T"));
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 1);
}

TEST(QueryDb, GeneratorsAre64BitAndNamesAreChecked)
{
    ScratchDb s;
    EXPECT_EQ(generatorValue(s.db, s.tr, QStringLiteral("G_T")), 1);
    EXPECT_EQ(generatorValue(s.db, s.tr, QStringLiteral("G_T"), 0), 1);
    EXPECT_EQ(generatorValue(s.db, s.tr, QStringLiteral("G_T"), qint64(1) << 35), (qint64(1) << 35) + 1);
    EXPECT_THROW(generatorValue(s.db, s.tr, QStringLiteral("G_T) from T; --")), DbError);
}

TEST(QueryDb, StepsApplyOnceAndRefuseAnEditedStep)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    EXPECT_TRUE(applySteps(t.db, QStringLiteral("users")).empty());
    t.exec(QStringLiteral("update KORVANE_STRUCTURA set SUMA_CONTROL = 'x' where PASUL starting with '0010'"));
    try {
        applySteps(t.db, QStringLiteral("users"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("modificat")));
    }
}
