// The open items' writers and readers: a payable and its settlements by
// treasury documents, remainders in lei and currency, the rewrite of a
// treasury document's settlements and the calendar columns.

#include "admin/tests/month_fixture.h"
#include "treasury/open_items_calendar.h"
#include "treasury/open_items_store.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

using platform::db::Query;

// Writes open items, settlements and category rows through the store's functions and reads them
// back, partly through the store and partly by plain SQL for columns its types are not asked
// about. The helpers payable and plata only fill structures in memory; nothing reaches the
// database until a test hands them to a writer. The database tests share the transaction opened in
// SetUp, and none of them commits it. A settlement ties an open item to a treasury document, so it
// can go with either one.
class OpenItemsStoreDb : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        // Opened only after the base SetUp, which has to prepare the database first.
        tr = std::make_unique<Transaction>(t->db);
    }

    // The rate is fixed at 5, so callers keep the total at five times the currency amount, as in
    // 1000 and 200. The due date is the document date plus the 15 days: 4 November gives 19
    // November.
    OpenItem payable(double total, double valuta)
    {
        OpenItem p;
        p.idSourceDocument = 500;
        p.tipDocument = 1;
        p.nrDoc = QStringLiteral("F-7");
        p.data = QDate(2024, 11, 4);
        p.dataScadentei = QDate(2024, 11, 19);
        p.nrZile = 15;
        p.total = total;
        p.valInValuta = valuta;
        p.cursValutar = 5;
        p.simbolMoneda = QStringLiteral("EUR");
        p.felDocument = shell::kDePlata;
        p.idPartener = 1;
        p.idCont = 10;
        p.isExtern = QStringLiteral("T");
        return p;
    }

    // The key of the settlement is left unset for the writer to fill. The number is derived from
    // the treasury document, so 900 gives OP900, and the posting is 77 for all.
    Settlement plata(int idOpenItem, int idTrez, double suma, double valuta, const QDate& data)
    {
        Settlement d;
        d.nrDoc = QStringLiteral("OP%1").arg(idTrez);
        d.idOpenItem = idOpenItem;
        d.idPartener = 1;
        d.suma = suma;
        d.valInValuta = valuta;
        d.felDoc = QStringLiteral("Plata");
        d.tipDoc = QStringLiteral("Ordin de plata emis");
        d.idTreasuryDocument = idTrez;
        d.idTreasuryPosting = 77;
        d.data = data;
        return d;
    }

    std::unique_ptr<Transaction> tr;
};

TEST_F(OpenItemsStoreDb, APayableIsWrittenFoundByItsDocumentAndReadBack)
{
    OpenItem p = payable(1000, 200);
    const int id = insereazaPartida(*tr, p, QStringLiteral("Ion Pop"));
    EXPECT_GT(id, 0);
    // The source document's id and its kind are looked up together, and 0 means that no item was
    // found.
    EXPECT_EQ(partidaDocumentului(*tr, 500, 1), id);
    EXPECT_EQ(partidaDocumentului(*tr, 500, 2), 0);   // another kind of document with the same id

    std::optional<OpenItem> citit = citestePartida(*tr, id);
    ASSERT_TRUE(citit);
    EXPECT_EQ(citit->idSourceDocument, 500);
    EXPECT_EQ(citit->felDocument, shell::kDePlata);
    EXPECT_EQ(citit->dataProgram, QDate(2024, 11, 19));   // planned for the due date
    EXPECT_EQ(citit->isExtern, QStringLiteral("T"));
    Query q(*tr);
    q.setSql(QStringLiteral("select INCASATPLATIT, OPERATOR from DOCUMENTE where IDDOC=:id"));
    q.set("id", id);
    q.open();
    EXPECT_EQ(q.field("INCASATPLATIT").asDouble(), 0);
    EXPECT_EQ(q.field("OPERATOR").asString(), QStringLiteral("Ion Pop"));

    p.total = 1200;   // an update keeps the key and the plan date
    // The due date moves to the 25th while the plan date must stay at the 19th it got on
    // insertion, so a later edit does not undo the planning.
    p.dataScadentei = QDate(2024, 11, 25);
    actualizeazaPartida(*tr, p, QStringLiteral("Ion Pop"));
    EXPECT_EQ(citestePartida(*tr, id)->total, 1200);
    EXPECT_EQ(citestePartida(*tr, id)->dataProgram, QDate(2024, 11, 19));

    OpenItem cuCheie = payable(10, 2);   // an id the writer drew beforehand
    // A key already set is used as it is; the first payable had none and received a new one.
    // Adding 50 keeps clear of that first key.
    cuCheie.idOpenItem = id + 50;
    EXPECT_EQ(insereazaPartida(*tr, cuCheie, {}), id + 50);
    // Both payables now belong to document 500 of kind 1, and the deletion goes by document, not
    // by the key of one item.
    stergePartideleDocumentului(*tr, 500, 1);
    EXPECT_EQ(partidaDocumentului(*tr, 500, 1), 0);
    // A key that does not exist gives an empty optional, not an error.
    EXPECT_FALSE(citestePartida(*tr, id + 1000));
}

TEST_F(OpenItemsStoreDb, RemaindersFollowTheSettlementsUpToTheCutOffAndMayGoNegative)
{
    OpenItem p = payable(1000, 200);
    const int id = insereazaPartida(*tr, p, {});
    // Gives the remainder at a cut-off date as lei/currency, so both amounts are compared at once.
    const auto rest = [&](const QDate& d) {
        const Remainder r = restPartida(*tr, id, d);
        return QStringLiteral("%1/%2").arg(r.lei).arg(r.currency);
    };
    EXPECT_EQ(rest(QDate(2024, 11, 30)), "1000/200");

    // The cut-off of 15 November falls between the two payments: 1000 - 400 = 600 and 200 - 80 =
    // 120. With the second one counted the result is 600 - 700 = -100 and 120 - 140 = -20, which
    // is not held at zero.
    Settlement a = plata(id, 900, 400, 80, QDate(2024, 11, 10));
    Settlement b = plata(id, 901, 700, 140, QDate(2024, 11, 20));
    scrieDecontare(*tr, a);
    scrieDecontare(*tr, b);
    EXPECT_EQ(rest(QDate(2024, 11, 15)), "600/120");   // the later payment does not count yet
    EXPECT_EQ(rest(QDate(2024, 11, 30)), "-100/-20");  // over-settled

    // The argument is the treasury document's id, not the key of the item or of the settlement.
    stergeDocumentTrezorerie(*tr, 901);   // a deleted payment reopens the item
    EXPECT_EQ(rest(QDate(2024, 11, 30)), "600/120");
    EXPECT_EQ(decontariPartida(*tr, id).size(), 1);

    stergePartida(*tr, id);   // its settlements go with it
    Query q(*tr);
    q.setSql(QStringLiteral("select count(*) as N from PTREZORERIE where IDDOCFACT=:id"));
    q.set("id", id);
    q.open();
    EXPECT_EQ(q.field("N").asInt(), 0);
    EXPECT_FALSE(citestePartida(*tr, id));
}

TEST_F(OpenItemsStoreDb, ASettlementCarriesItsLinksAndTheCalendarOfItsDate)
{
    OpenItem p = payable(1000, 200);
    const int id = insereazaPartida(*tr, p, {});
    // 30 December is chosen because its ISO week belongs to the next year: the row holds week 1
    // beside year 2024 and quarter 4, so week and year must not be read as a pair.
    Settlement d = plata(id, 900, 400, 80, QDate(2024, 12, 30));
    scrieDecontare(*tr, d);
    Query q(*tr);
    q.setSql(QStringLiteral("select * from PTREZORERIE where ID=:id"));
    // The writer puts the new key into d, which is why the settlement is kept in a variable and
    // not passed as a temporary.
    q.set("id", d.id);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("IDDOCFACT").asInt(), id);       // the open item's own key
    EXPECT_EQ(q.field("IDDOC").asInt(), -1);
    EXPECT_EQ(q.field("IDJURNCONT").asInt(), -1);
    EXPECT_EQ(q.field("IDJURNCONTNEW").asInt(), 77);   // the real link to the note
    EXPECT_EQ(q.field("SAPTAMINA").asInt(), 1);        // 30 December 2024 is in week 1 of 2025
    EXPECT_EQ(q.field("TRIMESTRU").asInt(), 4);
    EXPECT_EQ(q.field("AN").asInt(), 2024);
}

TEST(OpenItemsCalendar, DayMonthQuarterYearAndIsoWeek)
{
    struct Caz { QDate data; int zi, luna, trimestru, an, saptamina; };
    // The dates sit on both sides of quarter ends and of year ends, where an error by one would
    // show. 30 September and 1 October share week 40 but fall in quarters 3 and 4.
    const Caz cazuri[] = {
        {QDate(2024, 3, 31), 31, 3, 1, 2024, 13},
        {QDate(2024, 4, 1), 1, 4, 2, 2024, 14},
        {QDate(2024, 9, 30), 30, 9, 3, 2024, 40},
        {QDate(2024, 10, 1), 1, 10, 4, 2024, 40},
        {QDate(2021, 1, 3), 3, 1, 1, 2021, 53},   // still in the last week of 2020
        {QDate(2024, 12, 30), 30, 12, 4, 2024, 1},
    };
    for (const Caz& c : cazuri) {
        const CalendarFields f = calendarFields(c.data);
        // The date is added to the message because a failure inside the loop would not tell which
        // case it came from.
        EXPECT_EQ(f.zi, c.zi) << c.data.toString().toStdString();
        EXPECT_EQ(f.luna, c.luna) << c.data.toString().toStdString();
        EXPECT_EQ(f.trimestru, c.trimestru) << c.data.toString().toStdString();
        EXPECT_EQ(f.an, c.an) << c.data.toString().toStdString();
        EXPECT_EQ(f.saptamina, c.saptamina) << c.data.toString().toStdString();
    }
}

TEST_F(OpenItemsStoreDb, ARewrittenTreasuryDocumentKeepsItsRowsDropsTheRemovedOneAndRenumbers)
{
    QList<int> facturi;
    for (int i = 0; i < 3; ++i) {
        OpenItem p = payable(100, 20);
        // Source documents 600, 601 and 602 keep the three items apart.
        p.idSourceDocument = 600 + i;
        facturi << insereazaPartida(*tr, p, {});
    }
    QList<Settlement> randuri;
    for (int f : facturi)
        randuri << plata(f, 950, 50, 10, QDate(2024, 11, 12));
    // The first call inserts the rows and fills their keys into the list; the second call relies
    // on those keys to recognise the rows it already wrote.
    rescrieDecontari(*tr, 950, randuri);
    // Remembered now, because after the removal below this row moves from index 2 to index 1.
    const int pastrat = randuri[2].id;
    // another document's settlement on the same item is left alone
    Settlement alta = plata(facturi[1], 951, 10, 2, QDate(2024, 11, 12));
    scrieDecontare(*tr, alta);

    randuri.removeAt(1);
    // Index 1 is now the settlement of the third item. Its amount changes so that the rewrite must
    // update a kept row as well as drop one.
    randuri[1].suma = 60;
    rescrieDecontari(*tr, 950, randuri);

    Query q(*tr);
    // Selecting by document 950 leaves out the row of document 951 on the second item.
    q.setSql(QStringLiteral("select ID, POZITIA, SUMA, UPG, IDDOCFACT from PTREZORERIE where IDDOCTREZ=950 order by POZITIA"));
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1:%2:%3:%4").arg(q.field("IDDOCFACT").asInt()).arg(q.field("POZITIA").asInt())
                 .arg(q.field("SUMA").asDouble()).arg(q.field("UPG").asString());
    // The first row keeps position 1 and the third moves up to 2 with its new amount, leaving no
    // gap where the second was.
    EXPECT_EQ(r.join(u'|'), QStringLiteral("%1:1:50:T|%2:2:60:T").arg(facturi[0]).arg(facturi[2]));
    EXPECT_EQ(randuri[1].id, pastrat);
    // The one settlement left on the second item is that of document 951; the one of 950 is gone.
    EXPECT_EQ(decontariPartida(*tr, facturi[1]).size(), 1);
}

TEST_F(OpenItemsStoreDb, CategoryRowsAreWrittenAndGoWithTheirDocument)
{
    shell::CategorySplit c;
    c.idTreasuryDocument = 960;
    c.nrDoc = QStringLiteral("1");
    c.dataDoc = QDate(2024, 11, 12);
    c.tipDoc = QStringLiteral("Plata prin casa");
    c.tipOperatiune = QStringLiteral("Plati");
    c.idPartD = c.idPartC = 1;
    c.curent = 120;
    c.incadrare = QStringLiteral("Plata prin casa");
    scrieCategorie(*tr, c, QStringLiteral("Ion Pop"));
    // Counts the category rows of document 960, once after writing and once after the deletion.
    const auto numar = [&] {
        Query q(*tr);
        q.setSql(QStringLiteral("select count(*) as N from TREZORERIEPOZ where IDDOCTREZ=960"));
        q.open();
        return q.field("N").asInt();
    };
    EXPECT_EQ(numar(), 1);
    // The same call that removes a treasury document's settlements also clears its category rows,
    // so a caller needs no second step.
    stergeDocumentTrezorerie(*tr, 960);
    EXPECT_EQ(numar(), 0);
}

TEST_F(OpenItemsStoreDb, CashOperationsInstrumentsAndAdvancesShowWhatTheirSettlementsLeave)
{
    // Advance 2 is a reversal that points to advance 1 through IDAVANS and has negative amounts.
    // Advance 3 is of the other kind and must not appear when 'Platit' is asked for.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into OPERATIUNICASA (IDDOC, NRDOC, VALOARE, VALINVALUTA, IDPARTENER, IDPARTENERCREDITOR) "
                       "values (970, 'C1', 500, 100, 1, 1)"),
        QStringLiteral("insert into EFECTE (IDDOC, NRDOC, VALOARE, IDPART) values (971, 'E1', 300, 1)"),
        QStringLiteral("insert into AVANSURICONTABILE (ID, TIPAVANS, IDPARTENER, SUMAAVANS, SUMAAVANSVALUTA, CANTITATE, ISSTORNO, IDAVANS) "
                       "values (1, 'Platit', 1, 1000, 200, 2, 0, 0)"),
        QStringLiteral("insert into AVANSURICONTABILE (ID, TIPAVANS, IDPARTENER, SUMAAVANS, SUMAAVANSVALUTA, CANTITATE, ISSTORNO, IDAVANS) "
                       "values (2, 'Platit', 1, -400, -80, -1, 1, 1)"),
        QStringLiteral("insert into AVANSURICONTABILE (ID, TIPAVANS, IDPARTENER, SUMAAVANS, ISSTORNO, IDAVANS) "
                       "values (3, 'Primit', 2, 50, 0, 0)"),
    });
    OpenItem p = payable(1000, 200);
    const int id = insereazaPartida(*tr, p, {});
    // The settlements name 970 and 971 as their treasury documents, the same ids as the cash
    // operation and the instrument inserted above; the views match them by that id.
    Settlement casa = plata(id, 970, 200, 40, QDate(2024, 11, 12));
    Settlement efect = plata(id, 971, 300, 60, QDate(2024, 11, 12));
    scrieDecontare(*tr, casa);
    scrieDecontare(*tr, efect);
    // Reads the first row only and joins its columns as numbers, so the order of the columns in
    // the select is the order in the expected text.
    const auto unRand = [&](const QString& sql) {
        Query q(*tr);
        q.setSql(sql);
        q.open();
        QStringList r;
        for (int i = 0; i < q.columnCount(); ++i)
            r << QString::number(q.field(i).asDouble());
        return r.join(u'/');
    };
    // The cash operation of 500 lei and 100 in currency has 200 and 40 used, which leaves 300 and
    // 60.
    EXPECT_EQ(unRand(QStringLiteral("select REZOLVAT, RAMASDEREZOLVAT, REZOLVATVAL, RAMASINVAL from CASA_REZ where IDDOC=970")),
              "200/300/40/60");
    // The instrument's 300 is used in full, and it is still listed with 0 left.
    EXPECT_EQ(unRand(QStringLiteral("select VALOARE, REZOLVAT, RAMASDEREZOLVAT from EFECTE_REZ where IDDOC=971")), "300/300/0");
    // Advance 1 comes back with its own quantity 2 beside what its reversal took: -400 lei, -80 in
    // currency and -1 in quantity, with the signs kept.
    EXPECT_EQ(unRand(QStringLiteral("select INCHISRON, INCHISVAL, CANTITATE, CANTSTORNO from AVANSCONTABILE1('Platit')")),
              "-400/-80/2/-1");
}

} // namespace
} // namespace treasury::test
