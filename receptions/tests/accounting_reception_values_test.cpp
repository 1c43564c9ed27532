// The arithmetic of an accounting reception's goods lines, totals and cost
// tools, against hand-computed figures.

#include "receptions/accounting_reception_storno.h"
#include "receptions/accounting_reception_payments.h"
#include "receptions/accounting_reception_values.h"

#include <gtest/gtest.h>

namespace receptions::test {
namespace {

// Rate, quantity and price are set first, then CalculValoriIntrari derives the values from them.
// With 10 and 10 at the default 19% the line holds 100 net and 19 VAT.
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
    // Set directly, so nothing is recomputed and the values still match a price of 0. The entry of
    // 119 must replace this 5: 119 / 1.19 = 100 net, and 100 / 10 = 10 per unit.
    l.pretinregum = 5;
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valctva, 119.0, 0));
    EXPECT_DOUBLE_EQ(l.valtva, 19);
    EXPECT_DOUBLE_EQ(l.valftva, 100);
    EXPECT_DOUBLE_EQ(l.pretinregum, 10);

    // at a rate the currency follows the lei value; without one it stays
    EXPECT_TRUE(editeazaMarfa(l, CelulaMarfa::Valftva, 200.0, 5));
    // 200 lei at rate 5 is 40 in currency, and over 10 units 4 each.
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
        // Copied before the edit, because a refused entry has to leave the net value as it was.
        const LinieMarfa inainte = l;
        EXPECT_EQ(editeazaMarfa(l, CelulaMarfa::Valftva, c.entry, 1), c.acceptat) << c.cantitate << " " << c.pret;
        if (!c.acceptat)
            EXPECT_DOUBLE_EQ(l.valftva, inainte.valftva);
    }
    LinieMarfa storno = linie(-2, 10);
    ASSERT_TRUE(editeazaMarfa(storno, CelulaMarfa::Valftva, -30.0, 1));
    // -30 over -2 units gives +15: the sign of a storno line sits in its quantity and the price
    // stays positive. Changing the quantity there from -2 to -3 is refused.
    EXPECT_DOUBLE_EQ(storno.pretinregum, 15);
    EXPECT_FALSE(editeazaMarfa(storno, CelulaMarfa::Cantitate, -3.0, 1));
}

TEST(AccountingReceptionValues, MarkUpRoundsHalvesAwayOrToEvenByTheEditedCell)
{
    LinieMarfa l = linie(10, 32);
    ASSERT_TRUE(editeazaMarfa(l, CelulaMarfa::Pretvanzftva, 33.0, 1));
    // The mark-up is (33 - 32) / 32 = 3.125%, an exact tie in binary. Entered as a unit price it
    // rounds away from zero to 3.13; entered below as a value of 330 it gives the same unit price
    // but rounds to the even digit, 3.12. One shared rounding would break one of the two.
    EXPECT_DOUBLE_EQ(l.valadaosp, 3.13);
    LinieMarfa m = linie(10, 32);
    ASSERT_TRUE(editeazaMarfa(m, CelulaMarfa::Valvanzftva, 330.0, 1));
    EXPECT_DOUBLE_EQ(m.pretvanzftva, 33);
    EXPECT_DOUBLE_EQ(m.valadaosp, 3.12);
    EXPECT_DOUBLE_EQ(R2(0.125), 0.13);
    // The negative tie shows that R2 rounds away from zero and not upwards.
    EXPECT_DOUBLE_EQ(R2(-0.125), -0.13);
}

TEST(AccountingReceptionValues, TotalsTakeReverseChargeDischargeAndCorrections)
{
    ReceptieContabila r;
    r.marfuri << linie(10, 10) << linie(1, 100);
    // The line was computed before the flag was set, so it still carries 19 of VAT and CalculSume
    // has to leave it out itself.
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
    // Discharge and correction are both subtracted: 250 - 10 - 50 = 190. The correction does not
    // touch the VAT of 26.6, and the total with VAT also goes without the reverse-charge 19.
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
    // The share goes into the value and the unit price follows: 110 / 10 = 11. The second line
    // also takes 10, and its VAT grows with it: 110 x 19% = 20.9.
    EXPECT_DOUBLE_EQ(r.marfuri[0].pretinregum, 11);
    EXPECT_DOUBLE_EQ(r.marfuri[1].valftva, 110);
    EXPECT_DOUBLE_EQ(r.marfuri[1].valtva, 20.9);
    EXPECT_EQ(r.servicii[0].valIncorporata, 1);
    corecteazaCuServicii(r, {0});   // an incorporated line counts twice
    // The service is worth 20 and is already inside the goods values, so the correction is 2 x 20
    // = 40.
    EXPECT_DOUBLE_EQ(r.corectieRon, 40);
    anuleazaIncorporarea(r);
    EXPECT_DOUBLE_EQ(r.marfuri[0].valftva, 100);
    EXPECT_DOUBLE_EQ(r.marfuri[1].pretinregum, 25);
    EXPECT_EQ(r.servicii[0].valIncorporata, 0);

    ASSERT_TRUE(repartizeaza(r, 10, FelRepartizare::Procent));
    EXPECT_DOUBLE_EQ(r.marfuri[1].valftva, 110);
    // Spreads build on one another: 10% took this price from 10 to 11, and the constant 0.5 per
    // unit makes it 11.5. A proportional spread of 0 is refused.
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
    // Values take the negated quantity: -3 x 12.5 = -37.5. The VAT of -7.125 rounds away from zero
    // to -7.13, and the sale value is -3 x 23.8 = -71.4.
    EXPECT_DOUBLE_EQ(l.valftva, -37.5);
    EXPECT_DOUBLE_EQ(l.valtva, -7.13);
    EXPECT_DOUBLE_EQ(l.valvanzctva, -71.4);
    EXPECT_DOUBLE_EQ(l.valoareinvaluta, -7.5);
    // The mark-up comes from the lot with sign and size unchanged; recomputed from the prices it
    // would be 3 x 7.5 = 22.5, not 75.
    EXPECT_DOUBLE_EQ(l.valadaos, 75);
    EXPECT_DOUBLE_EQ(l.valadaosp, 60);
    EXPECT_EQ(l.idindextmp, 77);
    EXPECT_EQ(l.taxinversa, 0);
}

} // namespace
} // namespace receptions::test

namespace receptions::test {
namespace {

// A row of "Plati efectuate": the edited amount drives the other at the row's
// rate, to the even cent; an emptied rate is 1 and a rate of 0 keeps the other at 0.
TEST(AccountingReceptionPayments, ARowsLeiAndCurrencyFollowEachOther)
{
    struct Caz {
        double curs, valuta, ron;
        CelulaPlata celula;
        std::optional<double> entry;
        double cursDupa, valutaDupa, ronDupa;
    };
    // A new rate keeps the currency amount and recomputes lei: 100 x 5 = 500. A lei entry is
    // divided by the rate: 24.5 / 4.9 = 5. Clearing either amount zeroes both but leaves the rate
    // at 4.9.
    const Caz cazuri[] = {
        {2, 100, 200, CelulaPlata::Valuta, 10.0625, 2, 10.0625, 20.12},        // 20.125 to the even cent
        {4.9, 100, 490, CelulaPlata::Ron, 24.5, 4.9, 5, 24.5},
        {4.9, 100, 490, CelulaPlata::Curs, 5, 5, 100, 500},
        {4.9, 100, 490, CelulaPlata::Curs, std::nullopt, 1, 100, 100},
        {4.9, 100, 490, CelulaPlata::Valuta, std::nullopt, 4.9, 0, 0},
        {4.9, 100, 490, CelulaPlata::Ron, std::nullopt, 4.9, 0, 0},
        {0, 0, 0, CelulaPlata::Ron, 80, 0, 0, 80},
        {0, 0, 0, CelulaPlata::Valuta, 80, 0, 80, 0},
        {2, 0, 0, CelulaPlata::Ron, 0.25, 2, 0.12, 0.25},                       // 0.125 down to the even cent
    };
    for (const Caz& c : cazuri) {
        RandPlata p;
        p.curs = c.curs;
        p.valinvaluta = c.valuta;
        p.opercurenta = c.ron;
        editeazaRandPlata(p, c.celula, c.entry);
        EXPECT_DOUBLE_EQ(p.curs, c.cursDupa);
        EXPECT_DOUBLE_EQ(p.valinvaluta, c.valutaDupa) << int(c.celula) << " " << c.entry.value_or(-1);
        EXPECT_DOUBLE_EQ(p.opercurenta, c.ronDupa) << int(c.celula) << " " << c.entry.value_or(-1);
    }
}

TEST(AccountingReceptionPayments, TheImmediatePaymentsAmountsFollowTheHeaderRate)
{
    PlataImediata p;
    sumaPlataDinRon(p, 100.5, 4);
    EXPECT_DOUBLE_EQ(p.sumaValuta, 25.12);   // 25.125 to the even cent
    sumaPlataDinValuta(p, 20, 4.97);
    EXPECT_DOUBLE_EQ(p.sumaRon, 99.4);
    // Clearing the currency amount takes the lei to 0 instead of keeping the 99.4 from 20 x 4.97.
    sumaPlataDinValuta(p, std::nullopt, 4.97);
    EXPECT_DOUBLE_EQ(p.sumaRon, 0);
    // at rate 1 both amounts are equal whichever was typed
    sumaPlataDinRon(p, 123.45, 1);
    EXPECT_DOUBLE_EQ(p.sumaValuta, 123.45);

    // ticking "Plata receptie" again takes the totals of the moment
    ReceptieContabila r;
    r.totalCuTva = 119;
    r.totalValuta = 24;
    platesteTotalul(r);
    EXPECT_DOUBLE_EQ(r.plata.sumaRon, 119);
    r.totalCuTva = 238;
    // A second call replaces the amount; adding would give 119 + 238 = 357.
    platesteTotalul(r);
    EXPECT_DOUBLE_EQ(r.plata.sumaRon, 238);
    EXPECT_DOUBLE_EQ(r.plata.sumaValuta, 24);
}

} // namespace
} // namespace receptions::test
