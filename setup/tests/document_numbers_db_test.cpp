// Numbering with several connections: no number is ever given twice, and a
// number marked for a save that then fails stays a hole.

#include "setup/document_numbers.h"
#include "setup/document_series.h"

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/working_context.h"
#include "shell/testing/scripted_messages.h"

#include <QSet>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Each test starts with a fresh company database and two ranges: FCT 001 to 100 for the whole
// company, and CH 1 to 3 of type 2 for user 7. The tests first propose a number, which reserves
// nothing, and then take it, which marks its row in SERIIGENERATENEW. A company number stays
// marked whatever becomes of the document, while a user's number shares the fate of the document's
// transaction.
class DocumentNumbersDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        companyRange = range(QStringLiteral("FCT"), QStringLiteral("001"), QStringLiteral("100"), true, 0);
        userRange = range(QStringLiteral("CH"), QStringLiteral("1"), QStringLiteral("3"), false, 7, 2);
    }

    // Saves a range and returns its id. saveSeriesRange leaves the commit to its caller, so
    // without the one below the range would not be there for other connections.
    int range(const QString& seria, const QString& dela, const QString& pinala, bool companyWide, int idUser, int tip = 0)
    {
        setup::SeriesRange r;
        r.seria = seria;
        r.dela = dela;
        r.pinala = pinala;
        r.tip = tip;
        r.plajaLaNivelDeFirma = companyWide;
        r.idUtilizator = idUser;
        r.utilizator = idUser ? QStringLiteral("Ana Ionescu") : QString();
        platform::db::Transaction rTr(t.db), wTr(t.db);
        const auto res = setup::saveSeriesRange(t.db, rTr, wTr, mesaje, ctx, r);
        wTr.commit();
        EXPECT_TRUE(res.saved) << mesaje.lastText().toStdString();
        return res.idSerie;
    }

    setup::DocumentNumber take(platform::db::Database& db, const setup::DocumentNumber& proposed)
    {
        platform::db::Transaction doc(db);
        const setup::DocumentNumber n = setup::takeNumber(db, doc, proposed, {5, QStringLiteral("Alfa SRL"), QStringLiteral("Ion Pop")});
        // A company number can be marked without any work in the document's own transaction, so
        // the commit is made just when one has been started.
        if (doc.inTransaction())
            doc.commit();
        return n;
    }

    setup::DocumentNumber proposed(int idSerie)
    {
        platform::db::Transaction tr(t.db);
        // Dereferenced without a check, so the range must still have a free number.
        return *setup::proposeNumber(t.db, tr, idSerie);
    }

    platform::testing::TestDb t{QStringLiteral("company")};
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
    int companyRange = 0, userRange = 0;
};

TEST_F(DocumentNumbersDb, ANumberShownAtOpeningIsReplacedByTheFirstFreeOneAtSave)
{
    // Kept as the document's opening view, while another connection is about to propose and take
    // the same 001.
    const setup::DocumentNumber shown = proposed(companyRange);
    EXPECT_EQ(shown.serie + shown.numar, u"FCT001");

    platform::db::Database other(t.path);
    other.open();
    EXPECT_EQ(take(other, proposed(companyRange)).numar, u"001");
    // the first document saves after the other one took 001
    const setup::DocumentNumber n = take(t.db, shown);
    EXPECT_EQ(n.numar, u"002");
    // The current number of the range follows the number given last, here 2 for 002.
    EXPECT_EQ(t.scalar(QStringLiteral("select NRCURENT from SERIIDOCUMENTENEW where ID = %1").arg(companyRange)), u"2");
    // The marked row also records who took it: partner id 5, the partner's name and the operator,
    // joined after the T of the mark.
    EXPECT_EQ(t.scalar(QStringLiteral("select ISALOCAT || IDPARTENER || PARTENER || OPERATOR from SERIIGENERATENEW "
                                      "where NRSERIE = '002' and ID_SERIE = %1").arg(companyRange)),
              u"T5Alfa SRLIon Pop");
}

TEST_F(DocumentNumbersDb, ANumberAnotherConnectionIsMarkingIsPassedOver)
{
    platform::db::Database other(t.path);
    other.open();
    // The mark is left uncommitted on purpose, so this connection holds the row of 001 while the
    // other one asks for a number.
    platform::db::Transaction marking(other);
    platform::db::Query q(marking);
    q.setSql(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T' where ID_SERIE = :S and NRSERIE = '001'"));
    q.set(QStringLiteral("S"), companyRange);
    q.execute();

    // The held row is skipped at once; the call neither fails nor waits for the other transaction
    // to end.
    EXPECT_EQ(take(t.db, proposed(companyRange)).numar, u"002");
    // The rollback frees 001. It is then proposed again although 002 is already given, since the
    // lowest free number comes first.
    marking.rollback();
    // 001 came back free and is the next one given
    EXPECT_EQ(take(t.db, proposed(companyRange)).numar, u"001");
}

TEST_F(DocumentNumbersDb, AFailedSaveLeavesAHoleAndAnExhaustedRangeIsRefused)
{
    const int small = range(QStringLiteral("AV"), QStringLiteral("1"), QStringLiteral("2"), true, 0, 1);
    {
        // The transaction goes out of scope without a commit, which plays the part of a document
        // that could not be saved.
        platform::db::Transaction doc(t.db);
        setup::takeNumber(t.db, doc, proposed(small), {});
        // the document's own writes fail: nothing of them stays, the number stays taken
    }
    // Number 1 is not offered again, so the second and last number of the range is given.
    EXPECT_EQ(take(t.db, proposed(small)).numar, u"2");
    platform::db::Transaction doc(t.db);
    // The number is written out by hand because the range has none left to propose. With no later
    // number to move on to, the call throws.
    EXPECT_THROW(setup::takeNumber(t.db, doc, {0, small, QStringLiteral("AV"), QStringLiteral("2"), true}, {}),
                 setup::NumberRefused);
    // Both numbers are marked, including 1, which no saved document carries.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from SERIIGENERATENEW where ID_SERIE = %1 and ISALOCAT = 'T'").arg(small)),
              u"2");
    // the range no longer offers itself to the documents
    platform::db::Transaction tr(t.db);
    // Type 1 had just the exhausted range. Type 0 still lists FCT, so it is the used-up range that
    // is left out and not company ranges in general.
    EXPECT_TRUE(setup::companyRanges(t.db, tr, 1).isEmpty());
    EXPECT_EQ(setup::companyRanges(t.db, tr, 0).size(), 1);
}

TEST_F(DocumentNumbersDb, AUsersNumberIsMarkedWithTheDocumentAndOnlyOnce)
{
    platform::db::Transaction tr(t.db);
    const setup::DocumentNumber mine = *setup::proposeUserNumber(t.db, tr, 7, 2);
    tr.commit();
    EXPECT_EQ(mine.serie + mine.numar, u"CH1");
    // User 8 has no range of this type and gets an empty result, not a number from user 7's range.
    EXPECT_FALSE(setup::proposeUserNumber(t.db, tr, 8, 2));

    platform::db::Transaction doc(t.db);
    setup::takeNumber(t.db, doc, mine, {});
    doc.rollback();   // a per-user number goes back with its document
    EXPECT_EQ(take(t.db, mine).numar, u"1");
    platform::db::Transaction again(t.db);
    // Numbers 2 and 3 are still free, yet the call throws instead of moving on. This differs from
    // a company range, where a number already taken is replaced by the next free one.
    EXPECT_THROW(setup::takeNumber(t.db, again, mine, {}), setup::NumberRefused);
}

TEST_F(DocumentNumbersDb, TwoConnectionsTakingAtOnceNeverGetTheSameNumber)
{
    // Each worker writes to its own list and opens its own connection, so the threads share
    // nothing but the database file and need no lock.
    QList<QString> taken[2];
    std::thread workers[2];
    for (int w = 0; w < 2; ++w)
        workers[w] = std::thread([&, w] {
            platform::db::Database db(t.path);
            db.open();
            for (int i = 0; i < 40; ++i) {
                platform::db::Transaction doc(db);
                // No number is passed in, so the first free one is taken. The document's
                // transaction is not committed, and the mark must hold all the same.
                taken[w] << setup::takeNumber(db, doc, {0, companyRange, {}, {}, true}, {}).numar;
            }
            db.close();
        });
    // Both threads must have ended before their lists are read.
    for (auto& w : workers)
        w.join();
    QSet<QString> all;
    for (const auto& list : taken)
        for (const QString& n : list)
            all.insert(n);
    // Two workers with 40 numbers each give 80, and a number given twice would shrink the set. The
    // range of 100 leaves room; a refusal thrown inside a worker would end the whole process.
    EXPECT_EQ(all.size(), 80);
    // The table agrees with the lists: 80 marks, so no number was marked without being handed out.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from SERIIGENERATENEW where ID_SERIE = %1 and ISALOCAT = 'T'")
                           .arg(companyRange)),
              u"80");
}

} // namespace
