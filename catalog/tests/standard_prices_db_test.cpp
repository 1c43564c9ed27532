// The standard and default purchase prices side by side (PRETURIARTICOLE) and
// the bulk actions that move prices between the two sets.

#include "catalog/standard_price_actions.h"
#include "catalog/tests/write_batch.h"
#include "platform/testing/test_databases.h"
#include "shell/core/transactions.h"

#include <gtest/gtest.h>

namespace {

using catalog::RandPreturiArticol;

// Sets up one item with both a standard price and a default supplier price, and one with neither,
// then moves prices between the two sets. Each test reads the rows with randuri over r, hands them
// to an action inside inLot, which writes over w, and checks the tables with plain queries. The
// fixed stamp st makes the stored operator and date predictable.
class StandardPricesDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Both transactions are built on t.db, so they must stay declared after t: members are created
    // in order and destroyed in reverse.
    platform::db::Transaction r{t.db}, w{t.db};
    const catalog::Stampila st{QStringLiteral("Ion Pop"), QDate(2026, 12, 18), QTime(10, 30)};

    void SetUp() override
    {
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Metalurgica SA')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (13, 'Alfa Trade')");
        // The two sets differ in every value so that a swap shows: 50 lei and 10 euro here against
        // 60 and 12 at the default supplier. The supplier text is deliberately only a prefix of
        // two partner names.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GREUTATE, PRETIMPLICIT, COSTPRESTABILIT, COSTPRESTABILITEURO, PRETPERKG, PRETPERKGEURO, FURNIZOR) "
               "values ('P1', 'Tabla', 2, 'Pret in RON', 50, 10, 25, 5, 'metal')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GREUTATE) values ('P2', 'Sarma', 0)");
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, EURO, BAZAPRET, IMPLICIT) values (13, 'P1', 60, 12, 'Pret in EURO', 'T')");
        // One supplier row carries 'F' and the next leaves IMPLICIT null, so the tests cover both
        // forms of a row that is not the default.
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, IMPLICIT) values (11, 'P1', 70, 'F')");
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI) values (12, 'P1', 80)");
    }

    QVector<RandPreturiArticol> randuri(const QStringList& coduri)
    {
        auto out = catalog::CitestePreturiArticole(r, coduri);
        // Ends the read transaction, so the next call starts a new one and sees what an action
        // wrote in between.
        r.commit();
        return out;
    }

    template <typename F>
    void inLot(F&& f)
    {
        catalog::test::inLot(w, f);
    }
};

TEST_F(StandardPricesDb, TheRowSourceShowsTheDefaultSupplierPriceOrNone)
{
    const auto rr = randuri({QStringLiteral("P1"), QStringLiteral("P2")});
    ASSERT_EQ(rr.size(), 2);
    EXPECT_TRUE(rr[0].arePret);
    EXPECT_GT(rr[0].idPretCatalog, 0);
    EXPECT_EQ(*rr[0].pronFurn, 60);
    EXPECT_EQ(rr[0].furnPret, "Alfa Trade");
    EXPECT_FALSE(rr[1].arePret);
    // An item without a default supplier price still gets a row, with key 0 in place of a
    // catalogue key.
    EXPECT_EQ(rr[1].idPretCatalog, 0);

    // clearing the default prices leaves the other supplier prices
    inLot([&] { catalog::StergePreturiImplicite(w, rr); });
    // Only Alfa Trade's default row goes, leaving two of the three. PRETURIARTICOLE then shows P1
    // with 0/0, as it shows an item that never had a default.
    EXPECT_EQ(t.scalar("select count(*) from PRETCATALOG where IDPROD = 'P1'"), "2");
    EXPECT_EQ(t.scalar("select ISPRET || '/' || IDPRETCATALOG from PRETURIARTICOLE where IDPROD = 'P1'"), "0/0");
}

TEST_F(StandardPricesDb, ApplyingDefaultPricesSkipsItemsWithoutOne)
{
    inLot([&] { catalog::AplicaAchizitiiCaPrestabilite(w, randuri({QStringLiteral("P1"), QStringLiteral("P2")})); });
    EXPECT_EQ(t.scalar("select COSTPRESTABILIT || '/' || COSTPRESTABILITEURO || '/' || FURNIZOR || '/' || PRETIMPLICIT from PRODUSE where IDPROD = 'P1'"),
              "60.0000/12.0000/Alfa Trade/Pret in EURO");
    // The -1 stands for null here: P2 keeps its missing standard price instead of getting a zero.
    EXPECT_EQ(t.scalar("select coalesce(COSTPRESTABILIT, -1) from PRODUSE where IDPROD = 'P2'"), "-1.0000");
    // This action replaces 50 by 60 without a history row, unlike the manual standard price.
    EXPECT_EQ(t.scalar("select count(*) from ISTORICPRETURI"), "0");
}

TEST_F(StandardPricesDb, TheExchangeTakesTheFirstPartnerByNamePrefix)
{
    inLot([&] { catalog::SchimbaPreturile(w, randuri({QStringLiteral("P1")}), st); });
    // "metal" leads to two partners: the first returned is taken
    EXPECT_EQ(t.scalar("select count(*) from PRETCATALOG where IDPROD = 'P1' and IMPLICIT = 'T'"), "1");
    // Either partner is accepted because both names begin with "metal" and the test does not
    // depend on their order.
    EXPECT_EQ(t.scalar("select iif(IDPARTENER in (11, 12), 'da', 'nu') from PRETCATALOG where IDPROD = 'P1' and IMPLICIT = 'T'"), "da");
    // The new default supplier row carries the former standard price, 50 lei and 10 euro, with 0
    // delivery days and the operator from the stamp.
    EXPECT_EQ(t.scalar("select cast(PRETINLEI as integer) || '/' || cast(EURO as integer) || '/' || BAZAPRET || '/' || NRZILELIV || '/' || OPERATOR "
                       "from PRETCATALOG where IDPROD = 'P1' and IMPLICIT = 'T'"),
              "50/10/Pret in RON/0/Ion Pop");
    // the former default stays unmarked; the other rows lose their 'F'
    EXPECT_EQ(t.scalar("select count(*) from PRETCATALOG where IDPROD = 'P1' and IMPLICIT is null"), "3");
    // The other half of the exchange: the former default supplier price, 60 from Alfa Trade, is
    // now the standard one.
    EXPECT_EQ(t.scalar("select cast(COSTPRESTABILIT as integer) || '/' || FURNIZOR from PRODUSE where IDPROD = 'P1'"), "60/Alfa Trade");
}

TEST_F(StandardPricesDb, TheManualPanelTable)
{
    // A basis, the typed price p, the rate r and the optional weight w, followed by the four
    // expected forms of that price.
    struct Caz {
        int baza;
        double p, r;
        std::optional<double> w;
        double lei, euro, leiKg, euroKg;
    };
    // The first four rows state one price in each basis: lei, euro, lei per kg, euro per kg. For
    // basis 3, 10 x 2 kg = 20 euro, 20 x 5 = 100 lei and 100 / 2 = 50 lei per kg. Derived forms
    // are rounded to four decimals, as 1 / 3 gives 0.3333, while the typed value stays as entered,
    // as 0.00005 does.
    const Caz cazuri[] = {
        {0, 100, 5, 2, 100, 20, 50, 10},
        {1, 20, 5, 2, 100, 20, 50, 10},
        {2, 50, 5, 2, 100, 20, 50, 10},
        {3, 10, 5, 2, 100, 20, 50, 10},
        {0, 100, 0, 0, 100, 0, 0, 0},              // no rate, no weight: 0, never a division
        {2, 50, 5, std::nullopt, 0, 0, 50, 0},
        {0, 1, 3, std::nullopt, 1, 0.3333, 0, 0},
        {0, 0.00005, 1, std::nullopt, 0.00005, 0.0001, 0, 0},   // halves away from zero
    };
    for (const Caz& c : cazuri) {
        const catalog::FormePret f = catalog::PretManual(c.baza, c.p, c.r, c.w);
        EXPECT_DOUBLE_EQ(f.lei, c.lei) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.euro, c.euro) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.leiPeKg, c.leiKg) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.euroPeKg, c.euroKg) << c.baza << " " << c.p;
    }
}

TEST_F(StandardPricesDb, AManualStandardPriceKeepsTheReplacedOneInTheHistory)
{
    // Basis 0 takes 100 as lei; rate 5 and weight 2 give 20 euro, 50 lei per kg and 10 euro per
    // kg. The supplier of the item is left as it was.
    inLot([&] { catalog::AplicaPretPrestabilitManual(w, randuri({QStringLiteral("P1")}), 0, 100, 5, st); });
    EXPECT_EQ(t.scalar("select cast(COSTPRESTABILIT as integer) || '/' || cast(COSTPRESTABILITEURO as integer) || '/' || "
                       "cast(PRETPERKG as integer) || '/' || cast(PRETPERKGEURO as integer) || '/' || cast(CURSVALUTAR as integer) || '/' || "
                       "DATAPRET || '/' || OPERATORPRET || '/' || FURNIZOR from PRODUSE where IDPROD = 'P1'"),
              "100/20/50/10/5/2026-12-18/Ion Pop/metal");
    // The history row holds the price before the change. Its rate, date and operator are empty
    // because SetUp gave P1 none.
    EXPECT_EQ(t.scalar("select PRETPRESTABILIT || '/' || cast(PRETACHIZITIERON as integer) || '/' || FURNIZOR || '/' || "
                       "iif(CURSVALUTAR is null and DATAPRET is null and OPERATORPRET is null, 'gol', 'pli') from ISTORICPRETURI"),
              "Pret in RON/50/metal/gol");
}

TEST_F(StandardPricesDb, AManualSupplierPriceChangesOnlyRowsWithADefault)
{
    // Basis 1 takes 10 as euro, so lei become 10 x 5 = 50.
    inLot([&] { catalog::AplicaPretAchizitieManual(w, randuri({QStringLiteral("P1"), QStringLiteral("P2")}), 1, 10, 5, st); });
    EXPECT_EQ(t.scalar("select cast(PRETINLEI as integer) || '/' || cast(EURO as integer) || '/' || BAZAPRET || '/' || OPERATOR "
                       "from PRETCATALOG where IDPROD = 'P1' and IMPLICIT = 'T'"),
              "50/10/Pret in EURO/Ion Pop");
    // One stamped row in the whole table: P1's other suppliers are untouched and no row is created
    // for P2.
    EXPECT_EQ(t.scalar("select count(*) from PRETCATALOG where OPERATOR = 'Ion Pop'"), "1");
}

} // namespace
