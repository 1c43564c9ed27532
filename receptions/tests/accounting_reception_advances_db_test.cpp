// Reversing a supplier's paid advance on a services line: the arithmetic in
// lei and in currency, the advances still open, and a saved reversal closing
// what it reversed.

#include "receptions/accounting_reception_advances.h"
#include "receptions/tests/accounting_reception_fixture.h"

namespace receptions::test {
namespace {

TEST(AccountingReceptionAdvanceReversal, LineFollowsTheAdvanceInLeiOrCurrency)
{
    const struct {
        const char* moneda;
        double curs, ramasron, restval, cantram, pretunitar, pretinvaluta;
        double cantitate, pret, valftva, pretvaluta, valvaluta, valtva;
    } cazuri[] = {
        // lei, no quantity: one unit at the remainder, currency from the rate
        {"RON", 5, 300, 60, 0, 0, 0, -1, 300, -300, 60, -60, -57},
        // lei with a quantity: the advance's own price, value the remainder
        {"RON", 4.9731, 301.11, 60.55, 2, 150.555, 30.27, -2, 150.555, -301.11, 30.2739, -60.55, -57.21},
        // lei at rate 0: no currency figures
        {"RON", 0, 100, 0, 0, 0, 0, -1, 100, -100, 0, 0, -19},
        // currency, no quantity: the currency remainder at the reception's rate
        {"EUR", 4.9731, 301, 60.5, 0, 0, 0, -1, 300.8726, -300.87, 60.5, -60.5, -57.17},
        // currency with a quantity: the advance's currency price
        {"EUR", 4.9731, 300, 60.3, 3, 100, 20.1, -3, 99.9593, -299.88, 20.1, -60.3, -56.98},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.moneda)).arg(c.curs).arg(c.cantram).toStdString());
        LinieServiciu l;
        l.avans = QStringLiteral("Storno avans");
        l.tva.cota = 19;
        AvansFurnizor a;
        a.id = 501;
        a.nrdoc = QStringLiteral("AV-1");
        a.explicatii = QStringLiteral("Avans marfa");
        a.ramasron = c.ramasron;
        a.restval = c.restval;
        a.cantram = c.cantram;
        a.pretunitar = c.pretunitar;
        a.pretinvaluta = c.pretinvaluta;
        stornoAvans(l, a, QLatin1String(c.moneda), c.curs);
        EXPECT_EQ(l.serviciu, u"Storno Avans marfa / Factura nr.  AV-1");
        EXPECT_EQ(l.posAvans, u"AV-1");
        EXPECT_EQ(l.idPozStornoAvans, 501);
        EXPECT_DOUBLE_EQ(l.cantitate, c.cantitate);
        EXPECT_DOUBLE_EQ(l.pretunitar, c.pret);
        EXPECT_DOUBLE_EQ(l.valftva, c.valftva);
        EXPECT_DOUBLE_EQ(l.pretvaluta, c.pretvaluta);
        EXPECT_DOUBLE_EQ(l.valvaluta, c.valvaluta);
        EXPECT_DOUBLE_EQ(l.valtva, c.valtva);
        EXPECT_NEAR(l.valctva, c.valftva + c.valtva, 1e-9);
    }
}

class AccountingReceptionAdvancesDb : public AccountingReceptionFixture {
protected:
    QStringList ramase()
    {
        platform::db::Transaction tr(t->db);
        QStringList out;
        for (const AvansFurnizor& a : avansuriPlatite(tr, 1))
            out << QStringLiteral("%1:%2:%3:%4").arg(a.id).arg(a.ramasron).arg(a.restval).arg(a.cantram);
        return out;
    }
};

// Only the supplier's paid advances with a remainder in lei or in currency;
// a saved reversal takes its advance off the list.
TEST_F(AccountingReceptionAdvancesDb, OpenAdvancesAndASavedReversal)
{
    const auto avans = [](int id, int partener, const char* tip, double lei, double valuta, double cant, int idAvans) {
        return QStringLiteral("insert into AVANSURICONTABILE (ID, NRDOC, DATA, IDPARTENER, EXPLICATII, MONEDA, SUMAAVANS, "
                              "SUMAAVANSVALUTA, CURSVAL, TIPAVANS, CANTITATE, PRETUNITAR, IDAVANS, ISSTORNO) values "
                              "(%1, 'AV-%1', '2024-10-01', %2, 'Avans', '%9', %4, %5, %10, '%3', %6, 100, %7, %8)")
            .arg(id).arg(partener).arg(QLatin1String(tip)).arg(lei).arg(valuta).arg(cant).arg(idAvans).arg(idAvans ? 1 : 0)
            .arg(lei == valuta ? QStringLiteral("RON") : QStringLiteral("EUR")).arg(lei == valuta ? 1 : 5);
    };
    admin::test::runAll(t->db, {
        avans(501, 1, "Platit", 500, 500, 0, 0), avans(601, 1, "Platit", -200, -200, 0, 501),  // partly reversed
        avans(502, 1, "Platit", 300, 60, 3, 0), avans(602, 1, "Platit", -300, -60, -3, 502),   // fully reversed
        avans(503, 1, "Primit", 400, 80, 0, 0),                                                // a client's
        avans(504, 3, "Platit", 400, 80, 0, 0),                                                // another supplier's
        avans(505, 1, "Platit", 200, 45, 0, 0), avans(605, 1, "Platit", -200, -40, 0, 505),    // currency left only
    });
    EXPECT_EQ(ramase(), (QStringList{"501:300:300:0", "505:0:5:0"}));

    ReceptieContabila x = receptie();
    LinieServiciu s = x.servicii[0];
    s.avans = QStringLiteral("Storno avans");
    platform::db::Transaction tr(t->db);
    stornoAvans(s, avansuriPlatite(tr, 1).at(0), QStringLiteral("RON"), 1);
    tr.commit();
    x.servicii << s;
    CalculSume(x);
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat);
    EXPECT_EQ(randuri(QStringLiteral("select SUMAAVANS, DOCSTORNO from AVANSURICONTABILE where IDAVANS = 501 and IDDOC = %1")
                          .arg(x.idDoc)),
              u"-300.00:AV-501");
    EXPECT_EQ(ramase(), (QStringList{"505:0:5:0"}));
}

} // namespace
} // namespace receptions::test
