/*
 * Checks the money arithmetic of one invoice line and of a list of lines, with no database or
 * window. A line is built with a quantity, a VAT rate and a cost, one cell is typed through
 * editeazaValoare, and the nine derived amounts are compared with figures worked out by hand.
 * Further tests cover entries that are refused, an empty VAT code, the invoice totals with their
 * mark-up alert, and the rounding of the currency value.
 */
#include "sales/line_values.h"

#include <gtest/gtest.h>

#include <functional>

namespace sales {
namespace {

// The cost goes into valoareFtva, the amount the mark-up is measured against: sold for 37.04 with
// a cost of 30, adaos is 7.04.
LinieMarfa linie(double q, double cota, double cost = 0)
{
    LinieMarfa l;
    l.cantitate = q;
    l.tva.cota = cota;
    l.valoareFtva = cost;
    return l;
}

// Expected amounts in the order the case table lists them: price without VAT, with VAT and in
// currency, value in currency, value without VAT, VAT, value with VAT, mark-up, VAT in currency.
// The braces are positional, so reordering the fields changes the meaning of every case.
struct Valori {
    double pf, pc, pv, vv, vf, vt, vc, ad, tv;
};

void expectValori(const LinieMarfa& l, const Valori& v)
{
    EXPECT_DOUBLE_EQ(l.pretVinz, v.pf);
    EXPECT_DOUBLE_EQ(l.pretVinzCtva, v.pc);
    EXPECT_DOUBLE_EQ(l.pretInValuta, v.pv);
    EXPECT_DOUBLE_EQ(l.valInValuta, v.vv);
    EXPECT_NEAR(l.valVinzFtva, v.vf, 1e-9);
    EXPECT_NEAR(l.valVinzTva, v.vt, 1e-9);
    EXPECT_NEAR(l.valVinzCtva, v.vc, 1e-9);
    EXPECT_NEAR(l.adaos, v.ad, 1e-9);
    EXPECT_DOUBLE_EQ(l.tvaValuta, v.tv);
}

TEST(LineValues, TypedCellsRecomputeTheLine)
{
    using C = CelulaValoare;
    struct Case {
        const char* name;
        LinieMarfa start;
        std::function<void(LinieMarfa&)> edit;
        Valori expected;
    };
    // The inner lambda copies v and r, because it runs long after the call to pf has returned.
    const auto pf = [](double v, double r) { return [=](LinieMarfa& l) { editeazaValoare(l, C::PretFaraTva, v, r); }; };
    // First case: 12.3456 x 3 = 37.0368, kept as 37.04, while 12.3456 / 4.975 gives the currency
    // price 2.4815. Second case: 7 x 10 = 70, less VAT 58.82, and 58.82 / 7 = 8.4029; the currency
    // price 1.6891 still comes from 10 / 1.19 = 8.4034.
    const QList<Case> cases = {
        {"price without VAT", linie(3, 19, 30), pf(12.3456, 4.975),
         {12.3456, 14.6913, 2.4815, 7.4445, 37.04, 7.04, 44.08, 7.04, 1.41}},
        // the price without VAT is derived again from the rounded value
        {"price with VAT", linie(7, 19), [](LinieMarfa& l) { editeazaValoare(l, C::PretCuTva, 10, 4.975); },
         {8.4029, 10, 1.6891, 11.8237, 58.82, 11.18, 70.00, 58.82, 2.25}},
        {"negative price zeroes the line", linie(3, 19, 30),
         [&](LinieMarfa& l) {
             pf(12.3456, 4.975)(l);
             editeazaValoare(l, C::PretFaraTva, -1, 4.975);
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"quantity 0: prices only", linie(0, 19), pf(10, 5), {10, 11.9, 2, 0, 0, 0, 0, 0, 0}},
        {"currency value on a reversal gives a negative price", linie(-2, 19, -20),
         [](LinieMarfa& l) { editeazaValoare(l, C::ValoareValuta, 100, 5); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative currency value on a reversal", linie(-2, 19, -20),
         [](LinieMarfa& l) { editeazaValoare(l, C::ValoareValuta, -100, 5); },
         {250, 297.5, 50, -100, -500, -95, -595, -480, -19}},
        {"VAT 0: value with VAT is the value without", linie(3, 19, 30),
         [&](LinieMarfa& l) {
             pf(20, 1)(l);
             editeazaValoare(l, C::ValoareTva, 0, 1);
         },
         {20, 20, 20, 60, 60, 0, 60, 30, 0}},
        {"rate changed: the price with VAT keeps the old rate", linie(3, 19, 30),
         [&](LinieMarfa& l) {
             // The new rate gives 60 x 9% = 5.4 VAT and 65.4 in all, while the unit price with VAT
             // stays at 23.8.
             pf(20, 1)(l);
             editeazaValoare(l, C::CotaTva, 9, 1);
         },
         {20, 23.8, 20, 60, 60, 5.4, 65.4, 30, 5.4}},
        {"currency VAT drives the VAT in lei", linie(2, 19),
         [&](LinieMarfa& l) {
             // 4 in currency at rate 5 is 20 lei of VAT, so the total is 120 and the price with
             // VAT becomes 120 / 2 = 60.
             pf(50, 5)(l);
             editeazaValoare(l, C::TvaValuta, 4, 5);
         },
         {50, 60, 10, 20, 100, 20, 120, 100, 4}},
        // a rate of 0 divides nothing: the currency prices stay 0
        {"rate 0", linie(2, 19), pf(10, 0), {10, 11.9, 0, 0, 20, 3.8, 23.8, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinieMarfa l = c.start;
        c.edit(l);
        expectValori(l, c.expected);
    }
}

TEST(LineValues, RefusedEntriesLeaveTheLineAsItWas)
{
    LinieMarfa l = linie(3, 19, 30);
    // A valid edit first, so that the amounts are not zero and a refused entry that altered them
    // would show.
    editeazaValoare(l, CelulaValoare::PretFaraTva, 12.3456, 4.975);
    const LinieMarfa inainte = l;
    EXPECT_FALSE(editeazaValoare(l, CelulaValoare::ValoareFaraTva, std::nullopt, 4.975));
    EXPECT_FALSE(editeazaValoare(l, CelulaValoare::ValoareCuTva, std::nullopt, 4.975));
    EXPECT_FALSE(editeazaValoare(l, CelulaValoare::ValoareTva, -5, 4.975));
    EXPECT_FALSE(editeazaValoare(l, CelulaValoare::TvaValuta, -1, 4.975));
    expectValori(l, {inainte.pretVinz, inainte.pretVinzCtva, inainte.pretInValuta, inainte.valInValuta, inainte.valVinzFtva,
                     inainte.valVinzTva, inainte.valVinzCtva, inainte.adaos, inainte.tvaValuta});
}

TEST(LineValues, AnUnknownVatCodeLeavesTheLineWithoutVat)
{
    LinieMarfa l = linie(2, 19, 10);
    editeazaValoare(l, CelulaValoare::PretFaraTva, 50, 1);
    aplicaCodTva(l, CodTva{}, 1);
    EXPECT_EQ(l.tva.cota, 0);
    EXPECT_EQ(l.valVinzTva, 0);
    EXPECT_EQ(l.valVinzCtva, l.valVinzFtva);
}

TEST(LineValues, TotalsCorrectionsAndMarkUpAlert)
{
    QList<LinieMarfa> linii{linie(1, 19, 500), linie(1, 19, 500.01), linie(-2, 19, -80)};
    editeazaValoare(linii[0], CelulaValoare::PretFaraTva, 500, 1);   // mark-up 0: listed
    editeazaValoare(linii[1], CelulaValoare::PretFaraTva, 600, 1);   // 99.99
    linii[1].valVinzTva = 100;                                      // a typed VAT amount stays
    linii[2].valVinzFtva = -100;                                     // reversal below cost: -20
    linii[2].valVinzTva = -10;
    for (LinieMarfa& l : linii)
        l.denumire = QStringLiteral("Art");
    // Without VAT: 500 + 600 - 100 = 1000, less the correction 10. VAT: 95 + 100 - 10 = 185. In
    // currency: 500 + 600 = 1100, less the correction 1; the reversal adds nothing there, as its
    // amounts were set by hand.
    const Totaluri t = calculValori(linii, 10, 1);
    EXPECT_NEAR(t.faraTva, 990, 1e-9);
    EXPECT_NEAR(t.tva, 185, 1e-9);
    EXPECT_NEAR(t.cuTva, 1175, 1e-9);
    EXPECT_NEAR(t.valuta, 1099, 1e-9);
    EXPECT_EQ(t.alertaAdaos, QStringLiteral("Pozitia 1 articol Art cod lot \rPozitia 3 articol Art cod lot \r"));
}

TEST(LineValues, ReceivableCurrencyValueRoundsHalvesToEven)
{
    EXPECT_DOUBLE_EQ(valoareInValutaCreanta(1000, 4.9), 204.08);
    // 0.125 and 0.375 are exact in binary, so these are true halves: one goes down to 0.12, the
    // other up to 0.38.
    EXPECT_DOUBLE_EQ(valoareInValutaCreanta(0.25, 2), 0.12);
    EXPECT_DOUBLE_EQ(valoareInValutaCreanta(0.75, 2), 0.38);
    EXPECT_DOUBLE_EQ(valoareInValutaCreanta(1000, 0), 0);
}

} // namespace
} // namespace sales
