/*
 * Checks the rows a company database starts with: the VAT journals and their fixed ids, the
 * delivery and purchase VAT codes that point to those journals, and the ALTTIP flags in the
 * monthly charts. The first test queries a plain company database directly, while the second goes
 * through the chart fixture to read the same account in each chart.
 */
#include "chart_fixture.h"


namespace {

// Returns the first field of every row as text, in the order the query gives them.
QStringList column(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(sql);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

TEST(SetupBaseRowsDb, TheVatJournalsHaveTheIdsTheJournalRebuildReadsAndEveryCodeFindsItsJournals)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    const QStringList ids = column(t.db, QStringLiteral("select IDJURNAL from NOMJURNALE"));
    for (int id : {0, 4, 6, 9, 12, 13, 15, 16, 17, 18, 21, 22, 48, 49, 50, 51})
        EXPECT_TRUE(ids.contains(QString::number(id))) << id;
    // The coalesce tells a null ISACTIV, read as -1, from a stored 0. Journal 0 must exist with no
    // flag at all.
    EXPECT_EQ(t.scalar(QStringLiteral("select coalesce(ISACTIV, -1) from NOMJURNALE where IDJURNAL = 0")), u"-1");

    for (const QString table : {QStringLiteral("TVALIVRARI"), QStringLiteral("TVAACHIZITII")}) {
        SCOPED_TRACE(table.toStdString());
        // Without a minimum row count, the check below would also pass on an empty table.
        EXPECT_GT(t.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 30);
        // Counts the bad codes: those with a zero journal id, or whose two journals are not both
        // present and active. A null id is counted too, because the subquery then finds no row.
        EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from %1 v where v.IDBAZA = 0 or v.IDTVA = 0 or not exists "
                                          "(select 1 from NOMJURNALE a join NOMJURNALE b on b.IDJURNAL = v.IDTVA "
                                          "where a.IDJURNAL = v.IDBAZA and a.ISACTIV = 1 and b.ISACTIV = 1)")
                               .arg(table)),
                  u"0");
    }
    // The parts are concatenated, so a null in any of these columns would make the whole result
    // null and fail the comparison.
    EXPECT_EQ(t.scalar(QStringLiteral("select CODSAF || '/' || CODEFACTURA || '/' || COTATVA || '/' || IDBAZA || '/' || IDTVA "
                                      "from TVALIVRARI where CODTAXA = 'L9'")),
              u"310309/S/19.00/4/5");
    EXPECT_EQ(t.scalar(QStringLiteral("select TAXCODE || '/' || TAXCODEDED50 || '/' || TAXCODENEDED100 || '/' || TAXCODEPR "
                                      "from TVAACHIZITII where CODTAXA = 'A26'")),
              u"301101/341101/351101/361101");
}

class SetupBaseRowsMonthsDb : public setup::test::ChartFixture {};

TEST_F(SetupBaseRowsMonthsDb, AnExistingCompanysMonthsTakeTheMastersFlags)
{
    // Three charts are expected, each with the same value. An empty QString equals a null one, so
    // for 5121 the test does not tell an empty flag from a null one.
    EXPECT_EQ(inEveryChart(QStringLiteral("ALTTIP"), QStringLiteral("401")), QStringList(3, QStringLiteral("12")));
    EXPECT_EQ(inEveryChart(QStringLiteral("ALTTIP"), QStringLiteral("5121")), QStringList(3, QString()));
}

} // namespace
