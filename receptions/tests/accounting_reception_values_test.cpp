// The arithmetic of an accounting reception's goods lines, totals and cost
// tools, against hand-computed figures.

#include "receptions/accounting_reception_storno.h"
#include "receptions/accounting_reception_values.h"

#include <gtest/gtest.h>

namespace receptions::test {
namespace {

LinieMarfa linie(double cantitate, double pret, int cota = 19)
{
    LinieMarfa l;
    l.tva.cota = cota;
    l.cantitate = cantitate;
    l.pretinregum = pret;
    CalculValoriIntrari(l);
    return l;
}

TEST(AccountingReceptionValues, AnEditedValueRecomputesPriceVatAndCurrency)
{
    LinieMarfa l = linie(10, 0);
    l.pretinregum = 5;
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valctva, 119.0, 0));
    EXPECT_DOUBLE_EQ(l.valtva, 19);
    EXPECT_DOUBLE_EQ(l.valftva, 100);
    EXPECT_DOUBLE_EQ(l.pretinregum, 10);

    // at a rate the currency follows the lei value; without one it stays
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valftva, 200.0, 5));
    EXPECT_DOUBLE_EQ(l.valoareinvaluta, 40);
    EXPECT_DOUBLE_EQ(l.pretinvaluta, 4);
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valftva, 300.0, 0));
    EXPECT_DOUBLE_EQ(l.valoareinvaluta, 40);
    // with rate 0 a currency value zeroes the lei side
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valoareinvaluta, 50.0, 0));
    EXPECT_DOUBLE_EQ(l.pretinregum, 0);
    EXPECT_DOUBLE_EQ(l.valctva, 0);
}

TEST(AccountingReceptionValues, ValueEntriesAreRefusedByTheGuards)
{
    struct Caz {
        double cantitate, pret;
        std::optional<double> entry;
        bool acceptat;
    };
    const Caz cazuri[] = {
        {10, 10, std::nullopt, false},   // empty on a priced line
        {10, 10, 0.0, false},            // 0 on a priced line
        {10, 0, 0.0, true},              // 0 without a price zeroes the values
        {0, 10, 50.0, false},            // no quantity
        {-2, 10, 30.0, false},           // a storno line takes no positive value
        {-2, 10, -30.0, true},
    };
    for (const Caz& c : cazuri) {
        LinieMarfa l = linie(c.cantitate, c.pret);
        const LinieMarfa inainte = l;
        EXPECT_EQ(editeazaMarfa(l, CelulaMarfa::Valftva, c.entry, 1), c.acceptat) << c.cantitate << " " << c.pret;
        if (!c.acceptat)
            EXPECT_DOUBLE_EQ(l.valftva, inainte.valftva);
    }
    LinieMarfa storno = linie(-2, 10);
    ASSERT_TRUE(editeazaMarfa(storno, CelulaMarfa::Valftva, -30.0, 1));
    EXPECT_DOUBLE_EQ(storno.pretinregum, 15);
    EXPECT_FALSE(editeazaMarfa(storno, CelulaMarfa::Cantitate, -3.0, 1));
}

TEST(AccountingReceptionValues, MarkUpRoundsHalvesAwayOrToEvenByTheEditedCell)
{
    LinieMarfa l = linie(10, 32);
    ASSERT_TRUE(editeazaMarfa(l, CelulaMarfa::Pretvanzftva, 33.0, 1));
    EXPECT_DOUBLE_EQ(l.valadaosp, 3.13);
    LinieMarfa m = linie(10, 32);
    ASSERT_TRUE(editeazaMarfa(m, CelulaMarfa::Valvanzftva, 330.0, 1));
    EXPECT_DOUBLE_EQ(m.pretvanzftva, 33);
    EXPECT_DOUBLE_EQ(m.valadaosp, 3.12);
    EXPECT_DOUBLE_EQ(R2(0.125), 0.13);
    EXPECT_DOUBLE_EQ(R2(-0.125), -0.13);
}

TEST(AccountingReceptionValues, TotalsTakeReverseChargeDischargeAndCorrections)
{
    ReceptieContabila r;
    r.marfuri << linie(10, 10) << linie(1, 100);
    r.marfuri[1].taxinversa = 1;   // its VAT stays out of "TVA"
    LinieServiciu s;
    s.cantitate = 1;
    s.pretunitar = 50;
    s.tva.cota = 19;
    calculServiciu(s, 0);
    r.servicii << s;
    LinieDescarcare d;
    d.cantitate = 2;
    d.pretunitar = 5;
    d.tva.cota = 19;
    calculDescarcare(d);
    r.descarcari << d;
    r.corectieRon = 50;
    CalculSume(r);
    EXPECT_DOUBLE_EQ(r.totalFaraTva, 100 + 100 + 50 - 10 - 50);
    EXPECT_DOUBLE_EQ(r.totalTva, 19 + 9.5 - 1.9);
    EXPECT_DOUBLE_EQ(r.totalCuTva, 190 + 26.6);
}

TEST(AccountingReceptionValues, IncorporatedServicesSpreadOverTheGoodsAndComeBackOut)
{
    ReceptieContabila r;
    r.marfuri << linie(10, 10) << linie(4, 25);
    LinieServiciu s;
    s.cantitate = 1;
    s.pretunitar = 20;
    calculServiciu(s, 0);
    r.servicii << s;
    ASSERT_TRUE(incorporeazaServicii(r, {0}));
    // k = 20 / 200 = 0.1
    EXPECT_DOUBLE_EQ(r.marfuri[0].valftva, 110);
    EXPECT_DOUBLE_EQ(r.marfuri[0].pretinregum, 11);
    EXPECT_DOUBLE_EQ(r.marfuri[1].valftva, 110);
    EXPECT_DOUBLE_EQ(r.marfuri[1].valtva, 20.9);
    EXPECT_EQ(r.servicii[0].valIncorporata, 1);
    corecteazaCuServicii(r, {0});   // an incorporated line counts twice
    EXPECT_DOUBLE_EQ(r.corectieRon, 40);
    anuleazaIncorporarea(r);
    EXPECT_DOUBLE_EQ(r.marfuri[0].valftva, 100);
    EXPECT_DOUBLE_EQ(r.marfuri[1].pretinregum, 25);
    EXPECT_EQ(r.servicii[0].valIncorporata, 0);

    ASSERT_TRUE(repartizeaza(r, 10, FelRepartizare::Procent));
    EXPECT_DOUBLE_EQ(r.marfuri[1].valftva, 110);
    ASSERT_TRUE(repartizeaza(r, 0.5, FelRepartizare::Constant));
    EXPECT_DOUBLE_EQ(r.marfuri[0].pretinregum, 11.5);
    EXPECT_FALSE(repartizeaza(r, 0, FelRepartizare::Proportional));
}

TEST(AccountingReceptionValues, ALotSentBackIsANegativeLineKeepingItsMarkUp)
{
    shell::PickedRow lot;
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"IDPROD", "A1"}, {"CANT", 3}, {"PRETUNITAR", 12.5}, {"PREVINZFTVA", 20}, {"PRETVINZCTVA", 23.8},
             {"VALOAREADAOS", 75}, {"ADOASPROCENTUAL", 60}, {"PRETINVALUTA", 2.5}, {"ID", 77}, {"IDGESTCONT", 71},
             {"IDCODTAXINVERSA", 0}})
        lot.set(QLatin1String(k), v);
    CodTvaLinie t;
    t.cota = 19;
    const LinieMarfa l = linieStorno(lot, t);
    EXPECT_DOUBLE_EQ(l.cantitate, -3);
    EXPECT_DOUBLE_EQ(l.valftva, -37.5);
    EXPECT_DOUBLE_EQ(l.valtva, -7.13);
    EXPECT_DOUBLE_EQ(l.valvanzctva, -71.4);
    EXPECT_DOUBLE_EQ(l.valoareinvaluta, -7.5);
    EXPECT_DOUBLE_EQ(l.valadaos, 75);
    EXPECT_DOUBLE_EQ(l.valadaosp, 60);
    EXPECT_EQ(l.idindextmp, 77);
    EXPECT_EQ(l.taxinversa, 0);
}

} // namespace
} // namespace receptions::test
