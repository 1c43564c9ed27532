// Justification of a stored reception against purchase-need lines on a real
// company database: the spread of each lot, the unjustified rest, the lot's
// need attributes, a second run replacing the first, validation and the
// listing's groups.

#include "receptions/reception_justification.h"
#include "receptions/tests/reception_fixture.h"

namespace receptions::test {
namespace {

// Checks how received lots are matched with purchase-need lines, first as plain arithmetic and
// then on a database. The fixture further down saves one reception and a set of need lines;
// justify() then runs the writes in order: remove old rows, spread the lots, mark the document.
// Validation, the listing and the single-lot run start from the rows it leaves. The document id
// kept by the fixture ties all the queries together.
TEST(ReceptionJustification, LotIsSpreadOverLinesInOrderAndTheRestStaysUncovered)
{
    const auto lines = [](std::initializer_list<double> r) {
        QList<NeedLine> l;
        // Only the remaining quantity matters to the spread, so the other fields stay at their
        // defaults.
        for (double x : r)
            l.append(NeedLine{.ramas = x});
        return l;
    };
    struct Case {
        double quantity;
        QList<NeedLine> lines;
        QList<double> shares;
        bool uncovered;
        double rest;
    };
    // A lot of 10 over lines with 4 and 8 left takes 4 and then 10 - 4 = 6. Over a single line of
    // 3 it leaves 7 uncovered. A lot of 5 that the first line covers fully produces no share for
    // the second, not even one of 0.
    const Case cases[] = {{10, lines({4, 8}), {4, 6}, false, 0},
                          {10, lines({3}), {3}, true, 7},
                          {2.5, {}, {}, true, 2.5},
                          {5, lines({5, 2}), {5}, false, 0},
                          {5, lines({1, 1}), {1, 1}, true, 3}};
    for (const Case& c : cases) {
        const LotDistribution d = distributeLot(c.quantity, c.lines);
        // Only the quantities are compared, in the order the shares were made.
        QList<double> got;
        for (const auto& s : d.shares)
            got << s.second;
        EXPECT_EQ(got, c.shares) << c.quantity;
        EXPECT_EQ(d.uncovered, c.uncovered) << c.quantity;
        EXPECT_DOUBLE_EQ(d.uncoveredQuantity, c.rest) << c.quantity;
    }
}

// A saved reception of 10 SURUB and 6 PIULITA from supplier 5, with need lines that cover the
// first lot fully and the second by half.
class ReceptionJustificationDb : public ReceptionFixture {
public:
    void SetUp() override
    {
        // Opens the copied database, which the statements below need.
        ReceptionFixture::SetUp();
        exec(QStringLiteral("update or insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE) values (7, 'Hala B') matching (IDLUCRARE)"));
        // SURUB from supplier 5: 4 then 8 left (by term); the rest are never offered
        need(1, "SURUB", 5, "'2026-01-20'", 8, 2.0, "'42'");
        need(2, "SURUB", 5, "'2026-01-10'", 4, 2.4, "'  '");
        // Belongs to another supplier; the next two lines have no delivery term and no quantity
        // left. The two large quantities of 50 would show at once in the results if such a line
        // were used.
        need(3, "SURUB", 6, "'2026-01-01'", 50, 1, "null");
        need(4, "SURUB", 5, "null", 50, 1, "null");
        need(5, "SURUB", 5, "'2026-01-02'", 0, 1, "null");
        // 3 of the 6 pieces received, so this lot also gets a row for the uncovered 3.
        need(6, "PIULITA", 5, "'2026-02-01'", 3, 1.5, "'9'");
        Reception r = reception(QStringLiteral("F-200"));
        r.lines = {line(QStringLiteral("SURUB"), 10, 2.5, account371), line(QStringLiteral("PIULITA"), 6, 1, account371)};
        // The answer has to be queued before the save that asks for it.
        yes();
        ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
        // Read after the save, which puts the document id into the header.
        id = r.header.idDocTmp;
    }
    void need(int fis, const char* item, int supplier, const char* term, double qty, double price, const char* order)
    {
        exec(QStringLiteral("insert into APROVIZ (IDINDEXFIS, IDPROD, IDFURN, TERMENLIV, NRCENTRALIZ, NRCOMTERTI, NRFISA, "
                            "CANTAPROV, PRET, SOLICITANT, IDLUCRARE) values (%1, '%2', %3, %4, %5, %6, %7, %8, %9, 'Ana', 7)")
                 .arg(fis).arg(QLatin1String(item)).arg(supplier).arg(QLatin1String(term)).arg(100 + fis)
                 .arg(QLatin1String(order)).arg(200 + fis).arg(qty).arg(price));
    }
    // The three writes of the register's action; gives the justification id.
    int justify()
    {
        const StatusStamp st{QStringLiteral("Ion Pop"), QDateTime(QDate(2026, 12, 9), QTime(10, 0))};
        platform::db::Transaction w(ts.tg.dgest), rd(ts.tg.dgest);
        w.start();
        removeReceptionJustification(w, id);
        // Committed before rd starts, since a transaction does not see the uncommitted work of
        // another.
        w.commit();
        // The generator advances with every call, so a rerun gets a new id.
        const int just = count("select gen_id(ID_JUSTFACTNEW_ID, 1) from RDB$DATABASE");
        w.start();
        rd.start();
        const QList<JustifiedLot> lots = justifyReceptionLots(rd, w, id, just, st);
        w.commit();
        w.start();
        // last() needs a non-empty list; without lots the id passed is 0.
        markJustified(w, lots.isEmpty() ? 0 : lots.last().idDocTmp);
        w.commit();
        return just;
    }
    QString rows()
    {
        return scalar(QStringLiteral("select list(r, ' | ') from (select trim(IDPROD || ' ' || IDINDEXFIS || ' ' || "
                                     "cast(CANTJUST as numeric(9,1)) || '/' || cast(CANTITATE as numeric(9,1)) || ' ' || "
                                     "coalesce(NRCOMANDA, '-') || ' ' || coalesce(NRCENT, '-') || ' ' || OBSERVATII) as r "
                                     "from JUSTFACTNEW where IDDOCTMP = %1 order by IDINTRARE, IDINDEXFIS desc, CANTJUST)")
                          .arg(id));
    }
    int id = 0;
};

TEST_F(ReceptionJustificationDb, JustifiesEveryLotAndRerunReplacesTheRows)
{
    const int first = justify();
    const QString expected = QStringLiteral(
        "SURUB 2 4.0/10.0 - 102 | SURUB 1 6.0/10.0 42 101 | PIULITA 6 3.0/6.0 9 106 | PIULITA 0 0.0/3.0 0 0 Pozitie nejustificata");
    EXPECT_EQ(rows().toStdString(), expected.toStdString());
    // the lot takes the attributes of the last line used
    EXPECT_EQ(scalar(QStringLiteral("select IDINDEXFIS || ' ' || NRFISA || ' ' || NRCOMANDA || ' ' || DENLUCRARE || ' ' || "
                                    "SOLICITANT from INART where IDDOCTMP = %1 and IDPROD = 'SURUB'").arg(id)),
              QStringLiteral("1 201 42 Hala B Ana"));
    EXPECT_EQ(scalar(QStringLiteral("select ISJUST from INDOCTMP where IDDOCTMP = %1").arg(id)), QStringLiteral("T"));

    // the first run's rows go before the second reads what is left to cover
    const int second = justify();
    EXPECT_NE(second, first);
    EXPECT_EQ(rows().toStdString(), expected.toStdString());
    EXPECT_EQ(count(QStringLiteral("select count(distinct IDJUSTIFICARE) || '' from JUSTFACTNEW where IDDOCTMP = %1").arg(id)), 1);
    EXPECT_EQ(count(QStringLiteral("select first 1 IDJUSTIFICARE from JUSTFACTNEW where IDDOCTMP = %1").arg(id)), second);
}

TEST_F(ReceptionJustificationDb, OrderNumberThatIsNoWholeNumberRefusesTheRun)
{
    exec(QStringLiteral("update APROVIZ set NRCOMTERTI = 'C-12' where IDINDEXFIS = 1"));
    EXPECT_THROW(justify(), std::exception);
    // The exception leaves justify() before the commit of the rows and before the document is
    // marked, so neither may show.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JUSTFACTNEW where IDDOCTMP = %1").arg(id)), 0);
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISJUST, '-') from INDOCTMP where IDDOCTMP = %1").arg(id)), QStringLiteral("-"));
}

TEST_F(ReceptionJustificationDb, ValidationStampsTheRowsAndDevalidationKeepsTheValidator)
{
    justify();
    const StatusStamp st{QStringLiteral("Maria Ionescu"), QDateTime(QDate(2026, 12, 10), QTime(11, 30))};
    // Both directions use the same call and stamp; only the flag differs.
    const auto write = [&](bool validated) {
        platform::db::Transaction w(ts.tg.dgest);
        w.start();
        setValidated(w, {id}, validated, st);
        w.commit();
    };
    const QString header = QStringLiteral("select DOCVALIDAT || ' ' || OPERATORVALIDAT || ' ' || DATAOPVALID || ' ' || ORAOPVALID "
                                          "from INDOCTMP where IDDOCTMP = %1").arg(id);
    write(true);
    EXPECT_EQ(scalar(header), QStringLiteral("1 Maria Ionescu 2026-12-10 11:30:00.0000"));
    // Four rows: two for SURUB, two for PIULITA with its uncovered one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JUSTFACTNEW where IDDOCTMP = %1 and OPERATOR = 'Maria Ionescu' "
                                   "and INTOCMIT = 'Maria Ionescu' and DATAOP = '2026-12-10'").arg(id)), 4);
    write(false);
    // Only the flag goes back to 0; the name, date and time of the validation remain.
    EXPECT_EQ(scalar(header), QStringLiteral("0 Maria Ionescu 2026-12-10 11:30:00.0000"));
}

TEST_F(ReceptionJustificationDb, ListingGroupsPerNeedLineWithTheDifferences)
{
    justify();
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    prepareJustificationListing(q, id);
    QStringList got;
    for (q.execute(); !q.eof(); q.next())
        got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(q.field("IDPROD").asString(), QString::number(q.field("CANTJUSTSUM").asDouble()),
                        QString::number(q.field("DIFCANT").asDouble()), QString::number(q.field("VALOAREQ").asDouble()),
                        QString::number(q.field("DIFERENTE").asDouble()), q.field("PARTENER").asString().trimmed(),
                        q.field("OBSERVATII").asString());
    // Sorted as text, so the comparison does not depend on the order of the listing.
    got.sort();
    // SURUB 10 x 2.5 = 25: against 4 x 2.4 and 6 x 2.0; PIULITA 6 x 1: 3 x 1.5, 3 uncovered
    EXPECT_EQ(got.join(u'\n').toStdString(),
              QStringList({"PIULITA 0 3 0 3 Furnizor SRL Pozitie nejustificata", "PIULITA 3 3 4.5 1.5 Furnizor SRL ",
                           "SURUB 4 6 9.6 15.4 Furnizor SRL ", "SURUB 6 4 12 13 Furnizor SRL "})
                  .join(u'\n')
                  .toStdString());
}

// A lot justified alone: any delivery term, a new id per row, no centraliser
// number and no uncovered row; the reception's own rows of other lots stay.
TEST_F(ReceptionJustificationDb, SingleLotTakesLinesWithoutTermAndWritesOnlyCoveredRows)
{
    justify();
    // Cleared so that the last check can tell whether the single-lot run marks the document.
    exec(QStringLiteral("update INDOCTMP set ISJUST = null where IDDOCTMP = %1").arg(id));
    const int piulita = count(QStringLiteral("select ID from INART where IDDOCTMP = %1 and IDPROD = 'PIULITA'").arg(id));
    exec(QStringLiteral("update APROVIZ set TERMENLIV = null where IDINDEXFIS = 6"));
    const StatusStamp st{QStringLiteral("Ion Pop"), QDateTime(QDate(2026, 12, 9), QTime(10, 0))};
    platform::db::Transaction w(ts.tg.dgest);
    w.start();
    justifySingleLot(w, piulita, st);
    w.commit();
    EXPECT_EQ(scalar(QStringLiteral("select list(IDINDEXFIS || ' ' || CANTJUST || ' ' || coalesce(NRCENT, '-'), '|') "
                                    "from JUSTFACTNEW where IDINTRARE = %1").arg(piulita)),
              QStringLiteral("6 3.0000 -"));
    // Two rows of SURUB stay and the two of PIULITA give way to one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JUSTFACTNEW where IDDOCTMP = %1").arg(id)), 3);
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISJUST, '-') from INDOCTMP where IDDOCTMP = %1").arg(id)), QStringLiteral("-"));
}

} // namespace
} // namespace receptions::test
