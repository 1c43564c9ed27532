// The cost pre-calculation of an order on a small product structure.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "production/order_cost_structure.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the run last set, since the calculation reads maxim and pozitie back to advance the
// bar.
class BaraTest : public production::BaraProgres {
public:
    void setVizibil(bool v) override { vizibil = v; ++afisari; }
    void setMaxim(int m) override { max = m; }
    int maxim() const override { return max; }
    void setPozitie(int p) override { poz = p; }
    int pozitie() const override { return poz; }
    bool vizibil = false;
    int afisari = 0, max = 0, poz = 0;
};

// P1 needs 2 of M1, 1 of M2, 1 of M3 and 4 of MAN. The expected numbers rest on an order of 3
// pieces, so CANTLIMIT is 6 for M1 and 3 for M2 and M3.
class OrderCostDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The materials cover three price cases: M1 per kg in euro, M2 per piece in RON, and M3
        // with no price, weight or basis.
        for (const char* s : {
                 "insert into PRODUSE (IDPROD, GREUTATE) values ('P1', 10)",
                 "insert into PRODUSE (IDPROD, GREUTATE, PRETPERKGEURO, PRETIMPLICIT, FURNIZOR) values ('M1', 2, 3, 'Pret in EURO/kg', 'Furn A')",
                 "insert into PRODUSE (IDPROD, GREUTATE, COSTPRESTABILIT, PRETIMPLICIT) values ('M2', 4, 100, 'Pret in RON')",
                 "insert into PRODUSE (IDPROD) values ('M3')",
                 "insert into PRODUSE (IDPROD, GREUTATE) values ('MAN', 0)",
                 "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, STOC) values (1, -1, 'P1', '-', 1, 1, 'T')",
                 "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (2, 1, 'M1', 'P1', 2, 1, 'Consum')",
                 "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (3, 1, 'M2', 'P1', 1, 2, 'Consum')",
                 "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (4, 1, 'M3', 'P1', 1, 3, 'Consum')",
                 "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (5, 1, 'MAN', 'P1', 4, 4, 'Manopera')",
             })
            t.exec(QString::fromLatin1(s));
    }
    bool calcul(double cantitate = 3, double curs = 5)
    {
        platform::db::Transaction w(t.db), r(t.db);
        const bool ok = production::CalculStructuraAntecalcul({9, "P1", cantitate, curs, "Ion Pop"}, &bara, t.db, w, r, mesaje);
        w.commit();
        return ok;
    }
    // A null in a || chain makes the whole text null, so a column left unfilled shows up as a
    // mismatch. The product should have a single row; M2 has two in the labour test.
    QString rand(const QString& prod, const QString& coloane)
    {
        return t.scalar(QStringLiteral("select %1 from ANTECALCSTRUCT1 where IDCOMANDA=9 and IDPROD='%2'").arg(coloane, prod));
    }
    platform::testing::TestDb t{"company"};
    shell::ScriptedMessages mesaje;
    BaraTest bara;
};

TEST_F(OrderCostDb, MaterialsOnlyUnderTheRoot)
{
    ASSERT_TRUE(calcul());
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(t.scalar("select count(*) from ANTECALCSTRUCT1 where IDCOMANDA=9"), "4");   // labour positions left out
    // 3 euro/kg at 2 kg and rate 5
    EXPECT_EQ(rand("M1", "CANTLIMIT||'|'||PRETINEURO||'|'||PRETINRON||'|'||RONPERKG||'|'||EUROPERKG||'|'||VALRON||'|'||TIPMATERIAL||'|'||FURNIZOR"),
              "6.000000|6.0000|30.0000|15.0000|3.0000|180.0000|0|Furn A");
    // 100 RON at rate 5 is 20 euro; over 4 kg that makes 25 RON and 5 euro per kg, and three
    // pieces cost 300 RON or 60 euro.
    EXPECT_EQ(rand("M2", "PRETINEURO||'|'||RONPERKG||'|'||EUROPERKG||'|'||VALRON||'|'||VALEURO"),
              "20.0000|25.0000|5.0000|300.0000|60.0000");
    // No price update matches a material without a basis, so its nulls are turned into 0.
    EXPECT_EQ(rand("M3", "PRETINRON||'|'||PRETINEURO||'|'||RONPERKG||'|'||EUROPERKG||'|'||VALRON"),
              "0.0000|0.0000|0.0000|0.0000|0.0000");
    // Materials are 180 + 300 + 0 = 480, or 160 per piece. The weight comes from the children, 6 *
    // 2 + 3 * 4 = 24, so GREUTATE_UNIT ends at 8 and not at the 10 in PRODUSE.
    EXPECT_EQ(rand("P1", "NIVEL||'|'||ISMT||'|'||TIPMATERIAL||'|'||MATERIALE||'|'||MATERIALEEURO||'|'||TOTMANOPERARON||'|'||"
                         "COSTSECTIERON||'|'||VALRON||'|'||PRETINRON||'|'||GREUTATE_TOT||'|'||GREUTATE_UNIT||'|'||BAZAPRET"),
              "0|F|1|480.0000|96.0000|0.0000|480.0000|480.0000|160.0000|24.0000|8.0000|Cost sectie");
    // no default general template
    EXPECT_EQ(rand("P1", "PCGA||'|'||PCD||'|'||PCTA||'|'||COSTCOMPLETRON"), "0.0000|0.0000|0.0000|480.0000");
    EXPECT_FALSE(bara.vizibil);
    EXPECT_EQ(bara.max, 32);   // one more for the manufactured position

    // a second run replaces the first
    ASSERT_TRUE(calcul());
    // Without the deletes of the first step this would count 8.
    EXPECT_EQ(t.scalar("select count(*) from ANTECALCSTRUCT1 where IDCOMANDA=9"), "4");
    EXPECT_EQ(rand("P1", "COSTCOMPLETRON"), "480.0000");
}

TEST_F(OrderCostDb, LabourSubAssemblyAndGeneralOverheads)
{
    // Some rows must not count: technology 2 has no blocat, so its 9 hours stay out, and general
    // template 2 has no IMPLICIT. Section 2 has no template, so its overhead percentages are 0.
    for (const char* s : {
             "insert into PRODUSE (IDPROD, GREUTATE) values ('S1', 1)",
             "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (6, 1, 'S1', 'P1', 1, 5, 'Nod')",
             "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA) values (7, -1, 'S1', '-', 1, 1)",
             "insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE, NORMA, POZITIA, TIPARTICOL) values (8, 7, 'M2', 'S1', 2, 1, 'Consum')",
             "insert into SABLONCALCULATII (ID, CONTRIBUTII, CGS, CIFU) values (1, 10, 20, 5)",
             "insert into SECTIITEHN (IDSECTIE, DENUMIRE, MONOPERAORA, IDSABLON) values (1, 'Sudura', 50, 1)",
             "insert into SECTIITEHN (IDSECTIE, DENUMIRE, MONOPERAORA) values (2, 'Vopsire', 100)",
             "insert into TEHNOLOGII (IDTEHNOLOGIE, IDPROD, DEFAULTTEH, BLOCAT) values (1, 'P1', 'T', 'T')",
             "insert into TEHNOLOGII (IDTEHNOLOGIE, IDPROD, DEFAULTTEH, BLOCAT) values (2, 'P1', 'T', null)",
             "insert into PTEHNOLOGII (IDTEHNOLOGIE, IDSECTIE, SECTIA, TOTAL_TIMP_ORE, TIMPPREGATIREORE) values (1, 1, 'Sudura', 0.5, 1)",
             "insert into PTEHNOLOGII (IDTEHNOLOGIE, IDSECTIE, SECTIA, TOTAL_TIMP_ORE, TIMPPREGATIREORE) values (1, 1, 'Sudura', 0.5, 0)",
             "insert into PTEHNOLOGII (IDTEHNOLOGIE, IDSECTIE, SECTIA, TOTAL_TIMP_ORE, TIMPPREGATIREORE) values (1, 2, 'Vopsire', 1, 2)",
             "insert into PTEHNOLOGII (IDTEHNOLOGIE, IDSECTIE, SECTIA, TOTAL_TIMP_ORE, TIMPPREGATIREORE) values (2, 2, 'Vopsire', 9, 9)",
             "insert into SABLONGENERALCALCUATII (ID, IMPLICIT, CGA, CD, CTA) values (1, 'T', 10, 4, 1)",
             "insert into SABLONGENERALCALCUATII (ID, IMPLICIT, CGA, CD, CTA) values (2, null, 50, 50, 50)",
         })
        t.exec(QString::fromLatin1(s));
    ASSERT_TRUE(calcul());
    EXPECT_TRUE(mesaje.empty());
    // the sub-assembly is complete before its parent sums it
    EXPECT_EQ(rand("S1", "NIVEL||'|'||TIPMATERIAL||'|'||MATERIALE||'|'||COSTSECTIERON||'|'||PRETINRON"),
              "1|2|600.0000|600.0000|200.0000");
    // Section 1 has (0.5 * 3 + 1) + 0.5 * 3 = 4 hours, which cost 200 at 50 RON and 220 with
    // contributions; 20 and 5 percent of that are 44 and 11. Section 2 has 1 * 3 + 2 = 5 hours at
    // 100.
    EXPECT_EQ(t.scalar("select list(IDSECTIE||':'||TOTALORE||':'||MANDIRECTALEI||':'||TOTALMANOPERALEI||':'||VALCGSLEI||':'||VALCIFULEI||':'||MANDIRECTAEURO, ' ') "
                       "from (select * from ANTECALCSTRUCT_SECTII1 where IDCOMANDA=9 order by IDSECTIE)"),
              "1:4.0000:200.0000:220.0000:44.0000:11.0000:40.0000 2:5.0000:500.0000:500.0000:0.0000:0.0000:100.0000");
    // Labour is 220 + 500 = 720. Materials are 180 and 300 from M1 and M2 plus 600 from S1; with
    // 44 and 11 the cost is 1855.
    EXPECT_EQ(rand("P1", "TOTALORE||'|'||OREPREGATIRE||'|'||OREEFECTIVE||'|'||TOTMANOPERARON||'|'||CGSRON||'|'||CIFURON||'|'||MATERIALE||'|'||COSTSECTIERON"),
              "9.0000|3.0000|6.0000|720.0000|44.0000|11.0000|1080.0000|1855.0000");
    // 10 percent of 1855 is 185.5, and the 4 percent apply to the sum of the two, 2040.5.
    EXPECT_EQ(rand("P1", "PCGA||'|'||PCD||'|'||PCTA||'|'||CGARON||'|'||COSTUZINARON||'|'||CDRON||'|'||COSTCOMPLETRON"),
              "10.0000|4.0000|1.0000|185.5000|2040.5000|81.6200|2122.1200");
    // The RON amounts at rate 5: 1855 / 5 and 2122.12 / 5.
    EXPECT_EQ(rand("P1", "COSTSECTIEEURO||'|'||COSTCOMPLETEURO"), "371.0000|424.4240");
}

// The price updates that divide by the rate skip rows where it is 0, but the section insert
// divides by it for the one labour row.
TEST_F(OrderCostDb, ZeroRateWithLabourStopsAtTheSections)
{
    for (const char* s : {
             "insert into SECTIITEHN (IDSECTIE, DENUMIRE, MONOPERAORA) values (1, 'Sudura', 50)",
             "insert into TEHNOLOGII (IDTEHNOLOGIE, IDPROD, DEFAULTTEH, BLOCAT) values (1, 'P1', 'T', 'T')",
             "insert into PTEHNOLOGII (IDTEHNOLOGIE, IDSECTIE, SECTIA, TOTAL_TIMP_ORE, TIMPPREGATIREORE) values (1, 1, 'Sudura', 1, 0)",
         })
        t.exec(QString::fromLatin1(s));
    EXPECT_FALSE(calcul(3, 0));
    // One message, because the first failed step ends the chain.
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.log[0].titlu, "Calculatie de pret");
    // the earlier steps stay, the sections and everything after them do not
    EXPECT_EQ(t.scalar("select count(*) from ANTECALCSTRUCT_SECTII1 where IDCOMANDA=9"), "0");
    // M2 is priced in RON, so 3 * 100 does not need the rate.
    EXPECT_EQ(rand("M2", "VALRON"), "300.0000");
    // -1 stands for null here: the closing statements did not run.
    EXPECT_EQ(rand("P1", "coalesce(COSTCOMPLETRON, -1)"), "-1.0000");
    EXPECT_FALSE(bara.vizibil);
}

} // namespace
