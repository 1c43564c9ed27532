// The partner-side imports: a partner's item codes from a workbook, partners in
// bulk from a sheet, and the item check with the purchase prices typed into one.

#include "catalog/partner_import.h"
#include "catalog/partner_item_codes_import.h"
#include "catalog/purchase_price_import.h"
#include "catalog/tests/import_workbook.h"
#include "platform/files/workbook.h"
#include "platform/testing/test_databases.h"
#include "shell/core/write_pattern.h"
#include "shell/testing/scripted_messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using catalog::TipCoduriPartener;

// Two clients and two items, with one code registered for each client, so that a test can tell a
// partner's own code from another's. The database is declared before the two transactions because
// they are constructed from it.
class PartnerImportsDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    platform::db::Transaction r{t.db}, w{t.db};
    shell::ScriptedMessages mesaje;
    QTemporaryDir dir;

    void SetUp() override
    {
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Client Unu')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Client Doi')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC) values ('P1', 'Surub', 1, 1)");
        // Unit 999 keeps P2 out of the search by code, yet the item check and the purchase history
        // below still accept it, so those two do not depend on the unit.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC) values ('P2', 'Piulita', 1, 999)");
        t.exec("insert into CODURIEXTERNEC (IDPROD, IDPARTENER, CODEXTERN, DENPROD) values ('P1', 11, 'C-1', 'vechi')");
        t.exec("insert into CODURIEXTERNEC (IDPROD, IDPARTENER, CODEXTERN, DENPROD) values ('P1', 12, 'C-9', 'al altuia')");
    }

    QString scalar(const char* sql) { return t.scalar(QString::fromUtf8(sql)); }
};

TEST_F(PartnerImportsDb, APartnersCodesAreReadPairedAndSavedUnderItemAndCode)
{
    // Each row covers one case: a code partner 11 already has, a new code, a code held by partner
    // 12, and the first code again in lower case.
    const QString cale = catalog::test::ImportWorkbook(
                             {"Cod", "Denumire", "Cantitate", "Cod producator", "Obs", "Cod Korvane"},
                             {{"C-1", "Surub client", 5, "PR-1", "Bosch", "p1"},
                              {"C-2", "Piulita client", QVariant(), QVariant(), QVariant(), "P2"},
                              {"C-9", "Al altuia", 1},
                              {"c-1"}})
                             .write(dir.filePath("coduri.xlsx"));
    platform::files::Workbook carte(cale);
    catalog::ColoaneCoduriPartener c;
    // The default column positions fit this sheet's six columns. The partner id decides which
    // registered codes count: C-1 is found for 11, while C-9 belongs to 12 and is read as
    // unregistered.
    auto v = catalog::CitesteCoduriPartener(carte.firstSheet(), c, TipCoduriPartener::Clienti, 11, r);
    ASSERT_EQ(v.size(), 4u) << "the caption row is skipped";
    EXPECT_TRUE(v[0].inregistrat);
    EXPECT_EQ(v[0].idProd + "/" + v[0].um, "P1/buc");
    EXPECT_EQ(v[0].cantitate, "5");
    EXPECT_FALSE(v[1].inregistrat);
    // Our code from the last column is only kept as text here; reading it does not pair the row
    // with P2.
    EXPECT_EQ(v[1].codKorvaneImport, "P2");
    EXPECT_FALSE(v[2].inregistrat) << "another partner's code";
    EXPECT_FALSE(v[3].inregistrat) << "codes compare exactly";

    // the context menu's search by our code: an item whose secondary unit is not in UM is not found
    EXPECT_EQ(catalog::ArticolDupaCod(v[0].codKorvaneImport, r)->idProd, "P1");
    EXPECT_FALSE(catalog::ArticolDupaCod(v[1].codKorvaneImport, r));
    // With false, "p" is looked up among the codes; with true, "sur" finds the item named Surub.
    // The 5 caps the number of results.
    EXPECT_EQ(catalog::ArticoleCuPrefix("p", false, 5, r).size(), 1);
    EXPECT_EQ(catalog::ArticoleCuPrefix("sur", true, 5, r).front().idProd, "P1");

    // This flag is what carries the producer code and the remark to the item: PR-1 lands in
    // CODARTFURN and Bosch in OBSERVATII of P1.
    v[0].aplicaCodProducator = true;
    v[2].idProd = "P1";   // paired by hand: taken over from the other partner
    ASSERT_TRUE(shell::ScrieInBaza(w, mesaje, QString(), [&] {
        catalog::SalveazaCoduriPartener(v, TipCoduriPartener::Clienti, 11, w);
    }));
    // Only the rows paired with an item are saved, but POZITIA is the row's place in the whole
    // list, so C-9, third in the sheet, gets 3 and not 2. C-9 appears once, now under partner 11,
    // and C-1 has the client's name instead of 'vechi'. The quantity 5 read from the sheet is not
    // stored: CANTITATE is 0.
    EXPECT_EQ(scalar("select list(CODEXTERN || ':' || IDPARTENER || ':' || POZITIA || ':' || CANTITATE || ':' || DENPROD, ' ') "
                     "from (select * from CODURIEXTERNEC order by CODEXTERN)"),
              "C-1:11:1:0.0000:Surub client C-9:11:3:0.0000:Al altuia");
    EXPECT_EQ(scalar("select CODARTFURN || '/' || OBSERVATII from PRODUSE where IDPROD = 'P1'"), "PR-1/Bosch");
    // Client codes live in CODURIEXTERNEC; this is the table used for the Furnizori kind, which
    // must stay empty.
    EXPECT_EQ(scalar("select count(*) from CODURIEXTERNE"), "0");
}

TEST_F(PartnerImportsDb, ASaveThatFailsLeavesNothing)
{
    // The first row would save without trouble. It is there to show that it is undone when the
    // second one fails.
    std::vector<catalog::RandCodPartener> v(2);
    v[0].idProd = "P1", v[0].codPartener = "N-1";
    v[1].idProd = "P1", v[1].codPartener = QString(200, u'x');   // too long for the column
    EXPECT_FALSE(shell::ScrieInBaza(w, mesaje, QString(), [&] {
        catalog::SalveazaCoduriPartener(v, TipCoduriPartener::Furnizori, 11, w);
    }));
    EXPECT_EQ(scalar("select count(*) from CODURIEXTERNE"), "0");
}

TEST_F(PartnerImportsDb, PartnersAreCreatedForRowsWithANameAndAFiscalCode)
{
    const catalog::StampilaOperator op{QStringLiteral("Ion Pop"), QDate(2026, 12, 18), QTime(9, 0)};
    // Of the seven rows four are counted: the caption row, both Alfa rows and Gama. The rows
    // lacking a code or a name are passed over, and Beta SA fails on its last cell of 200
    // characters. Gama's 80-character account is refused, but the partner stays.
    const std::vector<QStringList> foaie{
        {"Cod fiscal", "Denumire"},                                   // the first row is data too
        {"RO123", "Alfa SRL", "J40/1", "Str. 1", "Buc", "B", "RO49BANK", ""},
        {"RO123", "Alfa SRL"},                                        // no match against earlier rows
        {"", "Fara cod"},
        {"RO9", ""},
        {"RO7", "Beta SA", "", "", "", "", "RO11", "BT", "021", "", "07", "b@x.ro", QString(200, u'w')},
        {"RO8", "Gama", "", "", "", "", QString(80, u'9'), "BCR"},
    };
    const std::optional<int> n = catalog::ImportaParteneri(foaie, catalog::ColoaneParteneri{}, op, t.db, w, mesaje);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 4) << "the row whose insert failed is not counted; the one whose account failed is";
    // The code is stored whole, with its prefix, although ATRIBUT also receives RO.
    EXPECT_EQ(scalar("select count(*) from PARTENERI where CODFISC = 'RO123'"), "2");
    EXPECT_EQ(scalar("select first 1 ATRIBUT || '/' || TVA || '/' || OPERATOR || '/' || REGISTRUCOMERTULUI || '/' || JUDET "
                     "from PARTENERI where DENUMIRE = 'Alfa SRL'"),
              "RO/T/Ion Pop/J40/1/B");
    EXPECT_EQ(scalar("select count(*) from PARTENERI where DENUMIRE = 'Beta SA'"), "0");
    // Beta SA's account RO11 is absent too, so no account is left behind by a partner that could
    // not be inserted.
    EXPECT_EQ(scalar("select list(NRCONT || ':' || BANCA, ' ') from PBCONT"), "RO49BANK:");
    EXPECT_EQ(scalar("select count(*) from PARTENERI where DENUMIRE = 'Gama'"), "1");
}

TEST_F(PartnerImportsDb, ItemCheckAndPurchasePricesReadTheWorkstationsForms)
{
    // Both comparisons are exact: "piulita" differs from "Piulita" only by case and is reported,
    // and "p1" does not find P1. A row without cells still gets a result, which keeps results and
    // rows aligned.
    const catalog::FoaieText verificare{{"P1", "Surub"}, {"P2", "piulita"}, {"p1", "Surub"}, {}};
    const auto v = catalog::VerificaArticole(verificare, 0, 1, r);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].detaliu, "");
    EXPECT_EQ(v[1].detaliu, "Denumire diferita");
    EXPECT_EQ(v[2].detaliu, "Articol Lipsa");
    EXPECT_EQ(v[3].detaliu, "Articol Lipsa");

    catalog::ImportAchizitii o;
    // The Romanian locale has a decimal comma, so "12,5" is read as 12.50, while "12.5" ends up as
    // 0.00 in the check below.
    o.locala = QLocale(QLocale::Romanian, QLocale::Romania);
    o.operatorNume = QStringLiteral("Ion Pop");
    o.azi = QDate(2026, 12, 18);
    o.ora = QTime(9, 0);
    // "azi" is not a date, so the P2 row is stored with a null DATA, shown as '-'. The row for NU,
    // which is no item, is neither stored nor counted, hence 2.
    const catalog::FoaieText preturi{{"18.12.2026", "P1", "2", "12,5", "Metal"},
                                     {"azi", "P2", "1", "12.5", "Fero"},
                                     {"", "NU", "1", "1", ""}};
    EXPECT_EQ(catalog::ImportaIstoricAchizitii(preturi, {}, o, r, w, mesaje), 2);
    EXPECT_EQ(catalog::ImportaIstoricAchizitii(preturi, {}, o, r, w, mesaje), 2) << "nothing is matched against earlier rows";
    // "first 2" in id order picks the rows of the first run; the second run added two more.
    EXPECT_EQ(scalar("select list(IDPROD || ':' || coalesce(DATA, '-') || ':' || cast(PRETACHIZITIE as numeric(18,2)) || ':' || FURNIZOR, ' ') from "
                     "(select first 2 * from ISTORICACHIZITII order by ID)"),
              "P1:2026-12-18:12.50:Metal P2:-:0.00:Fero");

    // Two stock rows of one item, one without a price and one with 3. Only the first takes the
    // sheet's 2,5, and its value becomes 4 x 2.5 = 10; the row already priced stays as it was.
    t.exec("insert into INART (ID, IDPROD, CANTITATE, PRETUNITAR) values (1, 'P1', 4, 0)");
    t.exec("insert into INART (ID, IDPROD, CANTITATE, PRETUNITAR) values (2, 'P1', 4, 3)");
    // Code and price sit in columns 1 and 3, the indexes passed to the import.
    const catalog::FoaieText stoc{{"", "P1", "", "2,5"}, {"", "NU", "", "1"}};
    EXPECT_EQ(catalog::ImportaPretStoc(stoc, 1, 3, o, w, mesaje), 2) << "every row counts";
    EXPECT_EQ(scalar("select list(PRETUNITAR || ':' || PRETACHIZITIE || ':' || VALOARE, ' ') from (select * from INART order by ID)"),
              "2.5000:2.5000:10.0000 3.0000:0.0000:0.0000");
    EXPECT_TRUE(mesaje.empty());
}

} // namespace
