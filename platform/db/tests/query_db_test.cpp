/*
 * Tests Query, Transaction, generators and structure steps against a real Firebird database. Most
 * tests make their own scratch database with a table T, so they do not depend on each other's
 * rows. They cover how values survive a write and a read, how names are matched, what errors are
 * raised, and how objects behave across transactions and reconnects.
 */
#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/db/tests/scratch_db.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

using namespace platform::db;
using platform::db::test::ScratchDb;

TEST(QueryDb, RoundTripsEveryColumnKind)
{
    ScratchDb s;
    Query q(s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S, C, N, D, DT, TM, TS, B, TX, BIG) values "
                            "(:id, :s, :c, :n, :d, :dt, :tm, :ts, :b, :tx, :big)"));
    // The length is given because the first byte is zero and would end the text. The literal is
    // split so that "abc", being hex digits, is not read as part of the \xff escape.
    const QByteArray bytes("\x00\x01\xff" "abc", 6);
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
    // PARENT was not named in the insert, so it stays null.
    EXPECT_TRUE(q.field("parent").isNull());
    EXPECT_THROW(q.field("missing"), DbError);
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
}

TEST(QueryDb, RepeatedNamesAndFirstOfDuplicateColumns)
{
    ScratchDb s;
    Query q(s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S, C) values (:v, :t, :t)"));
    // One set fills both places of :t, and "V" reaches :v, since case does not matter.
    q.set("V", 7).set("t", "abc");
    q.execute();
    q.setSql(QStringLiteral("select S as X, C as x from T where ID = :v or ID = :v + 100"));
    q.set("v", 7);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("x").asString(), QStringLiteral("abc"));
    // S and C hold the same text, so the value alone cannot tell them apart; index 0 shows that
    // the first of two equal names is found.
    EXPECT_EQ(q.columnIndex("X"), 0);
}

TEST(QueryDb, BlobsKeepEveryByteAcrossSegments)
{
    ScratchDb s;
    // 102407 bytes are three segments of 32768 and 4103 bytes more, so the last one is partly
    // filled. The pattern runs through the 256 byte values, zero among them.
    QByteArray big(100 * 1024 + 7, Qt::Uninitialized);   // more than three 32 KiB segments
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 % 256);
    Query q(s.tr);
    q.setSql(QStringLiteral("insert into T (ID, B) values (:id, :b)"));
    q.set("id", 1).setBlob("b", big);
    q.execute();
    // An empty blob must read back as empty bytes. The statement is run again with new values and
    // no new setSql.
    q.set("id", 2).setBlob("b", QByteArray());
    q.execute();
    q.setSql(QStringLiteral("select B from T order by ID"));
    q.open();
    EXPECT_EQ(q.field("b").asBytes(), big);
    q.next();
    EXPECT_TRUE(q.field("b").asBytes().isEmpty());
}

// A name's text decides, never where it is stored: a buffer reused for
// another name must reach the other parameter or column.
TEST(QueryDb, NamesAreMatchedByTheirText)
{
    ScratchDb s;
    char16_t name[] = u"X";
    // fromRawData does not copy, so the strings made here share one address while their text
    // changes from X to Y. A lookup that remembered addresses would put 99 into the wrong
    // parameter.
    const auto raw = [&] { return QString::fromRawData(reinterpret_cast<const QChar*>(name), 1); };
    Query q(s.tr);
    q.setSql(QStringLiteral("insert into T (ID, BIG, S) values (:x, :y, :s)"));
    q.set(raw(), 5);
    name[0] = u'Y';
    q.set(raw(), 99);
    q.set(QLatin1String("S"), "text");
    q.execute();

    q.setSql(QStringLiteral("select ID as X, BIG as Y, S as \"Șir\" from T"));
    q.open();
    ASSERT_FALSE(q.eof());
    name[0] = u'X';
    EXPECT_EQ(q.field(raw()).asInt(), 5);
    name[0] = u'Y';
    EXPECT_EQ(q.field(raw()).asInt(), 99);
    // any spelling and string type, diacritics folded too
    for (const Field& f : {q.field("y"), q.field(u"Y"), q.field(QLatin1String("y")), q.field(QStringLiteral("y"))})
        EXPECT_EQ(f.asInt(), 99);
    EXPECT_EQ(q.field("șIR").asString(), QStringLiteral("text"));
    // columnIndex reports an unknown name as -1, where field throws.
    EXPECT_EQ(q.columnIndex("Z"), -1);
}

TEST(QueryDb, RawTextKeepsPsqlVariables)
{
    ScratchDb s;
    Query q(s.tr);
    // Here :v is a variable of the block, not a parameter. Through setSql it would become a
    // question mark; raw, the block computes 41 + 1.
    q.setRawSql(QStringLiteral("execute block returns (R integer) as declare variable v integer = 41; "
                               "begin r = :v + 1; suspend; end"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("r").asInt(), 42);
    EXPECT_TRUE(q.paramNames().empty());
}

TEST(QueryDb, UnsetParametersAreNullAndTooLongTextIsRefused)
{
    ScratchDb s;
    Query q(s.tr);
    q.setSql(QStringLiteral("insert into T (ID, S) values (:id, :s)"));
    q.set("id", 1);
    // :s was not set, so this row gets a null S, which the count at the end looks for.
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
    // The refused insert left no row, and the first one is still there in the same transaction.
    EXPECT_EQ(q.field(0).asInt(), 1);
}

TEST(QueryDb, TransactionsAreIndependentAndRetainingKeepsThemOpen)
{
    ScratchDb s;
    // w writes and r reads, each in its own transaction on one connection, so r shows what w has
    // made visible.
    Transaction w(s.db), r(s.db);
    Query ins(w);
    ins.setSql(QStringLiteral("insert into T (ID) values (:id)"));
    ins.set("id", 1);
    ins.execute();
    Query cnt(r);
    cnt.setSql(QStringLiteral("select count(*) from T"));
    cnt.open();
    EXPECT_EQ(cnt.field(0).asInt(), 0);   // read committed: not yet visible
    w.commitRetaining();
    EXPECT_TRUE(w.inTransaction());
    // Opening again runs the select anew, and read committed lets the same transaction see the row
    // committed meanwhile.
    cnt.open();
    EXPECT_EQ(cnt.field(0).asInt(), 1);
    ins.set("id", 2);
    ins.execute();
    w.rollbackRetaining();
    EXPECT_TRUE(w.inTransaction());
    cnt.open();
    // The rollback undoes row 2 alone, as row 1 was committed by commitRetaining.
    EXPECT_EQ(cnt.field(0).asInt(), 1);
}

TEST(QueryDb, LockConflictUnderNowaitFailsAtOnce)
{
    ScratchDb s;
    Query seed(s.tr);
    seed.setSql(QStringLiteral("insert into T (ID, S) values (1, 'a')"));
    seed.execute();
    // Committed so that both transactions below see the row and compete for it.
    s.tr.commit();

    Transaction a(s.db), b(s.db);
    Query qa(a), qb(b);
    qa.setSql(QStringLiteral("update T set S = 'x' where ID = 1"));
    qa.execute();
    qb.setSql(QStringLiteral("update T set S = 'y' where ID = 1"));
    try {
        // The first update is still uncommitted. With a waiting transaction this call would hang,
        // since the one holding the row runs in this same thread and cannot end.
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
    Query q(tr);
    q.setSql(QStringLiteral("insert into T (ID) values (:id)"));
    q.set("id", 1);
    q.execute();
    // Committed before the connection is dropped, so the row is there to count afterwards.
    tr.commit();
    q.setSql(QStringLiteral("select count(*) from T"));
    q.open();
    // Closes the connection under a query that is still open.
    s.db.forceClose();
    EXPECT_FALSE(tr.inTransaction());
    s.db.open();
    // No setSql is needed: the query keeps its text across the reconnect.
    q.open();   // the same objects work on the new attachment
    EXPECT_EQ(q.field(0).asInt(), 1);

    // reopen on another file keeps them too
    QTemporaryDir other;
    const QString p2 = other.filePath(QStringLiteral("b.fdb"));
    // The copy starts with the committed row 1. Row 2 is then inserted into the copy, so a count
    // of 1 back on the first file proves that the insert went to the other one.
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
    // A step of 0 reads the value without advancing it. The next call adds 2^35 to 1, a result
    // that does not fit in 32 bits.
    EXPECT_EQ(generatorValue(s.db, s.tr, QStringLiteral("G_T"), 0), 1);
    EXPECT_EQ(generatorValue(s.db, s.tr, QStringLiteral("G_T"), qint64(1) << 35), (qint64(1) << 35) + 1);
    // A name that is not a plain identifier must be refused, not passed to the server as SQL.
    EXPECT_THROW(generatorValue(s.db, s.tr, QStringLiteral("G_T) from T; --")), DbError);
}

TEST(QueryDb, StepsApplyOnceAndRefuseAnEditedStep)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    // The test database already has the steps of "users", so a second run applies nothing.
    EXPECT_TRUE(applySteps(t.db, QStringLiteral("users")).empty());
    // Changing the stored checksum has the same effect as editing the script: the two no longer
    // match.
    t.exec(QStringLiteral("update KORVANE_STRUCTURA set SUMA_CONTROL = 'x' where PASUL starting with '0010'"));
    try {
        applySteps(t.db, QStringLiteral("users"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("modificat")));
    }
}
