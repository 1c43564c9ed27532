/*
 * Checks how a range of document numbers is saved, refused, deleted and changed. A saved range is
 * one row in SERIIDOCUMENTENEW plus one row per number in SERIIGENERATENEW, tied to it by
 * ID_SERIE. The tests build a range with rangeOf, pass it to save, which commits, and read the
 * generated rows back with numbers or plain SQL. Refusals are checked through the recorded
 * messages and through the row count staying the same.
 */
#include "setup/document_series.h"

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/working_context.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// A company-wide range that passes the user check without a user. The bounds stay text, because
// the zeros typed in front decide the width of the numbers.
setup::SeriesRange rangeOf(const QString& seria, const QString& dela, const QString& pinala, int tip = 0)
{
    setup::SeriesRange r;
    r.seria = seria;
    r.dela = dela;
    r.pinala = pinala;
    r.tip = tip;
    r.plajaLaNivelDeFirma = true;
    return r;
}

class DocumentSeriesDb : public ::testing::Test {
protected:
    // Runs one save in its own pair of transactions. A refused range may leave nothing started, so
    // the commit depends on an open transaction.
    setup::SeriesSaveResult save(const setup::SeriesRange& r)
    {
        platform::db::Transaction rTr(t.db), wTr(t.db);
        const auto res = setup::saveSeriesRange(t.db, rTr, wTr, mesaje, ctx, r);
        if (wTr.inTransaction())
            wTr.commit();
        return res;
    }
    // The numbers are joined in the order of their ids, so the text shows the order in which they
    // were generated and not a sorted one.
    QString numbers(int idSerie)
    {
        return t.scalar(QStringLiteral("select list(NRSERIE, ',') from (select NRSERIE from SERIIGENERATENEW "
                                       "where ID_SERIE = %1 order by ID)").arg(idSerie));
    }

    platform::testing::TestDb t{QStringLiteral("company")};
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

TEST_F(DocumentSeriesDb, NumbersAreGeneratedInOrderPaddedToTheTypedFirstNumber)
{
    // Equal bounds are valid and give a single number.
    const auto one = save(rangeOf(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")));
    ASSERT_TRUE(one.saved);
    EXPECT_EQ(numbers(one.idSerie), u"1");
    const auto padded = save(rangeOf(QStringLiteral("B"), QStringLiteral("007"), QStringLiteral("012")));
    // The first number is three characters wide, so 8 becomes 008 and 12 becomes 012.
    EXPECT_EQ(numbers(padded.idSerie), u"007,008,009,010,011,012");
    // The first number is kept both as the value 7 and as the typed text 007. Between the two
    // slashes stands an empty responsible person; a null would show as the word null.
    EXPECT_EQ(t.scalar(QStringLiteral("select NRDELA || '/' || DELA || '/' || NRCURENT || '/' || IDUSER || '/' || "
                                      "coalesce(RESPONSABIL, 'null') || '/' || ARHIVAT || '/' || NRDELA394 || '/' || TIPDOCUMENT "
                                      "from SERIIDOCUMENTENEW where ID = %1").arg(padded.idSerie)),
              u"7/007/7/0//0/7/Factura");
    const auto growing = save(rangeOf(QStringLiteral("C"), QStringLiteral("98"), QStringLiteral("102")));
    // The width of the first number is a minimum and not a limit: 98 has two digits, and from 100
    // on the numbers grow to three.
    EXPECT_EQ(numbers(growing.idSerie), u"98,99,100,101,102");
}

TEST_F(DocumentSeriesDb, RefusalsAndOverlapsAreToldAndWriteNothing)
{
    // The one range allowed to stay. The two overlap cases below are measured against its 50 to
    // 100, and the row count against its single row.
    ASSERT_TRUE(save(rangeOf(QStringLiteral("FCT"), QStringLiteral("50"), QStringLiteral("100"))).saved);
    setup::SeriesRange noUser = rangeOf(QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("2"));
    // Not company-wide and with no user given, so the range has no owner.
    noUser.plajaLaNivelDeFirma = false;
    // Each entry pairs a range with the exact message. The second has both a blank prefix and no
    // type, and fixes the order of the checks: the prefix is reported first. The last two cover
    // both kinds of overlap: 90 to 120 starts inside 50 to 100, while 001 to 200 encloses it, so
    // there the existing start 50 is named within the new bounds.
    const std::pair<setup::SeriesRange, const char*> refused[] = {
        {rangeOf(QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("2")), "Introduceti seria"},
        {rangeOf(QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("2"), -1), "Introduceti seria"},
        {rangeOf(QStringLiteral("X"), QString(), QStringLiteral("2")), "Introduceti primul numar!"},
        {rangeOf(QStringLiteral("X"), QStringLiteral("1"), QString()), "Introduceti ultimul numar!"},
        {rangeOf(QStringLiteral("X"), QStringLiteral("5"), QStringLiteral("4")),
         "Ultimul numar este mai mic decit primul numar.Corectati eroarea."},
        {noUser, "Selectati utilizatorul pentru care se aloca seriile!"},
        {rangeOf(QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("2"), -1),
         "Selectati tipul documentului pentru care se aloca seriile!"},
        {rangeOf(QStringLiteral("FCT"), QStringLiteral("90"), QStringLiteral("120")), "Seria se afla in intervalul 50:100"},
        {rangeOf(QStringLiteral("FCT"), QStringLiteral("001"), QStringLiteral("200")), "Seria 50 exista in intervalul 001:200"},
    };
    for (const auto& [r, text] : refused) {
        // Cleared for each case, so a size of 1 below means that this save gave exactly one
        // message and stopped at the first fault found.
        mesaje.log.clear();
        EXPECT_FALSE(save(r).saved) << text;
        ASSERT_EQ(mesaje.log.size(), 1u) << text;
        EXPECT_EQ(mesaje.last().titlu, u"Alocare serii");
        EXPECT_EQ(mesaje.last().text, QString::fromUtf8(text));
    }
    // Just the range saved at the start is there; none of the refused ones left a row.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from SERIIDOCUMENTENEW")), u"1");

    // another prefix, or another type, never overlaps; a consumption voucher needs no prefix
    EXPECT_TRUE(save(rangeOf(QStringLiteral("FX"), QStringLiteral("60"), QStringLiteral("70"))).saved);
    // 60 to 70 lies inside the saved 50 to 100 with the same prefix, and passes because the type
    // is 1 instead of 0.
    EXPECT_TRUE(save(rangeOf(QStringLiteral("FCT"), QStringLiteral("60"), QStringLiteral("70"), 1)).saved);
    EXPECT_TRUE(save(rangeOf(QString(), QStringLiteral("1"), QStringLiteral("5"), 4)).saved);
}

TEST_F(DocumentSeriesDb, ARangeWithAnAllocatedNumberIsKeptAndCompanyWideLeavesAllocatedOwners)
{
    setup::SeriesRange own = rangeOf(QStringLiteral("CH"), QStringLiteral("1"), QStringLiteral("3"), 2);
    own.plajaLaNivelDeFirma = false;
    own.idUtilizator = 7;
    own.utilizator = QStringLiteral("Ana Ionescu");
    const int id = save(own).idSerie;
    const int free = save(rangeOf(QStringLiteral("Z"), QStringLiteral("1"), QStringLiteral("3"))).idSerie;
    // Marks number 1 directly in the table, as if a document had used it, which is what blocks the
    // deletion.
    t.exec(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T' where ID_SERIE = %1 and NRSERIE = '1'").arg(id));

    platform::db::Transaction rTr(t.db), wTr(t.db);
    // A yes is queued even for the refused deletion, so the refusal comes from the allocated
    // number and not from an unanswered question.
    mesaje.answer(true);
    EXPECT_FALSE(setup::deleteSeriesRange(t.db, rTr, wTr, mesaje, id));
    EXPECT_EQ(mesaje.last().text,
              u"Plaja de serii nu se poate sterge deoarece este sunt generate documente cu acele serii !!!");
    // Drops whatever the refused call left unused, so exactly one answer waits for the next
    // deletion.
    mesaje.answers.clear();
    mesaje.answer(true);
    EXPECT_TRUE(setup::deleteSeriesRange(t.db, rTr, wTr, mesaje, free));
    EXPECT_EQ(mesaje.last().text, u"Sigur sterg inregistrarea din baza de date?");
    wTr.commit();
    // The generated numbers go together with their range.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from SERIIGENERATENEW where ID_SERIE = %1").arg(free)), u"0");

    // Turns user 7's range into a company-wide one. Numbers not yet allocated lose their owner,
    // while number 1 keeps the user it was given to.
    ASSERT_TRUE(setup::applyToRanges(t.db, wTr, mesaje, {id}, setup::RangeAction::CompanyWide));
    ASSERT_TRUE(setup::applyToRanges(t.db, wTr, mesaje, {id}, setup::RangeAction::SetCurrent, 2));
    wTr.commit();
    // The user id is 0, the responsible person is null and so shown as a dash, and the current
    // number is the 2 passed to SetCurrent.
    EXPECT_EQ(t.scalar(QStringLiteral("select IDUSER || coalesce(RESPONSABIL, '-') || NRCURENT from SERIIDOCUMENTENEW "
                                      "where ID = %1").arg(id)),
              u"0-2");
    // Reads as number, user id and user name: number 1 still belongs to user 7, and 2 and 3 have
    // no owner.
    EXPECT_EQ(t.scalar(QStringLiteral("select list(NRSERIE || ':' || IDUSER || ':' || coalesce(UTILIZATOR, '-')) from "
                                      "(select * from SERIIGENERATENEW where ID_SERIE = %1 order by ID)").arg(id)),
              u"1:7:Ana Ionescu,2:0:-,3:0:-");
}

} // namespace
