/*
 * Checks how sale prices from a price list, the client's last invoice or a customer order are
 * written into an invoice line, and how lei and currency prices are rebuilt from each other. The
 * first tests need no database: they apply one command to a bare line and compare the eight
 * resulting amounts. The later ones look the prices up in a test database and apply them to an
 * invoice of two lines, where the second has no price to find and must stay as it was.
 */
#include "sales/invoice_prices.h"
#include "sales/tests/invoice_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace sales {
namespace {

// The cost is the stock value of the line, from which the markup follows: a sale value of 30
// against a cost of 20 gives 10.
LinieMarfa linie(double q, double cota, double cost = 0, const QString& cod = QStringLiteral("MARFA1"))
{
    LinieMarfa l;
    l.codArticol = cod;
    l.cantitate = q;
    l.tva.cota = cota;
    l.valoareFtva = cost;
    l.tvaValuta = 7;   // no price command touches it
    return l;
}

// Filled by position in the order expectValori() compares: price without and with VAT, price and
// value in currency, sale value without VAT, its VAT, the value with VAT, and the markup.
struct Valori {
    double pf, pc, pv, vv, vf, vt, vc, ad;
};

// The amounts are decimal roundings held in doubles, so they are compared within a tiny tolerance.
// The 7 set by linie() is checked each time to show that the VAT in currency was left alone.
void expectValori(const LinieMarfa& l, const Valori& v)
{
    EXPECT_NEAR(l.pretVinz, v.pf, 1e-9);
    EXPECT_NEAR(l.pretVinzCtva, v.pc, 1e-9);
    EXPECT_NEAR(l.pretInValuta, v.pv, 1e-9);
    EXPECT_NEAR(l.valInValuta, v.vv, 1e-9);
    EXPECT_NEAR(l.valVinzFtva, v.vf, 1e-9);
    EXPECT_NEAR(l.valVinzTva, v.vt, 1e-9);
    EXPECT_NEAR(l.valVinzCtva, v.vc, 1e-9);
    EXPECT_NEAR(l.adaos, v.ad, 1e-9);
    EXPECT_EQ(l.tvaValuta, 7);
}

TEST(InvoicePrices, EachSourceWritesTheLineByItsBasis)
{
    struct Case {
        const char* name;
        LinieMarfa start;
        std::function<void(LinieMarfa&)> aplica;
        Valori expected;
    };
    // The inner lambda runs long after this call has returned, so it must copy the price, basis
    // and rate; references to them would dangle.
    const auto lista = [](double pret, const char* baza, double R) {
        return [=](LinieMarfa& l) { EXPECT_TRUE(aplicaPretLista(l, {pret, QString::fromLatin1(baza)}, R)); };
    };
    // In the currency case 2 x 4.975 = 9.95 and ten units make 99.50; the VAT of 18.905 rounds to
    // 18.91 and the total is 118.41. In the case of 7 units at 10 with VAT, the value is 70 / 1.19
    // = 58.82, but the price stays 10 / 1.19 = 8.4034 and not 58.82 / 7 = 8.4029. Its rate of 0
    // gives currency amounts of 0 instead of a division.
    const QList<Case> cases = {
        {"list price without VAT", linie(3, 19, 20), lista(10, "Pret fara TVA (RON)", 4),
         {10, 11.9, 2.5, 7.5, 30, 5.7, 35.7, 10}},
        // the price without VAT is derived again from the rounded value with VAT
        {"list price with VAT", linie(3, 19), lista(11.90, "Pret cu TVA (RON)", 5), {10, 11.9, 2, 6, 30, 5.7, 35.7, 30}},
        {"list price in the currency", linie(10, 19), lista(2, "Pret in Euro fara tva", 4.975),
         {9.95, 11.8405, 2, 20, 99.5, 18.91, 118.41, 99.5}},
        {"last price with VAT follows the derived price", linie(3, 19),
         [](LinieMarfa& l) { aplicaUltimulPret(l, UltimulPret::CuTva, 11.90, 5); }, {10, 11.9, 2, 6, 30, 5.7, 35.7, 30}},
        {"last price with VAT, rounded value differs", linie(7, 19),
         [](LinieMarfa& l) { aplicaUltimulPret(l, UltimulPret::CuTva, 10, 0); }, {8.4034, 10, 0, 0, 58.82, 11.18, 70, 58.82}},
        {"last price in the currency", linie(4, 9), [](LinieMarfa& l) { aplicaUltimulPret(l, UltimulPret::Valuta, 2.5, 4.9); },
         {12.25, 13.3525, 2.5, 10, 49, 4.41, 53.41, 49}},
        // order prices keep 4 decimals in the value without VAT
        {"order price in lei", linie(3, 19), [](LinieMarfa& l) { aplicaPretComanda(l, PretComanda::Lei, 3.3333, 1); },
         {3.3333, 3.9666, 3.3333, 9.9999, 9.9999, 1.90, 11.8999, 9.9999}},
        {"order price 0 is applied", linie(3, 19, 5), [](LinieMarfa& l) {
             // A price of 10 is applied first so that the following 0 has something to overwrite.
             // The sale value falls to 0 and the markup to 0 - 5 = -5.
             aplicaPretComanda(l, PretComanda::Lei, 10, 5);
             aplicaPretComanda(l, PretComanda::Lei, 0, 5);
         }, {0, 0, 0, 0, 0, 0, 0, -5}},
        {"order price in the currency", linie(3, 19), [](LinieMarfa& l) { aplicaPretComanda(l, PretComanda::Valuta, 1.1111, 3); },
         {3.3333, 3.9666, 1.1111, 3.3333, 9.9999, 1.90, 11.8999, 9.9999}},
        {"rebuild lei from the currency keeps the currency value", linie(3, 19), [](LinieMarfa& l) {
             l.pretInValuta = 2;
             // 3 units at 2 would be 6, so the odd 5.5 shows whether the value in currency is kept
             // or computed again.
             l.valInValuta = 5.5;
             reconstruiestePret(l, Reconstruire::RonDinValuta, 5);
         }, {10, 11.9, 2, 5.5, 30, 5.7, 35.7, 30}},
        {"rebuild the currency from lei without VAT", linie(3, 19), [](LinieMarfa& l) {
             l.pretVinz = 10;
             // 10 / 4.975 rounds to 2.0101, and three units make 6.0303. The amounts in lei, the
             // price with VAT included, are not filled in.
             reconstruiestePret(l, Reconstruire::ValutaDinRonFaraTva, 4.975);
         }, {10, 0, 2.0101, 6.0303, 0, 0, 0, 0}},
        {"rebuild the currency from lei with VAT", linie(3, 19), [](LinieMarfa& l) {
             l.pretVinzCtva = 11.90;
             reconstruiestePret(l, Reconstruire::ValutaDinRonCuTva, 5);
         }, {10, 11.9, 2, 6, 30, 5.7, 35.7, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinieMarfa l = c.start;
        c.aplica(l);
        expectValori(l, c.expected);
    }
}

TEST(InvoicePrices, AListPriceOfZeroOrAnUnknownBasisLeavesTheLine)
{
    // The basis is matched exactly, including upper and lower case, so the lower-case spelling
    // counts as unknown just like the empty one.
    for (const PretLista& p : {PretLista{0, QStringLiteral("Pret fara TVA (RON)")}, PretLista{5, QStringLiteral("pret fara tva (ron)")},
                               PretLista{5, QString()}}) {
        LinieMarfa l = linie(3, 19);
        l.pretVinz = 4;
        EXPECT_FALSE(aplicaPretLista(l, p, 5));
        EXPECT_EQ(l.pretVinz, 4);
        // The price of 4 was set without its value, so a 0 here proves that the line was not
        // recalculated either.
        EXPECT_EQ(l.valVinzFtva, 0);
    }
}

// Two lists (the second the default) with prices for MARFA1, an earlier
// invoice of MARFA1 to client 1 and a customer-order position.
class InvoicePricesDb : public test::InvoiceFixture {
protected:
    // Client 3's issue in November is later than both issues to client 1, so a search that forgot
    // the client would return 99. MARFA2 has no list price, no earlier issue and no order
    // position.
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        admin::test::runAll(t->db, {
            QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('MARFA2', 'Marfa doi', 901)"),
            QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, IMPLICITA, ARHIVATA) values (1, 'Angro', 0, 0)"),
            QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, IMPLICITA, ARHIVATA) values (2, 'Standard', 1, 0)"),
            QStringLiteral("insert into LISTAPRET1 (ID, IDLISTA, IDPROD, PRET, BAZAPRET) values (1, 1, 'MARFA1', 10, 'Pret fara TVA (RON)')"),
            QStringLiteral("insert into LISTAPRET1 (ID, IDLISTA, IDPROD, PRET, BAZAPRET) values (2, 2, 'MARFA1', 11.90, 'Pret cu TVA (RON)')"),
            QStringLiteral("insert into OUTART (ID, IDINDEX, IDPROD, IDCLIENT, DATA, PREVINZFTVA, PRETVINZCTVA, PRETINVALUTA) "
                           "values (901, 101, 'MARFA1', 1, '2024-09-01', 8, 9.52, 1.6)"),
            QStringLiteral("insert into OUTART (ID, IDINDEX, IDPROD, IDCLIENT, DATA, PREVINZFTVA, PRETVINZCTVA, PRETINVALUTA) "
                           "values (902, 101, 'MARFA1', 1, '2024-10-01', 9, 10.71, 1.8)"),
            QStringLiteral("insert into OUTART (ID, IDINDEX, IDPROD, IDCLIENT, DATA, PREVINZFTVA, PRETVINZCTVA, PRETINVALUTA) "
                           "values (903, 101, 'MARFA1', 3, '2024-11-01', 99, 99, 99)"),
            QStringLiteral("insert into COMENZICLIENTI (ID, IDCLIENT, IDPROD, PRETINLEI, PRETINEURO) values (77, 1, 'MARFA1', 3.3333, 0.7)"),
        });
    }

    // The 4 on the second line is a marker: it must survive each command that finds no price for
    // MARFA2. The rate of 5 keeps the currency results easy to follow.
    Factura cuLinii()
    {
        Factura f = factura();
        f.curs = 5;
        f.linii = {linie(3, 19, 0), linie(2, 19, 0, QStringLiteral("MARFA2"))};
        f.linii[1].pretVinz = 4;
        return f;
    }
};

TEST_F(InvoicePricesDb, ListPricesComeFromTheChosenListOrTheDefaultOne)
{
    platform::db::Transaction r(t->db);
    EXPECT_EQ(CautaPretVanzare(r, 1, QStringLiteral("MARFA1")).baza, "Pret fara TVA (RON)");
    // List id 0 means that none was chosen, and the list with IMPLICITA 1 is used.
    const PretLista implicit = CautaPretVanzare(r, 0, QStringLiteral("MARFA1"));
    EXPECT_EQ(implicit.pret, 11.90);
    EXPECT_EQ(implicit.baza, "Pret cu TVA (RON)");
    // A missing price comes back as 0, the value that aplicaPretLista() refuses, and this is how
    // such lines keep their price.
    EXPECT_EQ(CautaPretVanzare(r, 1, QStringLiteral("MARFA2")).pret, 0);

    Factura f = cuLinii();
    tragePreturiDinLista(r, f, 0);
    EXPECT_NEAR(f.linii[0].valVinzCtva, 35.70, 1e-9);
    EXPECT_EQ(f.linii[1].pretVinz, 4);   // no price in the list: kept
    // List 1 gives 10 without VAT, so the same line is now priced again over the result of the
    // default list: 10 / 5 = 2 in currency.
    tragePreturiDinLista(r, f, 1);
    EXPECT_NEAR(f.linii[0].pretVinz, 10, 1e-9);
    EXPECT_NEAR(f.linii[0].pretInValuta, 2, 1e-9);
}

TEST_F(InvoicePricesDb, LastPriceIsTheClientsLatestIssueOnANewInvoiceOnly)
{
    platform::db::Transaction r(t->db);
    Factura f = cuLinii();
    ASSERT_TRUE(trageUltimulPret(r, f, UltimulPret::FaraTva));
    EXPECT_EQ(f.linii[0].pretVinz, 9);       // the latest of client 1, not client 3's
    EXPECT_NEAR(f.linii[0].valVinzFtva, 27, 1e-9);
    EXPECT_EQ(f.linii[1].pretVinz, 4);       // never issued to the client
    // The same October issue has 1.8 in currency: 1.8 x 5 = 9 lei, and 1.8 x 3 = 5.4 for the line.
    ASSERT_TRUE(trageUltimulPret(r, f, UltimulPret::Valuta));
    EXPECT_NEAR(f.linii[0].pretVinz, 9, 1e-9);
    EXPECT_NEAR(f.linii[0].valInValuta, 5.4, 1e-9);

    Factura m = cuLinii();
    // An invoice opened for modification is refused as a whole: the call returns false and its
    // prices stay as they were.
    m.mod = ModDeschidere::Modificare;
    EXPECT_FALSE(trageUltimulPret(r, m, UltimulPret::CuTva));
    EXPECT_EQ(m.linii[0].pretVinzCtva, 0);
}

TEST_F(InvoicePricesDb, OrderPricesApplyToLinesOfAnExistingOrderPosition)
{
    platform::db::Transaction r(t->db);
    Factura f = cuLinii();
    f.linii[0].idIndexComClient = 77;
    // The id is set but leads to no order row, which must count as "no price" and not as a price
    // of 0, since an order price of 0 would be applied.
    f.linii[1].idIndexComClient = 78;   // no such position
    tragePretComanda(r, f, PretComanda::Lei);
    EXPECT_NEAR(f.linii[0].valVinzCtva, 11.8999, 1e-9);
    EXPECT_EQ(f.linii[1].pretVinz, 4);
    tragePretComanda(r, f, PretComanda::Valuta);
    // 0.7 in currency at the rate of 5 gives 3.5 lei.
    EXPECT_NEAR(f.linii[0].pretVinz, 3.5, 1e-9);
}

} // namespace
} // namespace sales
