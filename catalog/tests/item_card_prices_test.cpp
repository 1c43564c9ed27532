// The item card's arithmetic: 4-decimal rounding, the four price forms, masses and sizes.

#include "catalog/item_card_prices.h"

#include <gtest/gtest.h>

namespace {

using catalog::FormePret;
using catalog::ModRotunjire;

// Pins the arithmetic behind the item card without window or database. The rounding tests fix how
// ties fall, the price test rewrites a set of four forms (lei, euro, each per piece and per kg)
// from the one its basis number selects, and the size test carries one record through mass,
// surface and volume. The expected prices depend on the rounding, since each derived form has at
// most four decimals.
TEST(ItemCardRounding, FourDecimalsByMode)
{
    struct Caz {
        double x;
        double laPar, departe;
    };
    // exact halves (x * 10000 is representable), then ordinary values
    const Caz cazuri[] = {
        {0.03125, 0.0312, 0.0313},   {0.09375, 0.0938, 0.0938}, {-0.03125, -0.0312, -0.0313},
        {99.9998932, 99.9999, 99.9999}, {39.99996, 40.0, 40.0},  {2.0, 2.0, 2.0},
    };
    // 0.03125 scales to 312.5, so ties-to-even gives 312 and away-from-zero 313; 0.09375 scales to
    // 937.5, where both modes reach 938.
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(catalog::RotunjesteLa4(c.x, ModRotunjire::LaPar), c.laPar);
        EXPECT_DOUBLE_EQ(catalog::RotunjesteLa4(c.x, ModRotunjire::DeparteDeZero), c.departe);
    }
    // no correction for binary noise: 0.00015 scales to just below the half, 1.00005 just above
    EXPECT_DOUBLE_EQ(catalog::r4(0.00015), 0.0001);
    EXPECT_DOUBLE_EQ(catalog::r4(1.00005), 1.0001);
    EXPECT_DOUBLE_EQ(catalog::r4(0.12345), 0.1234);
}

TEST(ItemCardRounding, MinimumPurchaseQuantityHalvesToEven)
{
    EXPECT_EQ(catalog::RotunjesteNrBuc(2.5), 2);
    EXPECT_EQ(catalog::RotunjesteNrBuc(3.5), 4);
    EXPECT_EQ(catalog::RotunjesteNrBuc(-2.5), -2);
    EXPECT_EQ(catalog::RotunjesteNrBuc(2.6), 3);
}

TEST(ItemCardPrices, FormsFollowTheBasis)
{
    struct Caz {
        const char* nume;
        int baza;
        double r, m;
        bool grila;
        FormePret intrare, iesire;
    };
    // With basis 0, 100 lei / 4.9771 gives 20.092 euro, and dividing by mass 2.5 gives 40 and
    // 8.0368 per kg. Basis 3 runs back from 8.0368: 20.092 * 4.9771 is 99.9998932, hence 99.9999
    // and not 100.
    const Caz cazuri[] = {
        {"lei entered", 0, 4.9771, 2.5, false, {100, 0, 0, 0}, {100, 20.092, 40, 8.0368}},
        {"euro per kg in a grid row", 3, 4.9771, 2.5, true, {0, 0, 0, 8.0368}, {99.9999, 20.092, 40, 8.0368}},
        {"no mass: per-kg forms kept", 0, 5, 0, true, {100, 0, 7, 8}, {100, 20, 7, 8}},
        {"per-kg basis without mass", 2, 5, 0, true, {3, 3, 12, 0}, {0, 0, 12, 0}},
        {"reference euro at rate 0", 1, 0, 2, false, {50, 10, 0, 0}, {0, 10, 0, 5}},
        {"grid euro at rate 0 keeps lei", 1, 0, 2, true, {50, 10, 0, 0}, {50, 10, 25, 5}},
        {"lei at rate 0 keeps euro", 0, 0, 0, true, {10, 3, 0, 0}, {10, 3, 0, 0}},
        {"another basis", 7, 5, 2, true, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        FormePret p = c.intrare;
        // The last flag decides what happens to a form that a zero rate makes impossible to
        // derive: a grid row keeps its old lei (50), a reference price drops to 0.
        catalog::DerivaPret(p, c.baza, c.r, c.m, c.grila);
        EXPECT_DOUBLE_EQ(p.lei, c.iesire.lei);
        EXPECT_DOUBLE_EQ(p.euro, c.iesire.euro);
        EXPECT_DOUBLE_EQ(p.leiPeKg, c.iesire.leiPeKg);
        EXPECT_DOUBLE_EQ(p.euroPeKg, c.iesire.euroPeKg);
    }
}

TEST(ItemCardSizes, MassesSurfaceAndVolume)
{
    catalog::Dimensiuni d;
    d.masaNeta = 10;
    d.lungime = 3;
    catalog::CalculeazaMasaPeLungime(d);
    EXPECT_DOUBLE_EQ(d.masaNetaLung, 3.33);
    // Zero length must give 0 rather than a division by zero.
    d.lungime = 0;
    catalog::CalculeazaMasaPeLungime(d);
    EXPECT_DOUBLE_EQ(d.masaNetaLung, 0);

    d.lungime = 2;
    d.masaNetaLung = 1.255;
    catalog::CalculeazaMasaNeta(d);
    EXPECT_DOUBLE_EQ(d.masaNeta, 2.51);

    d.greutateAmbalaj = 0.5;
    d.umMsBruta.clear();
    catalog::CalculeazaMasaBruta(d);
    EXPECT_DOUBLE_EQ(d.masaBruta, 3.01);
    EXPECT_EQ(d.umMsBruta, "kg");

    // factors as the company's UMTRANSFORM rows give them
    const catalog::FactorLungime f = [](const QString& din, const QString& in) {
        const auto i = [](const QString& u) { return u == u"cm" ? 1 : u == u"mm" ? 2 : 0; };
        const double metri[] = {1, 0.01, 0.001};
        return metri[i(din)] / metri[i(in)];
    };
    d.lungime = 200;
    d.umLungime = QStringLiteral("cm");
    d.latime = 0.5;
    d.umLatime = QStringLiteral("m");
    d.inaltime = 100;
    d.umInaltime = QStringLiteral("mm");
    d.umSuprafata = QStringLiteral("m2");
    d.umVolum = QStringLiteral("cm3");
    catalog::CalculeazaSuprafata(d, f);
    catalog::CalculeazaVolum(d, f);
    EXPECT_DOUBLE_EQ(d.suprafata, 1.0);
    EXPECT_DOUBLE_EQ(d.volum, 200 * 50 * 10.0);
    // A surface unit that cannot be converted leaves the stored 7 untouched.
    d.umSuprafata = QStringLiteral("ha");
    d.suprafata = 7;
    catalog::CalculeazaSuprafata(d, f);
    EXPECT_DOUBLE_EQ(d.suprafata, 7);
}

} // namespace
