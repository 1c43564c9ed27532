/*
 * Runs the error texts, the two families of transaction routines, the write pattern and the
 * generator helpers against a users database that each test creates for itself. The tests provoke
 * failures with plain SQL, then compare the message built from the caught error or count the rows
 * left behind. The counts do not go through the transaction under test, so they show what was
 * committed.
 */
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/testing/scripted_messages.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// A users database: it has unique keys, foreign keys and NOT NULL columns.
struct UsersDb : platform::testing::TestDb {
    UsersDb() : platform::testing::TestDb(QStringLiteral("users")) {}

    void run(platform::db::Transaction& t, const QString& sql)
    {
        platform::db::Query q(t);
        q.setSql(sql);
        q.execute();
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
};

// Runs sql in a transaction of its own and hands back the error it raises, rolled back first so
// that nothing stays locked for the next case. If no error comes, the test is marked failed and an
// error with code 0 lets the caller's loop go on.
platform::db::DbError errorOf(UsersDb& u, const QString& sql)
{
    platform::db::Transaction t(u.db);
    try {
        u.run(t, sql);
    } catch (const platform::db::DbError& e) {
        t.rollback();
        return e;
    }
    ADD_FAILURE() << "no error for " << sql.toStdString();
    return platform::db::DbError(0, {});
}

} // namespace

TEST(ErrorTextsDb, BothFamiliesOnRealServerErrors)
{
    UsersDb u;
    // Both families start from the same error: family 1 puts its text straight before the
    // server's, family 2 adds a line announcing the original message. The spaces and \r belong to
    // the expected text and are compared exactly.
    struct Case {
        QString sql;
        long code;
        QString bd;       // family 1 prefix
        QString server;   // family 2 prefix
    };
    const std::vector<Case> cases = {
        {QStringLiteral("insert into ROLURI (ID, IDPARENT, DENUMIRE) values (1, -1, 'dublu')"), 335544665,
         QStringLiteral("Inregistrare existenta!\rArticolul violeaza cheia primara sau unica a tabelei. "),
         QStringLiteral("Inregistrare existenta!\rArticolul violeaza cheia primara sau unica a tabelei.\r"
                        "Mesaj original returnat de server:\r")},
        {QStringLiteral("insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (999, 1)"), 335544466,
         QStringLiteral("Campul din tabela curenta este referit si in alte tabele si nu poate fi sters!\r"
                        "Eroare tip - Foreign Key. "),
         QStringLiteral("Campul din tabela curenta este referit si in alte tabele si nu poate fi sters!\r"
                        "Eroare tip - Foreign Key.\rMesaj original returnat de server:\r")},
        {QStringLiteral("insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (0, null)"), 335544347,
         QStringLiteral("Camp de date obligatoriu!\rIntroduceti valoarea si continuati. "),
         QStringLiteral("Camp de date obligatoriu!\rIntroduceti valoarea si continuati.\r"
                        "Mesaj original returnat de server:\r")},
        {QStringLiteral("selec * from ROLURI"), 335544569, QStringLiteral("Eroare de sintaxa SQL! \r"),
         QStringLiteral("Eroare de sintaxa SQL!\rMesaj original returnat de server:\r")},
    };
    for (const auto& c : cases) {
        const platform::db::DbError e = errorOf(u, c.sql);
        EXPECT_EQ(e.code(), c.code) << c.sql.toStdString();
        EXPECT_EQ(MesajEroareBD(e), c.bd + e.serverText()) << c.sql.toStdString();
        EXPECT_EQ(MesajEroareServer(e), c.server + e.serverText()) << c.sql.toStdString();
    }
}

TEST(ErrorTextsDb, LockConflictAndUnknownCodes)
{
    UsersDb u;
    // a changes the row and is not committed before b tries, so the row stays locked and b's
    // update fails.
    platform::db::Transaction a(u.db), b(u.db);
    u.run(a, QStringLiteral("update ROLURI set DESCRIERE = 'a' where ID = 1"));
    const platform::db::DbError e = [&] {
        try {
            u.run(b, QStringLiteral("update ROLURI set DESCRIERE = 'b' where ID = 1"));
        } catch (const platform::db::DbError& err) {
            return err;
        }
        return platform::db::DbError(0, {});
    }();
    EXPECT_EQ(MesajEroareBD(e),
              QStringLiteral("Eroare SQL - Inregistrare blocata de alt utilizator! ") + e.serverText());

    // For a code with no text of its own, family 1 gives the server's text alone and family 2
    // gives only the number.
    const platform::db::DbError other(335544580, QStringLiteral("table unknown"));
    EXPECT_EQ(MesajEroareBD(other), QStringLiteral("table unknown"));
    EXPECT_EQ(MesajEroareServer(other), QStringLiteral("Eroare Server cod - 335544580"));
    // An exception that is not a DbError carries no code, so both families return its what() text.
    const std::runtime_error plain("conversie esuata");
    EXPECT_EQ(MesajEroareBD(plain), QStringLiteral("conversie esuata"));
    EXPECT_EQ(MesajEroareServer(plain), QStringLiteral("conversie esuata"));
}

TEST(TransactionRoutinesDb, FamilyOne)
{
    UsersDb u;
    platform::db::Transaction w(u.db);
    // Restart commits pending work before starting again
    u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (10, 'p')"));
    RestartTranzactie(w);
    EXPECT_TRUE(w.inTransaction());
    AnuleazaTranzactie(w);
    EXPECT_EQ(u.count(QStringLiteral("select count(*) from PROFILE where ID = 10")), 1);

    // Confirma starts when needed and keeps the transaction open
    platform::db::Transaction c(u.db);
    // c is inactive, so this starts it, and committing with retaining leaves it active for the
    // insert of row 11.
    ConfirmaTranzactie(c);
    EXPECT_TRUE(c.inTransaction());
    u.run(c, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (11, 'p')"));
    AnuleazaTranzactie(c);
    EXPECT_TRUE(c.inTransaction());
    EXPECT_EQ(u.count(QStringLiteral("select count(*) from PROFILE where ID = 11")), 0);

    // Anuleaza on an inactive transaction leaves it inactive
    platform::db::Transaction idle(u.db);
    EXPECT_NO_THROW(AnuleazaTranzactie(idle));
    EXPECT_FALSE(idle.inTransaction());
}

TEST(TransactionRoutinesDb, FamilyTwo)
{
    UsersDb u;
    platform::db::Transaction w(u.db);
    // Row 20 is kept by the early return and committed with retaining; row 21 is still pending
    // when IncepeTranzactie(w, true) rolls it back. Only row 20 is left, hence the count of 1.
    IncepeTranzactie(w, false);
    u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (20, 'p')"));
    IncepeTranzactie(w, false);   // active and kept: the insert survives
    CommitTranzactie(w, true);
    EXPECT_TRUE(w.inTransaction());
    u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (21, 'p')"));
    IncepeTranzactie(w, true);    // rolled back and started anew
    CommitTranzactie(w, false);
    EXPECT_FALSE(w.inTransaction());
    EXPECT_NO_THROW(CommitTranzactie(w, false));
    EXPECT_NO_THROW(RollbackTranzactie(w, true));
    EXPECT_EQ(u.count(QStringLiteral("select count(*) from PROFILE where ID in (20, 21)")), 1);
}

TEST(WritePatternDb, FailingStatementLeavesNothingAndShowsTheText)
{
    UsersDb u;
    platform::db::Transaction w(u.db);
    ScriptedMessages m;
    // The first insert succeeds and the second repeats ID 30. The rollback must take both, so the
    // count below is 0 and not 1.
    const bool ok = ScrieInBaza(w, m, QStringLiteral("Korvane"), [&] {
        u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (30, 'a')"));
        u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (30, 'b')"));
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(m.log.size(), 1u);
    EXPECT_EQ(m.last().titlu, QStringLiteral("Korvane"));
    EXPECT_TRUE(m.lastText().startsWith(QStringLiteral("Inregistrare existenta!")));
    EXPECT_EQ(u.count(QStringLiteral("select count(*) from PROFILE where ID = 30")), 0);

    // The failed write left w active through its retaining rollback; the family 2 start rolls that
    // back and opens a new transaction, so w can be used again at once.
    EXPECT_TRUE(ScrieInBazaServer(w, m, QString(), [&] {
        u.run(w, QStringLiteral("insert into PROFILE (ID, DENUMIRE) values (31, 'a')"));
    }));
    EXPECT_EQ(u.count(QStringLiteral("select count(*) from PROFILE where ID = 31")), 1);
}

TEST(GeneratorValuesDb, StepsAndThirtyTwoBitLimit)
{
    UsersDb u;
    platform::db::Transaction t(u.db);
    // A step of 0 reads the generator without moving it, and each later call goes on from the last
    // value. If first is 8, the step of -1 gives 7, and a step of 2147483647 - 7 = 2147483640
    // reaches the largest 32-bit int; one more must throw instead of wrapping. first must be at
    // least 1, or the subtraction itself would overflow.
    const int first = ValoareGenerator(QStringLiteral("G_PROFILE"), u.db, t, 1);
    EXPECT_EQ(ValoareGenerator(QStringLiteral("G_PROFILE"), u.db, t, 0), first);
    EXPECT_EQ(UrmatoareaValoareGenerator(QStringLiteral("G_PROFILE"), u.db, t, -1), first - 1);
    const int top = ValoareGenerator(QStringLiteral("G_PROFILE"), u.db, t, 2147483647 - (first - 1));
    EXPECT_EQ(top, 2147483647);
    EXPECT_THROW(ValoareGenerator(QStringLiteral("G_PROFILE"), u.db, t, 1), platform::db::DbError);
}
