/*
 * Runs the sales history rebuild and the service profitability calculation against a test database
 * and compares the resulting rows as text. Both tests start from salvata, which saves a real
 * invoice and then adds a discount, a contract number and a service line by direct SQL. The first
 * test rebuilds a month and then the year; the second links the invoice to a delivery disposition
 * and follows the cost of the issued goods into the service lines.
 */
#include "sales/sales_history.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

class SalesHistoryDb : public InvoiceFixture {
protected:
    // An invoice of 6 units (3 + 3 from two lots), a 150 discount and one service line.
    int salvata()
    {
        // The invoice has to be saved before the update and the service line, since both use the
        // idDoc it has afterwards.
        Factura f = factura();
        f.notaContabila = false;
        adaugaMarfa(f, 6, 20);
        EXPECT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
        t->exec(QStringLiteral("update DOCIES set DISCOUNT = 150, NRCONTRACT = 'CT9' where IDDOC = %1").arg(f.idDoc));
        serviciu(f.idDoc, 1, "Montaj", "", 5, 200);
        return f.idDoc;
    }
    // Stores the unit price as valoare / cantitate, so the quantity must not be 0. Each line
    // starts with a discharge price of 2, which is the old cost that unmatched lines keep in the
    // profitability test.
    void serviciu(int idDoc, int id, const char* denumire, const char* cod, double cantitate, double valoare)
    {
        t->exec(QStringLiteral("insert into IESSERVICII (ID, IDDOC, NRDOC, DATA, DENUMIRE, CODARTICOL, CANTITATE, PRETUNITAR, "
                               "VALOARE, IDCONTCORESP, IDCLIENT, CALCCOST, PRETDESCARCARE) values (%1, %2, '101', '2024-11-15', "
                               "'%3', '%4', %5, %6, %7, 40, 1, 1, 2)")
                    .arg(id).arg(idDoc).arg(QLatin1String(denumire), QLatin1String(cod)).arg(cantitate)
                    .arg(valoare / cantitate).arg(valoare));
    }
    // Runs a history command for November 2024 in a transaction of its own, which ends when this
    // method returns; inchisa tells the command whether the month is closed.
    bool ruleaza(bool (*comanda)(MediuIstoric&), bool inchisa = false)
    {
        platform::db::Transaction w(t->db);
        MediuIstoric m{w, mesaje, 11, 2024, inchisa};
        return comanda(m);
    }
    QStringList istoric()
    {
        QStringList r;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        // The sort order is part of the expected result: within a month the goods rows come before
        // the services, and DISCOUNT before Montaj.
        q.setSql(QStringLiteral("select * from ISTORICVANZARIPRODUSE order by ANUL, LUNA, TIPARTICOL, DENUMIRE_PRODUS, VALOARE"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8 %9 %10")
                     .arg(q.field("LUNA").asInt())
                     .arg(q.field("ANUL").asInt())
                     .arg(q.field("DENUMIRE_PRODUS").asString(), q.field("TIPARTICOL").asString())
                     .arg(q.field("CANTITATE").asDouble())
                     .arg(q.field("PRETUNITAR").asDouble())
                     .arg(q.field("VALOARE").asDouble())
                     .arg(q.field("VALOAREINREG").asDouble())
                     .arg(q.field("DENCONT").asString(), q.field("NRCONTRACT").asString());
        return r;
    }
};

TEST_F(SalesHistoryDb, TheMonthIsRebuiltFromGoodsServicesAndDiscounts)
{
    const int id = salvata();
    // a goods line on a stock account not in the chart is left out
    t->exec(QStringLiteral("update OUTART set IDGESTCONT = 999 where IDDOC = %1 and IDINDEX = 102").arg(id));
    t->exec(QStringLiteral("insert into ISTORICVANZARIPRODUSE (LUNA, ANUL, DENUMIRE_PRODUS) values (10, 2024, 'octombrie')"));
    // The October row was inserted with three columns, so the others read back as 0 or empty text.
    // The goods row has 3 units, not 6, because the other lot's line was moved to account 999: 3 x
    // 20 = 60. The discount becomes a service of quantity -1 at 150.
    const QStringList asteptat{"10/2024 octombrie  0 0 0 0  ", "11/2024 Marfa unu Articol stocabil 3 20 60 30 371 CT9",
                               "11/2024 DISCOUNT Servicii -1 150 -150 0 667 CT9", "11/2024 Montaj Servicii 5 40 200 0 707 CT9"};
    for (int i = 0; i < 2; ++i) {   // twice: the month's rows are replaced, the other months kept
        EXPECT_TRUE(ruleaza(Actualizeazaistoricvanzari));
        EXPECT_EQ(mesaje.lastText(), QStringLiteral("Actualizare finalizata"));
        EXPECT_EQ(istoric(), asteptat);
    }
    // the year replaces every month of the year
    EXPECT_TRUE(ruleaza(Actualizeazaistoricvanzaritotanul));
    // October has no documents behind it, so the yearly rebuild removes its row and the expected
    // list loses its first entry.
    EXPECT_EQ(istoric(), asteptat.mid(1));

    EXPECT_FALSE(ruleaza(Actualizeazaistoricvanzari, true));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral(" Luna este inchisa nu puteti actualiza istoricul !!!"));
}

TEST_F(SalesHistoryDb, ServiceLinesTakeTheirDischargeCostFromTheDispositionsIssues)
{
    const int id = salvata();
    // count returns the first column as a number, so it serves here to read the ID of the issue
    // from the first lot.
    const int emisa = count(QStringLiteral("select ID from OUTART where IDDOC = %1 and IDINDEX = 101").arg(id));
    t->exec(QStringLiteral("update OUTART set VALOARE = 100 where ID = %1").arg(emisa));
    t->exec(QStringLiteral("update INART set IDOFTEHNICA = 7 where ID = 101"));
    t->exec(QStringLiteral("insert into PREGISTRUOFTEHNIC (ID, MASANETA, VALOARE) values (7, 2, 100)"));
    // The chain the cost follows: the disposition points to the invoice through IDDOCFACT, and its
    // line points to the goods issue through IDINDEXOUT with the quantity 3.
    t->exec(QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, IDDOCFACT) values (5, 1, %1)").arg(id));
    t->exec(QStringLiteral("insert into PDISPLIV (ID, IDDISP, IDINDEXOUT, IDPROD, CANTITATE) values (1, 5, %1, 'MARFA1', 3)").arg(emisa));
    serviciu(id, 2, "Marfa unu", "MARFA1", 5, 200);
    serviciu(id, 3, "Altceva", "NIMIC", 4, 100);
    const auto rand = [&](int s) {
        // Without coalesce a null item code would make the whole concatenated text null.
        return scalar(QStringLiteral("select PRETDESCARCARE || ' ' || VALOAREDESC || ' ' || PROFITBRUT || ' ' || coalesce(CODARTICOL, '') "
                                     "from IESSERVICII where ID = %1").arg(s));
    };
    platform::db::Transaction w(t->db);
    EXPECT_TRUE(CalculProfitabilitateServicii(w, mesaje, {id}, PotrivireServiciu::DupaCodArticol));
    // 100 / 3 units; the unmatched lines keep their old cost, recomputed
    EXPECT_EQ(rand(2), QStringLiteral("33.3333 166.6665 33.3335 MARFA1"));
    EXPECT_EQ(rand(3), QStringLiteral("2.0000 8.0000 92.0000 NIMIC"));
    EXPECT_EQ(rand(1), QStringLiteral("2.0000 10.0000 190.0000 "));
    // The lot's technical record gets the same unit cost: 33.3333 x 2 = 66.6666, and 100 - 66.6666
    // = 33.3334.
    EXPECT_EQ(scalar(QStringLiteral("select COSTUNITAR || ' ' || VALCOST || ' ' || PROFIT from PREGISTRUOFTEHNIC")),
              QStringLiteral("33.3333 66.6666 33.3334"));

    // by name the line also takes the issue's item code; an issue with no quantity costs 0
    t->exec(QStringLiteral("update IESSERVICII set CODARTICOL = null where ID = 2"));
    t->exec(QStringLiteral("update PDISPLIV set CANTITATE = 0"));
    EXPECT_TRUE(CalculProfitabilitateServicii(w, mesaje, {id}, PotrivireServiciu::DupaDenumire));
    EXPECT_EQ(rand(2), QStringLiteral("0.0000 0.0000 200.0000 MARFA1"));
}

} // namespace
} // namespace sales::test
