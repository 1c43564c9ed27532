// The supplier price catalogue window's lists and actions: the group
// permissions, the item limit, the default-price rule under a batch, and the
// standard price set by hand with its history, basis, lock and default.

#include "catalog/standard_price_entry.h"
#include "catalog/supplier_price_catalogue.h"
#include "catalog/tests/write_batch.h"
#include "platform/testing/test_databases.h"
#include "shell/core/transactions.h"

#include <gtest/gtest.h>

namespace {

using namespace catalog;

// Covers what the catalogue window lists and the actions that change supplier and standard prices.
// The list tests fill a FiltruPreturi and collect one column through randuri on r. The action
// tests write through inLot on w and then compare the stored rows as text. The starting rows have
// fixed keys from 1 to 5, so the expected strings can name them directly.
class SupplierPriceCatalogueDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Declared after t, whose database both transactions use, so they are destroyed before it.
    platform::db::Transaction r{t.db}, w{t.db};
    const Stampila st{QStringLiteral("Ion Pop"), QDate(2026, 12, 18), QTime(10, 30)};

    void SetUp() override
    {
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Metalurgica SA')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (13, 'Sters SRL')");
        // P1 is locked and already has a rate, date and operator, so the history can be checked in
        // full. Its supplier name has stray spaces and lower case to test how a partner is
        // matched.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GRUPA, GRUPAMATPRIME, GREUTATE, IDPRETIMPLICIT, PRETIMPLICIT, COSTPRESTABILIT, "
               "FURNIZOR, BLOCATPRET, DATAPRET, OPERATORPRET, CURSVALUTAR) "
               "values ('P1', 'Tabla', 'Metale', 'Laminate', 2, 0, 'Pret in RON', 50, ' metalica srl ', 'T', '2026-01-05', 'Ana', 4.9)");
        // P2 names a supplier that is not among the partners, and its group is one user 7 has no
        // permission for.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GRUPA, GRUPAMATPRIME, GREUTATE, IDPRETIMPLICIT, PRETIMPLICIT, FURNIZOR) "
               "values ('P2', 'Sarma', 'Metale', 'Trefilate', 0, 3, 'Pret in EURO/kg', 'Nimeni')");
        // P3 has no price basis, which the standard price entry needs in order to know what the
        // typed number means.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GRUPAMATPRIME) values ('P3', 'Fara baza', 'Laminate')");
        t.exec("insert into PERMISIUNIGRUPEMATPRIME (NUMEGRUPA, IDUSER) values ('Laminate', 7)");
        t.exec("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI, EURO, IMPLICIT) values (1, 11, 'P1', 60, 12, 'T')");
        t.exec("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI, IMPLICIT) values (2, 12, 'P1', 70, null)");
        t.exec("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI) values (3, 12, 'P1', 80)");
        t.exec("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI) values (4, 11, 'P2', 5)");
        t.exec("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI) values (5, 13, 'P2', 9)");
        // Has to follow the price inserts: deleting the partner also removes price row 5, so the
        // lists never show it.
        t.exec("delete from PARTENERI where IDPARTENER = 13");
        // Keeps generated keys clear of the fixed ones above; the first row an action inserts gets
        // 101 in these tests.
        t.exec("alter sequence GEN_PRETCATALOG_ID restart with 100");
    }

    // Opens a list with the given function and returns one column as sorted text, so the tests do
    // not depend on the query's order. The commit lets the next call read the current state.
    template <typename Deschide>
    QStringList randuri(Deschide deschide, const FiltruPreturi& f, const char* coloana)
    {
        platform::db::Query q(r);
        deschide(q, f);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(coloana).asString();
        q.close();
        r.commit();
        out.sort();
        return out;
    }

    template <typename F>
    void inLot(F&& f)
    {
        catalog::test::inLot(w, f);
    }
};

TEST_F(SupplierPriceCatalogueDb, AUserWithoutTheRightSeesOnlyHisSecondaryGroups)
{
    FiltruPreturi f;
    f.idUtilizator = 7;
    // User 7 is permitted only Laminate, the secondary group of P1 and P3; the price list below
    // narrows in the same way to P1's rows 1, 2 and 3.
    EXPECT_EQ(randuri(DeschideArticolePreturi, f, "IDPROD"), QStringList({"P1", "P3"}));
    EXPECT_EQ(randuri(DeschidePreturiCatalog, f, "IDPRETCATALOG"), QStringList({"1", "2", "3"}));
    // A user with no permission rows gets an empty list, not an unrestricted one.
    f.idUtilizator = 8;
    EXPECT_EQ(randuri(DeschidePreturiCatalog, f, "IDPRETCATALOG"), QStringList());
    // with the right every group; the deleted supplier's price went with it
    f.toateGrupele = true;
    EXPECT_EQ(randuri(DeschidePreturiCatalog, f, "IDPRETCATALOG"), QStringList({"1", "2", "3", "4"}));
    f.optiune = 5;   // "Grupa de materii prime semifabricate"
    // The text matches Trefilate although the case differs; the principal group below is found the
    // same way, by "met" for Metale.
    f.text = QStringLiteral("TREF");
    EXPECT_EQ(randuri(DeschideArticolePreturi, f, "IDPROD"), QStringList({"P2"}));
    f.optiune = 4;   // "Grupa principala"
    f.text = QStringLiteral("met");
    EXPECT_EQ(randuri(DeschidePreturiCatalog, f, "IDPRETCATALOG"), QStringList({"1", "2", "3", "4"}));
}

TEST_F(SupplierPriceCatalogueDb, TheItemListStopsAtItsLimitUnlessAllAreAsked)
{
    // Adds as many items as the limit to the three from SetUp, so the table is certain to exceed
    // it by exactly three.
    t.exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                          "insert into PRODUSE (IDPROD, DENUMIRE) values ('X' || :i, 'x'); i = i + 1; end end")
               .arg(kLimitaArticole));
    FiltruPreturi f;
    f.toateGrupele = true;
    EXPECT_EQ(randuri(DeschideArticolePreturi, f, "IDPROD").size(), kLimitaArticole);
    f.toateArticolele = true;
    // Asking for all items lifts the limit and brings back the three rows beyond it.
    EXPECT_EQ(randuri(DeschideArticolePreturi, f, "IDPROD").size(), kLimitaArticole + 3);
}

TEST_F(SupplierPriceCatalogueDb, TheLaterOfTwoRowsOfAnItemEndsAsItsOnlyDefault)
{
    // Rows are handled in order: 3 becomes P1's default first, then 2 takes over and 3 falls back
    // to 'F'. Row 4 belongs to P2, so it does not compete with them.
    inLot([&] { FaPretImplicitAchizitii(w, {{3, "P1"}, {2, "P1"}, {4, "P2"}}); });
    EXPECT_EQ(t.scalar("select list(x) from (select IDPRETCATALOG || coalesce(IMPLICIT, '-') as x from PRETCATALOG order by IDPRETCATALOG)"),
              "1F,2T,3F,4T");

    // Row 2 has 70 lei and no euro price; the missing euro is copied as null, not converted or set
    // to 0.
    inLot([&] { AplicaPretCatalogCaPrestabilit(w, {{2, "P1"}}); });
    EXPECT_EQ(t.scalar("select COSTPRESTABILIT || '|' || coalesce(COSTPRESTABILITEURO, 'null') || '|' || FURNIZOR || '|' || PRETIMPLICIT "
                       "from PRODUSE where IDPROD = 'P1'"),
              "70.0000|null|Metalurgica SA|Pret in RON");

    inLot([&] { AplicaFurnizorPreturi(w, {{1, "P1"}}, 12); });
    // An empty selection deletes nothing; the call after it removes row 3 alone.
    inLot([&] { StergePreturiCatalog(w, {}); });
    inLot([&] { StergePreturiCatalog(w, {{3, "P1"}}); });
    EXPECT_EQ(t.scalar("select list(x) from (select IDPRETCATALOG || ':' || IDPARTENER as x from PRETCATALOG order by IDPRETCATALOG)"),
              "1:12,2:12,4:11");
}

// Needs no database, as PretPrestabilit only calculates.
TEST(StandardPriceForms, EachBasisAtTheRateAndWeight)
{
    struct Caz {
        int baza;
        double pret, curs;
        std::optional<double> greutate;
        FormePret asteptat;   // lei, euro, lei/kg, euro/kg
    };
    // Basis 1 with 10 euro, rate 5 and weight 4 gives 50 lei, then 12.5 lei and 2.5 euro per kg. A
    // missing rate or weight zeroes the forms that depend on it, and a weight of 0 counts as
    // missing. Basis 2 without a weight therefore keeps only the typed 15 lei per kg.
    const Caz cazuri[] = {
        {0, 100, 5, 2, {100, 20, 50, 10}},
        {0, 100, 5, 0, {100, 20, 0, 0}},
        {0, 100, 5, std::nullopt, {100, 20, 0, 0}},
        {0, 100, 0, 2, {100, 0, 50, 0}},
        {1, 10, 5, 4, {50, 10, 12.5, 2.5}},
        {1, 10, 0, 4, {0, 10, 0, 2.5}},
        {2, 15, 5, 2, {30, 6, 15, 3}},
        {2, 15, 5, std::nullopt, {0, 0, 15, 0}},
        {3, 3, 5, 2, {30, 6, 15, 3}},
        // halves go to the even neighbour: 1/0.8 = 1.25 per kg is exact, 0.00125 x 10000 = 12.5 -> 12
        {0, 0.00125, 1, 1, {0.00125, 0.0012, 0.0012, 0.0012}},
    };
    for (const Caz& c : cazuri) {
        const FormePret f = PretPrestabilit(c.baza, c.pret, c.curs, c.greutate);
        EXPECT_DOUBLE_EQ(f.lei, c.asteptat.lei) << c.baza << " " << c.pret;
        EXPECT_DOUBLE_EQ(f.euro, c.asteptat.euro) << c.baza << " " << c.pret;
        EXPECT_DOUBLE_EQ(f.leiPeKg, c.asteptat.leiPeKg) << c.baza << " " << c.pret;
        EXPECT_DOUBLE_EQ(f.euroPeKg, c.asteptat.euroPeKg) << c.baza << " " << c.pret;
    }
}

TEST_F(SupplierPriceCatalogueDb, AStandardPriceByHandKeepsTheOldOneAndIgnoresTheLock)
{
    // The item's own basis index, 0, makes 100 a price in lei; rate 5 and weight 2 give the other
    // three forms. The lock is still 'T' afterwards.
    inLot([&] { AplicaPretPrestabilit(w, QStringLiteral("P1"), {100, 5, QStringLiteral("Metalica SRL")}, st); });
    EXPECT_EQ(t.scalar("select COSTPRESTABILIT || '|' || COSTPRESTABILITEURO || '|' || PRETPERKG || '|' || PRETPERKGEURO || '|' || "
                       "CURSVALUTAR || '|' || FURNIZOR || '|' || DATAPRET || '|' || OPERATORPRET || '|' || BLOCATPRET || '|' || PRETIMPLICIT "
                       "from PRODUSE where IDPROD = 'P1'"),
              "100.0000|20.0000|50.0000|10.0000|5.0000|Metalica SRL|2026-12-18|Ion Pop|T|Pret in RON");
    // The replaced values are copied as they stood, including the spaces around the supplier name
    // and the null euro price.
    EXPECT_EQ(t.scalar("select PRETPRESTABILIT || '|' || cast(PRETACHIZITIERON as decimal(9,2)) || '|' || coalesce(PRETACHIZITIEEURO, 'null') || '|' || "
                       "FURNIZOR || '|' || DATAPRET || '|' || OPERATORPRET || '|' || cast(CURSVALUTAR as decimal(9,2)) from ISTORICPRETURI"),
              "Pret in RON|50.00|null| metalica srl |2026-01-05|Ana|4.90");

    // an item with no basis index fails and writes nothing
    shell::RestartTranzactie(w);
    EXPECT_THROW(AplicaPretPrestabilit(w, QStringLiteral("P3"), {100, 5, QStringLiteral("x")}, st), std::runtime_error);
    shell::AnuleazaTranzactie(w);
    EXPECT_EQ(t.scalar("select count(*) from ISTORICPRETURI"), "1");

    // the basis alone leaves the prices; the lock comes and goes
    inLot([&] { AplicaBazaPretPrestabilit(w, QStringLiteral("P1"), 1); });
    // Unlocking stores null rather than 'F'.
    inLot([&] { BlocheazaPretPrestabilit(w, {QStringLiteral("P1"), QStringLiteral("P2")}, false); });
    EXPECT_EQ(t.scalar("select PRETIMPLICIT || '|' || IDPRETIMPLICIT || '|' || COSTPRESTABILIT || '|' || coalesce(BLOCATPRET, 'null') "
                       "from PRODUSE where IDPROD = 'P1'"),
              "Pret in EURO|1|100.0000|null");
}

TEST_F(SupplierPriceCatalogueDb, TheDefaultFromTheStandardPriceNeedsASupplierOfThatExactName)
{
    bool facut = false;
    // Nimeni matches no partner, so the call returns false and P2 keeps its single supplier row.
    inLot([&] { facut = PretImplicitDinPrestabilit(t.db, w, QStringLiteral("P2"), st); });
    EXPECT_FALSE(facut);
    EXPECT_EQ(t.scalar("select count(*) from PRETCATALOG where IDPROD = 'P2'"), "1");

    // The name matches Metalica SRL once spaces and case are set aside. A new row 101 becomes the
    // default with the standard price of 50 lei, and the former default, row 1, loses its mark.
    inLot([&] { facut = PretImplicitDinPrestabilit(t.db, w, QStringLiteral("P1"), st); });
    EXPECT_TRUE(facut);
    EXPECT_EQ(t.scalar("select list(x) from (select IDPRETCATALOG || coalesce(IMPLICIT, '-') as x from PRETCATALOG "
                       "where IDPROD = 'P1' order by IDPRETCATALOG)"),
              "1-,2-,3-,101T");
    EXPECT_EQ(t.scalar("select IDPARTENER || '|' || PRETINLEI || '|' || BAZAPRET || '|' || NRZILELIV || '|' || OPERATOR "
                       "from PRETCATALOG where IDPRETCATALOG = 101"),
              "11|50.0000|Pret in RON|0|Ion Pop");
}

TEST_F(SupplierPriceCatalogueDb, PartnersAreFoundByNamePrefix)
{
    // The search drops the leading space and ignores case, so both remaining partners match; one
    // more letter is enough to leave only Metalurgica.
    EXPECT_EQ(CautaParteneri(r, QStringLiteral(" METAL")).size(), 2);
    const auto unul = CautaParteneri(r, QStringLiteral("metalu"));
    ASSERT_EQ(unul.size(), 1);
    EXPECT_EQ(unul[0].id, 12);
    EXPECT_EQ(unul[0].denumire, "Metalurgica SA");
    EXPECT_TRUE(CautaParteneri(r, QStringLiteral("zz")).isEmpty());
}

} // namespace
