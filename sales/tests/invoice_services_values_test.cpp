/*
 * Checks the arithmetic of a service line without a database or a window. Each test starts from a
 * line with a quantity and a VAT rate, applies one operation (a typed cell, an advance reversal or
 * an invoice discount) and compares the whole set of derived amounts, so a side effect on another
 * field shows up too. The expected numbers also fix where rounding happens.
 */
#include "sales/invoice_services_discount.h"
#include "sales/invoice_services_values.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

// Expected amounts in the order quantity, unit price, currency price, currency value, value
// without VAT, VAT, value with VAT, currency VAT. The tables below are positional, so the order
// must not change.
struct Valori {
    double q, pu, pv, vv, vf, vt, vc, tv;
};

void expectValori(const LinieServiciu& l, const Valori& v)
{
    // The tolerance absorbs binary floating point noise only; a difference of one in the fourth
    // decimal of a price still fails.
    EXPECT_NEAR(l.cantitate, v.q, 1e-9);
    EXPECT_NEAR(l.pretUnitar, v.pu, 1e-9);
    EXPECT_NEAR(l.pretInValuta, v.pv, 1e-9);
    EXPECT_NEAR(l.valInValuta, v.vv, 1e-9);
    EXPECT_NEAR(l.valFtva, v.vf, 1e-9);
    EXPECT_NEAR(l.valTva, v.vt, 1e-9);
    EXPECT_NEAR(l.valCtva, v.vc, 1e-9);
    EXPECT_NEAR(l.tvaValuta, v.tv, 1e-9);
}

LinieServiciu linie(double q, double cota)
{
    LinieServiciu l;
    l.cantitate = q;
    l.tva.cota = cota;
    return l;
}

TEST(ServiceLineValues, TypedCellsRecomputeTheLine)
{
    using C = CelulaServiciu;
    struct Caz {
        const char* nume;
        double q, curs;
        C celula;
        double intrare;
        Valori asteptat;
    };
    // Prices keep four decimals and values two. In the second case the currency value comes first,
    // 1000 / 4.975 = 201.01, and the currency price is that rounded value over 3, so 67.0033;
    // dividing 333.3333 by the rate would give 67.0017.
    const Caz cazuri[] = {
        {"unit price", 3, 4.975, C::PretUnitar, 100, {3, 100, 20.1005, 60.30, 300, 57, 357, 11.46}},
        {"value without VAT", 3, 4.975, C::ValoareFaraTva, 1000, {3, 333.3333, 67.0033, 201.01, 1000, 190, 1190, 38.19}},
        {"value with VAT", 1, 5, C::ValoareCuTva, 119, {1, 100, 20, 20, 100, 19, 119, 3.8}},
        {"currency value", 2, 5, C::ValoareValuta, 50, {2, 125, 25, 50, 250, 47.5, 297.5, 9.5}},
        {"negative unit price zeroes", 3, 4.975, C::PretUnitar, -5, {3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        LinieServiciu l = linie(c.q, 19);
        ASSERT_TRUE(editeazaServiciu(l, c.celula, c.intrare, c.curs));
        expectValori(l, c.asteptat);
    }
}

TEST(ServiceLineValues, RefusalsQuantityWithoutPriceAndTypedVat)
{
    LinieServiciu l = linie(3, 19);
    ASSERT_TRUE(editeazaServiciu(l, CelulaServiciu::PretUnitar, 100, 4.975));
    // Zero and an empty cell are both refused for the three values, and the line must stay exactly
    // as the price edit left it.
    for (CelulaServiciu c : {CelulaServiciu::ValoareFaraTva, CelulaServiciu::ValoareCuTva, CelulaServiciu::ValoareValuta}) {
        EXPECT_FALSE(editeazaServiciu(l, c, 0.0, 4.975));
        EXPECT_FALSE(editeazaServiciu(l, c, std::nullopt, 4.975));
    }
    expectValori(l, {3, 100, 20.1005, 60.30, 300, 57, 357, 11.46});

    // a negative VAT is taken and the currency VAT follows it
    ASSERT_TRUE(editeazaServiciu(l, CelulaServiciu::ValoareTva, -10.0, 4.975));
    EXPECT_NEAR(l.valCtva, 290, 1e-9);
    EXPECT_NEAR(l.tvaValuta, -2.01, 1e-9);

    // a quantity on a line without a price changes only the quantity
    LinieServiciu fara = linie(0, 19);
    // A value without a price behind it; the quantity edit must leave this 40 alone instead of
    // recomputing it as 2 * 0.
    fara.valFtva = 40;
    ASSERT_TRUE(editeazaServiciu(fara, CelulaServiciu::Cantitate, 2.0, 1));
    expectValori(fara, {2, 0, 0, 0, 40, 0, 0, 0});
}

TEST(ServiceLineValues, AdvanceReversalTakesWhatIsLeft)
{
    struct Caz {
        const char* nume;
        QString moneda;
        AvansRamas avans;
        Valori asteptat;
    };
    // For lei the line takes the lei price, for EUR the currency price: -2 * 200 = -400, times
    // 4.975 = -1990. With no quantity left the whole 500 is reversed as -1 * 500, ignoring the old
    // unit price of 250.
    const Caz cazuri[] = {
        {"lei by quantity", "RON", {77, "120", "Avans", 1000, 201.01, 1, 1000, 201.005},
         {-1, 1000, 201.005, -201.01, -1000, -190, -1190, 0}},
        {"currency by quantity", "EUR", {77, "120", "Avans", 1990, 400, 2, 995, 200},
         {-2, 995, 200, -400, -1990, -378.1, -2368.1, 0}},
        {"lei with no quantity left", "RON", {77, "120", "Avans", 500, 0, 0, 250, 0}, {-1, 500, 100.5025, -100.5, -500, -95, -595, 0}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        LinieServiciu l = linie(0, 19);
        l.avans = kStornoAvans;
        aplicaStornoAvans(l, c.avans, c.moneda, 4.975);
        expectValori(l, c.asteptat);
        EXPECT_EQ(l.denumire, QStringLiteral("Storno Avans / Factura nr.  120"));
        EXPECT_EQ(l.idPozStornoAvans, 77);
        EXPECT_EQ(l.stornoAvans, QStringLiteral("120"));
    }
}

TEST(ServiceLineValues, WholeInvoiceDiscount)
{
    CodTva cota19;
    cota19.cota = 19;
    const LinieServiciu vida = pozitieVidaServicii(3, cota19, QString());
    // 5% of 1000 is 50, booked as quantity -1 so that the price stays positive and the values turn
    // negative. The currency price is rounded to two decimals: 50 / 4.975 = 10.05.
    const LinieServiciu p = linieDiscount({true, 5}, Totaluri{1000, 190, 1190, 201.01, 0, {}}, vida, 4.975);
    EXPECT_EQ(p.denumire, QStringLiteral("Discount 5 %"));
    EXPECT_EQ(p.pozitia, 3);
    expectValori(p, {-1, 50, 10.05, -10.05, -50, -9.5, -59.5, 0});
    // A fixed amount needs no totals, so empty ones are passed; the name then has no percentage.
    const LinieServiciu v = linieDiscount({false, 100}, Totaluri{}, vida, 4.975);
    EXPECT_EQ(v.denumire, QStringLiteral("Discount "));
    expectValori(v, {-1, 100, 20.1, -20.1, -100, -19, -119, 0});

    // refuzDiscount takes the totals as a callable, so this wraps a fixed sum in one.
    const auto totaluri = [](double faraTva) { return [faraTva] { return Totaluri{faraTva, 0, 0, 0, 0, {}}; }; };
    EXPECT_EQ(refuzDiscount({true, 0}, true, totaluri(10)), QStringLiteral(" Introduceti o valoare pozitiva pentru discount "));
    EXPECT_EQ(refuzDiscount({false, -3}, true, totaluri(10)), QStringLiteral(" Introduceti o valoare pozitiva pentru discount "));
    EXPECT_EQ(refuzDiscount({true, 5}, false, totaluri(10)),
              QStringLiteral("Nu ati introdus nici o pozitie, nu am la ce acorda discount "));
    // With lines present but a total of 0 there is nothing to discount. value_or turns a missing
    // refusal into a failed check instead of reading an empty optional.
    EXPECT_TRUE(refuzDiscount({true, 5}, true, totaluri(0)).value_or(QString()).startsWith(QStringLiteral("Total factura")));
    EXPECT_FALSE(refuzDiscount({true, 5}, true, totaluri(10)));
}

} // namespace
} // namespace sales
