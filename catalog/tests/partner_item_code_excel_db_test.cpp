// Codes from a partner's list matched to items and priced: the derivation of
// the four prices and two values, the best catalogue price against the item's
// default one, and the three apply actions down to the database.

#include "catalog/partner_item_code_excel.h"
#include "catalog/tests/import_workbook.h"
#include "platform/files/workbook.h"
#include "platform/testing/test_databases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using catalog::RandCodImport;
using catalog::StatusCodImport;

// Puts the figures on one line as lei/euro/lei per kg/euro per kg, then the values in lei/euro.
// The default number format drops trailing zeros, so the expected texts say 7.5 and not 7.5000.
std::string preturi(const RandCodImport& r)
{
    return QStringLiteral("%1/%2/%3/%4 %5/%6")
        .arg(r.pretRon)
        .arg(r.pretEur)
        .arg(r.pretRonKg)
        .arg(r.pretEurKg)
        .arg(r.valRon)
        .arg(r.valEur)
        .toStdString();
}

TEST(PartnerItemCodePrices, APriceInOneBaseGivesTheOthersAndTheValues)
{
    // The first four cases are one price entered in each base: 10 lei at rate 5 is 2 euro, and at
    // 2 kg a piece it is 5 lei or 1 euro per kg; three pieces make 30 lei or 6 euro. In the last
    // case the entered 1.00005 is kept as typed, while the derived per-kg price is rounded to
    // 1.0001 and the value to 1.
    struct Caz {
        // The base of the entered price: 0 lei, 1 euro, 2 lei per kg, 3 euro per kg.
        int baza;
        double pret, masa;
        std::optional<double> cantitate;
        const char* asteptat;
    } cazuri[] = {
        {0, 10, 2, 3.0, "10/2/5/1 30/6"},
        {1, 2, 2, 3.0, "10/2/5/1 30/6"},
        {2, 5, 2, 3.0, "10/2/5/1 30/6"},
        {3, 1, 2, 3.0, "10/2/5/1 30/6"},
        {2, 5, 0, 3.0, "0/0/5/7 0/0"},        // no mass: the unit prices and values are 0
        {0, 10, 0, 3.0, "10/2/9/7 30/6"},     // no mass: the per-kg prices keep theirs
        {0, 10, 2, std::nullopt, "10/0/9/7 0/0"},   // no quantity: stops at the first value
        {0, 1.00005, 1, 1.0, "1.00005/0.2/1.0001/0.2 1/0.2"},
    };
    for (const Caz& c : cazuri) {
        RandCodImport r;
        r.masa = c.masa;
        r.cantitate = c.cantitate;
        // 9 and 7 match no derived result, so finding them in the output shows that the derivation
        // did not touch that field.
        r.pretRonKg = 9, r.pretEurKg = 7;
        catalog::DerivaPretRand(r, c.baza, c.pret, 5);
        EXPECT_EQ(preturi(r), c.asteptat) << c.baza << " " << c.pret << " " << c.masa;
    }
}

// One complete item, P1, and one whose unit is unknown, P2, with two suppliers that have catalogue
// prices for P1. Each test reads the same four-row list through citeste and varies only the
// matching code and the price source.
class PartnerItemCodeExcelDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    platform::db::Transaction r{t.db}, w{t.db};
    QTemporaryDir dir;

    void SetUp() override
    {
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Feroplus SA')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (13, 'Client Unu')");
        // The supplier is stored by name and in lower case, so finding partner 11 'Metalica SRL'
        // depends on a comparison that ignores case.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM, GREUTATE, PRETIMPLICIT, COSTPRESTABILITEURO, FURNIZOR) "
               "values ('P1', 'Surub M8', 1, 2, 'Pret in EURO', 3, 'metalica srl')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('P2', 'Fara unitate', 999)");
        t.exec("insert into CODURIEXTERNEC (IDPROD, IDPARTENER, CODEXTERN) values ('P1', 12, 'CLI-1')");
        t.exec("insert into CODURIEXTERNE (IDPROD, IDPARTENER, CODEXTERN) values ('P1', 12, 'FER-77')");
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, EURO, BAZAPRET) values (11, 'P1', 20, 0, 'Pret in RON')");
        // 15 lei and 4 euro do not agree at the rate of 5 used here, which would make 20 lei. That
        // difference shows which of the two columns a price was taken from.
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, EURO, BAZAPRET) values (12, 'P1', 15, 4, 'Pret in EURO')");
    }

    std::vector<RandCodImport> citeste(catalog::ImportDupa dupa, bool celMaiBun)
    {
        // The quantities cover a decimal point, a number, text and a decimal comma. "x" gives no
        // quantity at all rather than 0.
        const QString cale = catalog::test::ImportWorkbook({"Cod", "Cantitate"},
                                                            {{"cli-1", "2.5"}, {"p2", 1}, {"NU", "x"}, {"p1", "2,5"}})
                                 .write(dir.filePath("lista.xlsx"));
        platform::files::Workbook carte(cale);
        catalog::SetariImportCoduri s;
        s.dupa = dupa;
        s.celMaiBunPret = celMaiBun;
        s.curs = 5;
        return catalog::CitesteCoduriImport(carte.firstSheet(), s, r);
    }

    QString scalar(const char* sql) { return t.scalar(QString::fromUtf8(sql)); }
};

TEST_F(PartnerItemCodeExcelDb, RowsAreMatchedByTheChosenCodeAndPricedByDefault)
{
    const auto v = citeste(catalog::ImportDupa::CodKorvane, false);
    ASSERT_EQ(v.size(), 4u) << "the caption row is skipped";
    EXPECT_EQ(v[0].status, StatusCodImport::LipsaArticol);
    EXPECT_EQ(v[1].status, StatusCodImport::LipsaArticol) << "its unit is not in UM";
    EXPECT_EQ(v[2].status, StatusCodImport::LipsaArticol);
    EXPECT_FALSE(v[2].cantitate);
    const RandCodImport& p = v[3];
    EXPECT_EQ(p.status, StatusCodImport::Succes);
    EXPECT_EQ(p.idProd + "/" + p.um + "/" + p.bazaPret, "P1/buc/Pret in EURO");
    EXPECT_EQ(p.cantitate, 2.5);
    EXPECT_EQ(p.idPartener, 11) << "the default supplier by its name";
    // The default price is 3 euro: times 5 is 15 lei, divided by the mass of 2 gives 7.5 lei and
    // 1.5 euro per kg, and 2.5 pieces make 37.5 lei and 7.5 euro.
    EXPECT_EQ(preturi(p), "15/3/7.5/1.5 37.5/7.5");

    const auto c = citeste(catalog::ImportDupa::CodClient, false);
    EXPECT_EQ(c[0].idProd, "P1") << "any customer's code, in any case";
}

TEST_F(PartnerItemCodeExcelDb, TheBestCataloguePriceIsTakenInTheCatalogueRowsOwnBase)
{
    auto v = citeste(catalog::ImportDupa::CodKorvane, true);
    RandCodImport& p = v[3];
    // the row's base is EURO: the lowest EURO price is the supplier 12's, given in euro
    EXPECT_EQ(p.idPartener, 12);
    EXPECT_EQ(p.furnizor, "Feroplus SA");
    // The article code follows the supplier just chosen: FER-77 is partner 12's code for P1 in
    // CODURIEXTERNE.
    EXPECT_EQ(p.codArticolFurnizor, "FER-77");
    // From 4 euro: 20 lei, then 10 lei and 2 euro per kg, and 50 lei and 10 euro for 2.5 pieces.
    // Supplier 11's euro price of 0 is not taken as the lowest; zero means there is no price.
    EXPECT_EQ(preturi(p), "20/4/10/2 50/10");

    p.bazaPret = "Pret in RON";
    catalog::CelMaiBunPret(p, 5, r);
    EXPECT_EQ(p.idPartener, 12) << "15 lei is below 20";
    // The text of the prices is taken after this update, but p itself changes only through
    // CelMaiBunPret, so the comparison still covers the whole call.
    t.exec("update PRETCATALOG set PRETINLEI = 0, EURO = 0");
    const std::string inainte = preturi(p);
    EXPECT_FALSE(catalog::CelMaiBunPret(p, 5, r));
    EXPECT_EQ(preturi(p), inainte) << "no price in the base: the row is left as it was";

    // The row's base is still lei, so the 30 written to PRETINLEI comes back as pretRon.
    p.idPartener = 11;
    t.exec("update PRETCATALOG set PRETINLEI = 30 where IDPARTENER = 11");
    catalog::CautaPretPart(p, 5, r);
    EXPECT_EQ(p.pretRon, 30.0);
}

TEST_F(PartnerItemCodeExcelDb, TheApplyActionsWriteCodesCataloguePricesAndDefaultPrices)
{
    // Matching by client code finds only the first row, so the second is paired by hand to have
    // two rows to write.
    auto v = citeste(catalog::ImportDupa::CodClient, false);
    v[1].idProd = "P2";   // chosen by hand
    v[1].status = StatusCodImport::Alocat;
    v[1].codImport = "p2";
    // P1's code, held by partner 12 until now, is taken over by 13. The two rows without an item
    // write nothing, and the allocated row turns to Succes once it is applied.
    catalog::AplicaCorespondentaClient(v, 13, w);
    w.commit();
    EXPECT_EQ(scalar("select list(IDPROD || ':' || IDPARTENER || ':' || POZITIA, ' ') from "
                     "(select * from CODURIEXTERNEC order by IDPROD)"),
              "P1:13:1 P2:13:2") << "the code moves to the client";
    EXPECT_EQ(v[1].status, StatusCodImport::Succes);

    // The result is a row number counted from 1: 2 stands for v[1].
    EXPECT_EQ(catalog::RandFaraFurnizor(v), 2) << "the row chosen by hand has no supplier";
    std::vector<RandCodImport> cuFurnizor{v[0], v[3]};
    // Marking the second row as allocated tests that catalogue prices are written only for rows
    // with status Succes.
    cuFurnizor[1].status = StatusCodImport::Alocat;
    const catalog::Operator op{QStringLiteral("Ion Pop"), QDate(2026, 12, 18), QTime(9, 0)};
    catalog::AdaugaPreturiAchizitii(cuFurnizor, op, w);
    w.commit();
    // Supplier 11's existing price goes from 20 to 15 lei (3 euro at 5) and gets the operator's
    // name. Supplier 12's row has no operator, which shows it was not written.
    EXPECT_EQ(scalar("select list(IDPARTENER || ':' || PRETINLEI || ':' || coalesce(OPERATOR, '-'), ' ') from "
                     "(select * from PRETCATALOG order by IDPARTENER)"),
              "11:15.0000:Ion Pop 12:15.0000:-") << "one row per supplier and item, the allocated row left out";

    cuFurnizor[0].bazaPret = "";
    catalog::AplicaPreturiImplicite(cuFurnizor, 5, op, w);
    w.commit();
    // In SQL, joining a null with || makes the whole text null, so IDPRETIMPLICIT goes through
    // coalesce and appears as -1.
    EXPECT_EQ(scalar("select COSTPRESTABILIT || '/' || coalesce(IDPRETIMPLICIT, -1) || '/' || FURNIZOR || '/' || DATAPRET "
                     "|| '/' || CURSVALUTAR from PRODUSE where IDPROD = 'P1'"),
              "15.0000/-1/metalica srl/2026-12-18/5.0000");
}

} // namespace
