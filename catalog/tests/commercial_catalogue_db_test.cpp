// The commercial catalogue: its listing and stock items, the bulk changes, and
// the card's checks and save with the stock item link.

#include "catalog/commercial_card.h"
#include "catalog/commercial_catalogue.h"
#include "catalog/tests/write_batch.h"
#include "platform/testing/test_databases.h"
#include "shell/core/transactions.h"

#include <gtest/gtest.h>

namespace {

using namespace catalog;

// Checks the commercial catalogue from its listing to the card's save, against a test database
// seeded with four articles and four stock items. Writes go through inLot on the transaction w,
// listings and the card's checks run on r, and t reads the stored result back as text. The two
// price suites at the end need no database: they call the conversion functions directly with
// worked numbers.
class CommercialCatalogueDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Both transactions are built on t.db, so they stay declared after t: members are destroyed in
    // reverse order, and these must go before the database does.
    platform::db::Transaction r{t.db}, w{t.db};
    // A fixed operator and day let the tests compare the stamped columns with literal text.
    const Stampila st{QStringLiteral("Ion Pop"), QDate(2026, 12, 18), QTime(10, 30)};

    void SetUp() override
    {
        t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE, GRUPA, ARHIVAT, REVIZIE) values (1, 'AB-1', 'Cadru', 'Confectii', 0, 'A')");
        t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE, ARHIVAT) values (2, 'ab-2', 'Suport', 0)");
        t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE, ARHIVAT) values (3, 'XAB', 'Abac', 1)");
        // The placeholder article 0 must stay out of the listings, even with an empty filter and
        // archived articles included.
        t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE) values (0, '-', '-')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('S1', 'Teava', 0)");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('S2', 'Tabla', 0)");
        // Unit 999 has no row in UM, so this item can be linked to an article but is left out when
        // the linked items are listed.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('S3', 'Fara unitate', 999)");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('S4', 'Vopsea', 0)");
        // New articles take their id from this sequence, which must start beyond the ids 0 to 3
        // inserted by hand or a save would collide with them.
        t.exec("alter sequence GEN_PRODUSEFINITE_ID restart with 100");
    }

    // Returns the codes the filter lets through. The query is closed before r is committed, and
    // the result is sorted so that the tests don't depend on the listing's order. The sort is
    // case-sensitive, which puts "XAB" before "ab-2".
    QStringList coduri(const FiltruCatalog& f)
    {
        platform::db::Query q(r);
        DeschideCatalogComercial(q, f);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field("CODARTICOL").asString();
        q.close();
        r.commit();
        out.sort();
        return out;
    }

    // Runs the given writes as one batch on w through the helper shared with the other tests. The
    // body returns nothing, so a result has to leave it through a captured variable.
    template <typename F>
    void inLot(F&& f)
    {
        catalog::test::inLot(w, f);
    }
};

TEST_F(CommercialCatalogueDb, TheFilterIsAPrefixInAnyCaseAndArchivedArticlesOnlyWhenAsked)
{
    // Field 1 filters by code, 0 by name and 2 by group.
    EXPECT_EQ(coduri({1, QStringLiteral("ab"), false}), QStringList({"AB-1", "ab-2"}));
    // Archived articles are included here, so XAB is missing because "ab" is not at its start. The
    // spaces around the filter text don't count.
    EXPECT_EQ(coduri({1, QStringLiteral(" AB "), true}), QStringList({"AB-1", "ab-2"}));
    EXPECT_EQ(coduri({0, QStringLiteral("ab"), false}), QStringList());
    EXPECT_EQ(coduri({0, QStringLiteral("ab"), true}), QStringList({"XAB"}));
    EXPECT_EQ(coduri({2, QStringLiteral("conf"), false}), QStringList({"AB-1"}));
    // the article 0 is never listed; an empty filter lists the rest
    EXPECT_EQ(coduri({0, QString(), true}), QStringList({"AB-1", "XAB", "ab-2"}));
}

TEST_F(CommercialCatalogueDb, CorrespondencesAreOnePerPairAndOnlyItemsWithAUnitShow)
{
    inLot([&] { AdaugaCorespondenta(w, {1, 2}, QStringLiteral("S1"), st); });
    // The pair of article 1 and S1 exists already, so this call adds no row: the count below is 2,
    // one for each article.
    inLot([&] { AdaugaCorespondenta(w, {1}, QStringLiteral("S1"), st); });
    for (const char* c : {"S2", "S3", "S4"})
        inLot([&] { AdaugaCorespondenta(w, {1}, QString::fromLatin1(c), st); });
    EXPECT_EQ(t.scalar("select count(*) from CORESPARTICOLE where IDPROD = 'S1'"), "2");
    EXPECT_EQ(t.scalar("select OPERATOR || ' ' || DATAOP from CORESPARTICOLE where IDPROD = 'S1' and IDPRODCOMERCIAL = 1"),
              "Ion Pop 2026-12-18");

    platform::db::Query q(r);
    DeschideArticoleCorespondente(q, 1);
    QStringList stoc;
    for (; !q.eof(); q.next())
        stoc << q.field("IDPROD").asString();
    q.close();
    r.commit();
    stoc.sort();
    // S3 is linked as well but has no valid unit, so the listing drops it; its row is still in the
    // table, as "1S3" below shows.
    EXPECT_EQ(stoc, QStringList({"S1", "S2", "S4"}));

    // the three chosen pairs of the article go, the other article's pair stays
    inLot([&] { StergeCorespondente(w, 1, {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S4")}); });
    EXPECT_EQ(t.scalar("select list(x) from (select IDPRODCOMERCIAL || IDPROD as x from CORESPARTICOLE order by 1)"), "1S3,2S1");

    // deleting the article leaves its links and history
    inLot([&] { StergeArticolComercial(w, 1); });
    EXPECT_EQ(t.scalar("select count(*) from PRODUSEFINITE where IDART = 1"), "0");
    EXPECT_EQ(t.scalar("select count(*) from CORESPARTICOLE"), "2");
}

TEST_F(CommercialCatalogueDb, BulkChangesWriteEverySelectedArticle)
{
    // One bulk price change: the price list type, the price applied as 10 in the loop, the rate,
    // whether to convert, and the two stored prices expected.
    struct Caz {
        int tip;
        double curs;
        bool converteste;
        const char* asteptat;   // PRETVAL/PRETUNITAR
    };
    // With a rate of 4.9755 a currency price of 10 gives 10 x 4.9755 = 49.7550 lei, and a lei
    // price of 10 gives 10 / 4.9755 = 2.0098 in currency. Without conversion, or with a rate of 0,
    // the other price keeps its -1, and type 3 writes neither.
    for (const Caz& c : {Caz{PretListaValuta, 4.9755, true, "10.0000/49.7550"}, Caz{PretListaValuta, 0, true, "10.0000/-1.0000"},
                         Caz{PretListaValuta, 4.9755, false, "10.0000/-1.0000"}, Caz{PretListaLei, 4.9755, true, "2.0098/10.0000"},
                         Caz{3, 4.9755, true, "-1.0000/-1.0000"}}) {
        // Both prices go back to -1 before each case, so a column the change left alone can be
        // told from one it wrote, and no case sees the result of the one before.
        t.exec("update PRODUSEFINITE set PRETVAL = -1, PRETUNITAR = -1");
        inLot([&] { AplicaPretLista(w, {1, 2}, c.tip, 10, c.curs, c.converteste); });
        // The distinct list shrinks to a single pair only if both articles hold the same prices;
        // had one been missed, a second pair would appear.
        EXPECT_EQ(t.scalar("select list(distinct PRETVAL || '/' || PRETUNITAR) from PRODUSEFINITE where IDART in (1, 2)"), c.asteptat)
            << c.tip << " " << c.curs;
        // Article 3 was not selected and must keep its marker.
        EXPECT_EQ(t.scalar("select PRETVAL from PRODUSEFINITE where IDART = 3"), "-1.0000");
    }

    // The group is stored without the surrounding spaces, as "Noua".
    inLot([&] { AplicaTextComercial(w, {1, 2}, TextComercial::Grupa, QStringLiteral("  Noua ")); });
    inLot([&] { SeteazaIndicatorComercial(w, {2}, IndicatorComercial::Arhivat, true); });
    EXPECT_EQ(t.scalar("select list(GRUPA || ARHIVAT) from PRODUSEFINITE where IDART in (1, 2)"), "Noua0,Noua1");
    // Article 2 has just been archived, so the same filter that found two articles in the listing
    // test now finds one.
    EXPECT_EQ(coduri({1, QStringLiteral("ab"), false}), QStringList({"AB-1"}));
}

// Builds a card's values by column name. The delivery unit "buc" and the stock unit "bax" differ
// on purpose, so a save that mixed them up would show; an empty um stands for a unit left blank.
ArticolComercial articol(const char* cod, const char* denumire, const char* um = "buc")
{
    ArticolComercial a;
    a.v.insert(QStringLiteral("CODARTICOL"), QString::fromUtf8(cod));
    a.v.insert(QStringLiteral("DENUMIRE"), QString::fromUtf8(denumire));
    a.v.insert(QStringLiteral("UM"), QString::fromUtf8(um));
    a.v.insert(QStringLiteral("UMLIV"), QStringLiteral("bax"));
    a.v.insert(QStringLiteral("MASANETA"), 2.5);
    return a;
}

TEST_F(CommercialCatalogueDb, TheCardRefusesTakenCodesAndNamesInAnyCaseEvenItsOwn)
{
    // The card as it was loaded: article 1 with its code, name and revision. The check compares
    // the typed values with these to decide whether they were changed.
    ArticolIncarcat incarcat{1, QStringLiteral("AB-1"), QStringLiteral("Cadru"), QStringLiteral("A"), {}};
    // An empty mesaj means that the card is accepted.
    struct Caz {
        ArticolComercial a;
        bool modificare;
        QString mesaj;
    };
    // When modifying, a code and name identical to the loaded ones pass although the table holds
    // them. The same pair is refused for a new article, where nothing counts as unchanged.
    const Caz cazuri[] = {
        {articol("AB-1", ""), true, QStringLiteral("Introduceti denumirea articolului")},
        {articol("", "Cadru"), true, QStringLiteral("Introduceti cod articol comercial")},
        // a change of the letter case only finds the article itself
        {articol("ab-1", "Cadru"), true, QStringLiteral("Codul de articol ab-1 exista in baza de date !!!")},
        {articol("AB-1", "CADRU"), true, QStringLiteral("Articolul cu denumirea CADRU exista in baza de date !!!")},
        {articol("AB-1", "Cadru"), true, QString()},
        // a clone keeps its source's code and name until they are changed
        {articol("AB-1", "Cadru"), false, QStringLiteral("Codul de articol AB-1 exista in baza de date !!!")},
        {articol("NOU", "Cadru nou", ""), false, QStringLiteral("Introduceti unitatea de masura ")},
        {articol("NOU", "Cadru nou"), false, QString()},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(RefuzArticolComercial(r, c.a, c.modificare, incarcat), c.mesaj) << c.a.text("CODARTICOL").toStdString();
        // Some cases may be settled without reading the database, so r is committed only if a
        // transaction is open. The next case then starts with none.
        if (r.inTransaction())
            r.commit();
    }
}

TEST_F(CommercialCatalogueDb, ANewArticleMakesItsStockItemAndMissingUnit)
{
    SalvareArticolComercial s;
    s.inDosarPrincipal = true;
    s.st = st;
    // Units may exist before the test, so the later checks count from here: one more after the
    // first save and still one more after the second.
    const int unitati = t.scalar("select count(*) from UM").toInt();
    // The spaces must go before the code is stored, as it also becomes the IDPROD of the stock
    // item, found below as 'NOU-1'.
    ArticolComercial a = articol(" NOU-1 ", "Cadru nou");
    // With ISREVIZIE set the revision date comes from the stamp, 2026-12-18. The next test leaves
    // it out and gets a null date.
    a.v.insert(QStringLiteral("ISREVIZIE"), 1);
    int id = 0;
    inLot([&] { id = SalveazaArticolComercial(t.db, w, a, s); });
    EXPECT_GT(id, 0);
    EXPECT_EQ(t.scalar(QStringLiteral("select CODARTICOL || '|' || DATAREVIZIE || '|' || MASANETA from PRODUSEFINITE where IDART = %1").arg(id)),
              "NOU-1|2026-12-18|2.5000");
    // "bax" is new, "buc" is not
    EXPECT_EQ(t.scalar("select count(*) from UM").toInt(), unitati + 1);
    // The units change places on the way to the stock item: the article's UMLIV "bax" becomes IDUM
    // and its UM "buc" becomes IDUMLIV. The net mass goes to GREUTATE and the new article's id to
    // IDPRODSERIE.
    EXPECT_EQ(t.scalar(QStringLiteral("select p.DENUMIRE || '|' || s.DENUMIRE || '|' || l.DENUMIRE || '|' || p.GREUTATE || '|' || p.IDPRODSERIE "
                                      "from PRODUSE p join UM s on s.IDUM = p.IDUM join UM l on l.IDUM = p.IDUMLIV where p.IDPROD = 'NOU-1'")),
              QStringLiteral("Cadru nou|bax|buc|2.5000|%1").arg(id));
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from CORESPARTICOLE where IDPROD = 'NOU-1' and IDPRODCOMERCIAL = %1").arg(id)), "1");

    // no stock unit: the item is kept in its delivery unit, no nameless unit is made
    ArticolComercial b = articol("NOU-2", "Cadru fara unitate de stoc");
    b.v.insert(QStringLiteral("UMLIV"), QString());
    inLot([&] { SalveazaArticolComercial(t.db, w, b, s); });
    EXPECT_EQ(t.scalar("select s.DENUMIRE || '|' || l.DENUMIRE from PRODUSE p join UM s on s.IDUM = p.IDUM "
                       "join UM l on l.IDUM = p.IDUMLIV where p.IDPROD = 'NOU-2'"),
              "buc|buc");
    EXPECT_EQ(t.scalar("select count(*) from UM").toInt(), unitati + 1);
}

TEST_F(CommercialCatalogueDb, AChangedRevisionIsRecordedAndAnExistingStockItemIsLinked)
{
    SalvareArticolComercial s;
    s.modificare = true;
    s.inDosarPrincipal = true;
    // Revision A is the loaded one and the card brings B, which is what makes the save write a
    // history row. The last member, the revision date, is empty.
    s.incarcat = {1, QStringLiteral("AB-1"), QStringLiteral("Cadru"), QStringLiteral("A"), {}};
    s.st = st;
    // The code differs from stock item S1 by case alone, so the save has to find that item and not
    // add another.
    ArticolComercial a = articol("s1", "Cadru");
    a.v.insert(QStringLiteral("REVIZIE"), QStringLiteral("B"));
    inLot([&] { SalveazaArticolComercial(t.db, w, a, s); });
    // no stored revision date: the zero date of the day count
    EXPECT_EQ(t.scalar("select REVIZIEACT || REVIZIEANT || ' ' || DELADATA || ' ' || PINALADATA from ISTORICREVIZIICOM where IDART = 1"),
              "BA 1899-12-30 2026-12-18");
    EXPECT_EQ(t.scalar("select coalesce(DATAREVIZIE, 'null') || ISREVIZIE from PRODUSEFINITE where IDART = 1"), "null0");
    // the stock item of the code in another case is linked, the link keeps the code as typed
    EXPECT_EQ(t.scalar("select IDPRODSERIE from PRODUSE where IDPROD = 'S1'"), "1");
    EXPECT_EQ(t.scalar("select IDPROD from CORESPARTICOLE where IDPRODCOMERCIAL = 1"), "s1");
    // A second item "s1" beside "S1" would make this 2.
    EXPECT_EQ(t.scalar("select count(*) from PRODUSE where lower(IDPROD) = 's1'"), "1");
}

TEST(CommercialCardPrices, ConversionAtTheRateRoundsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(PretInLei(10, 4.9755), 49.755);
    EXPECT_DOUBLE_EQ(PretInValuta(10, 4.9755), 2.0098);
    // A rate of 0 gives a price of 0 and no division by zero.
    EXPECT_DOUBLE_EQ(PretInValuta(10, 0), 0);
    // 0.00005 lies halfway between two values of four decimals and goes up to 0.0001.
    EXPECT_DOUBLE_EQ(PretInLei(0.00005, 1), 0.0001);
}

TEST(CommercialOfferPrices, TheBaseCurrencysPriceAndTheOtherAtTheRate)
{
    // One offer line: the base currency, the article's two prices, the rate, the quantity if there
    // is one, and the prices expected. An empty optional means that the field of the line is not
    // to be changed.
    struct Caz {
        const char* moneda;
        double pretVal, pretUnitar, curs;
        std::optional<double> cantitate;
        PreturiLinieOferta asteptat;
    };
    // EUR 10 at 4.9755 for 2 pieces gives 49.755 lei each, 99.51 lei and 20 EUR in total. RON 100
    // at rate 4 gives 25 in currency, whatever the article's own 5 says, and at rate 0 gives no
    // currency price. In the last case the base price keeps its five decimals, the converted one
    // is rounded to 3.3333, and 3.33333 x 3 comes out as 10.
    const Caz cazuri[] = {
        {"EUR", 10, 0, 4.9755, 2, {10, 49.755, 99.51, 20}},
        {"RON", 0, 100, 0, std::nullopt, {std::nullopt, 100, std::nullopt, std::nullopt}},
        {"RON", 5, 100, 4, std::nullopt, {25, 100, std::nullopt, std::nullopt}},
        // a zero list price in the base currency leaves the line as it was
        {"EUR", 0, 100, 4.9755, 2, {}},
        {"EUR", 3.33333, 0, 1, 3, {3.33333, 3.3333, 10, 10}},
    };
    for (const Caz& c : cazuri) {
        const PreturiLinieOferta p = PreturiDinArticol(QString::fromLatin1(c.moneda), c.pretVal, c.pretUnitar, c.curs, c.cantitate);
        // The optionals are compared whole, so a missing price is not equal to a price of 0.
        EXPECT_EQ(p.pretValuta, c.asteptat.pretValuta) << c.moneda << c.pretVal;
        EXPECT_EQ(p.pretLei, c.asteptat.pretLei) << c.moneda << c.pretVal;
        EXPECT_EQ(p.valoareLei, c.asteptat.valoareLei) << c.moneda << c.pretVal;
        EXPECT_EQ(p.valoareValuta, c.asteptat.valoareValuta) << c.moneda << c.pretVal;
    }
}

} // namespace
