// Supplier prices imported from a worksheet: how rows find their item and
// supplier, the four price forms from each basis, the default-price rule
// under the batch, and the rows that are skipped or listed.

#include "catalog/supplier_price_import.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "catalog/tests/sheet_file.h"
#include "platform/testing/test_databases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Imports supplier prices from a small worksheet into a test database and reads back what was
// stored. SetUp seeds two partners, two items and one default price. A test then builds its sheet
// with foaie, sets its options and runs importa, which adds a fixed operator and date and passes a
// reading and a writing transaction. Results are checked through the returned counts and list, and
// through SQL that picks out imported rows by their operator. The last test needs no database and
// checks the price arithmetic and the cell parser directly.
class SupplierPriceImportDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Must stay below the database member: members are built in declaration order and destroyed in
    // reverse, so both transactions are gone before the database they refer to.
    platform::db::Transaction r{t.db}, w{t.db};
    QTemporaryDir dir;

    void SetUp() override
    {
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Feroplus SA')");
        // The mixed-case code is deliberate. Sheets look it up as "fer-01" and "FER-01", while the
        // queries expect the stored spelling back.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GREUTATE, CODARTFURN) values ('Fer-01', 'Surub M8', 2, 'X-100')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, GREUTATE, CODARTFURN) values ('FER-02', 'Piulita M8', 0, 'X-200')");
        // The seeded price carries no operator, so queries filtered by operator leave it out,
        // while those filtered by item count it.
        t.exec("insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, IMPLICIT) values (12, 'FER-02', 1, 'T')");
    }

    // The file name is fixed, so a second call in the same test would write to the same path.
    QString foaie(const std::vector<std::vector<const char*>>& randuri)
    {
        return catalog::test::scrieFoaie(dir.filePath(QStringLiteral("furnizori.xlsx")), randuri);
    }

    // The settings come in by value, so the fixed operator, date and time go into a copy and the
    // caller's object keeps its own.
    catalog::RezultatImportPreturi importa(const QString& cale, catalog::SetariImportPreturi s)
    {
        s.operatorNume = QStringLiteral("Ion Pop");
        s.data = QDate(2026, 12, 18);
        s.ora = QTime(9, 0);
        platform::files::Workbook carte(cale);
        return catalog::ImportaPreturiFurnizori(carte.firstSheet(), s, r, w);
    }

    QString rand(const char* sql) { return t.scalar(QString::fromLatin1(sql)); }
};

TEST_F(SupplierPriceImportDb, RowsFindTheirItemByCodeNameOrSupplierCode)
{
    const QString cale = foaie({
        {"Cod", "Denumire", "Furnizor", "Pret", "Cod extern"},          // heading: counted, finds nothing
        {"fer-01", nullptr, "metalica srl", "10"},                       // code in other case
        {"NU", "piulita m8", "Metalica SRL", "12,5"},                    // no such code: by name
        {"NU", "Nimic", "Metalica SRL", "7", "x-100"},                  // neither: by supplier code
        {"FER-02", nullptr, nullptr, "9"},                               // no supplier: skipped silently
        {"FER-02", nullptr, "Furnizor necunoscut", "9"},                 // a supplier that is no partner: listed
        {"FER-02", nullptr, "Feroplus SA", "abc"},                       // not a number: imported at 0
    });
    catalog::SetariImportPreturi s;
    // The price basis is left at its default, which the test reads back as "Pret in RON". The cell
    // is then already the lei price, so 10 is stored as 10.00 and not multiplied by the rate of 5.
    s.curs = 5;
    const auto rez = importa(cale, s);
    EXPECT_EQ(rez.randuri, 7);
    // Four of the seven rows are stored: three matched by code, name and supplier code, plus the
    // "abc" row at 0. The heading and the row without a supplier drop out unlisted, which leaves
    // one entry in neimportate.
    EXPECT_EQ(rez.importate, 4);
    EXPECT_EQ(rez.mesaj(), "S-au importat 4 articole din 7");
    EXPECT_EQ(rez.neimportate, QStringList{QStringLiteral("FER-02 Piulita M8 Furnizor necunoscut")});
    EXPECT_EQ(rand("select list(IDPROD || ':' || cast(PRETINLEI as numeric(18,2)), ' ') from "
                   "(select IDPROD, PRETINLEI from PRETCATALOG where OPERATOR = 'Ion Pop' order by IDPRETCATALOG)"),
              "Fer-01:10.00 FER-02:12.50 Fer-01:7.00 FER-02:0.00");
    // IMPLICIT needs the coalesce because a null operand would turn the whole concatenated string
    // null.
    EXPECT_EQ(rand("select first 1 BAZAPRET || '/' || NRZILELIV || '/' || CANTMIN || '/' || coalesce(IMPLICIT, '-') || '/' || DATAOP "
                   "from PRETCATALOG where OPERATOR = 'Ion Pop'"),
              "Pret in RON/0/0.0000/-/2026-12-18");
    // without the default flag the existing default stays
    EXPECT_EQ(rand("select count(*) from PRETCATALOG where IDPROD = 'FER-02' and IMPLICIT = 'T'"), "1");
}

// FER-02 ends with three prices: the seeded 1, then 3 and 4. Importing 3 as default takes the flag
// from 1, and importing 4 takes it from 3.
TEST_F(SupplierPriceImportDb, TheLaterOfTwoDefaultRowsIsTheItemsOnlyDefault)
{
    const QString cale = foaie({{"FER-02", nullptr, "Metalica SRL", "3"}, {"FER-02", nullptr, "Feroplus SA", "4"}});
    catalog::SetariImportPreturi s;
    s.implicite = true;
    const auto rez = importa(cale, s);
    EXPECT_EQ(rez.importate, 2);
    EXPECT_EQ(rand("select list(cast(PRETINLEI as integer)) from PRETCATALOG where IDPROD = 'FER-02' and IMPLICIT = 'T'"), "4");
    // A price that loses the flag goes back to null, not to another letter, so the seeded row and
    // the first imported one both match.
    EXPECT_EQ(rand("select count(*) from PRETCATALOG where IDPROD = 'FER-02' and IMPLICIT is null"), "2");
}

TEST_F(SupplierPriceImportDb, AFailedWriteIsListedAndTheNextRowsGoOn)
{
    // another user holds FER-02's default price: clearing it fails that row only
    platform::db::Database alta(t.path);
    alta.open();
    platform::db::Transaction blocheaza(alta);
    blocheaza.start();
    platform::db::Query q(blocheaza);
    q.setSql(QStringLiteral("update PRETCATALOG set PRETINLEI = 2 where IDPROD = 'FER-02'"));
    // The update stays uncommitted on a second connection, which keeps the row locked for the
    // whole import.
    q.execute();

    // Fer-01 has no earlier price to clear, so its row does not touch the locked record and can
    // succeed after the first one fails.
    const QString cale = foaie({{"FER-02", nullptr, "Feroplus SA", "5"}, {"FER-01", nullptr, "Feroplus SA", "2"}});
    catalog::SetariImportPreturi s;
    s.implicite = true;
    const auto rez = importa(cale, s);
    // The lock has to last until importa returns. Rolling back earlier would let the first row
    // through and the test would prove nothing.
    blocheaza.rollback();
    EXPECT_EQ(rez.importate, 1);
    EXPECT_EQ(rez.neimportate, QStringList{QStringLiteral("FER-02 Piulita M8 Feroplus SA")});
    EXPECT_EQ(rand("select count(*) from PRETCATALOG where IDPROD = 'FER-02'"), "1");   // its insert rolled back too
    EXPECT_EQ(rand("select count(*) from PRETCATALOG where IDPROD = 'Fer-01' and IMPLICIT = 'T'"), "1");
}

TEST(SupplierPriceForms, EachBasisWithItsGuards)
{
    // The basis says what p is: 0 lei per piece, 1 euro per piece, 2 lei per kg, 3 euro per kg.
    // With basis 3, p = 3, rate 5 and weight 2, euro is 3 * 2 = 6, lei 6 * 5 = 30 and lei per kg 3
    // * 5 = 15.
    struct Caz {
        int baza;
        double p, r;
        std::optional<double> w;
        double lei, euro, leiKg, euroKg;
    };
    // A form that cannot be worked out is expected as 0, not as an error. The row with 1 lei at
    // rate 3 expects 0.3333, so the result is held to four decimals; an unrounded third would fail
    // the comparison.
    const Caz cazuri[] = {
        {0, 100, 5, 0, 100, 20, 0, 0},              // no weight: no per-kg prices
        {3, 3, 5, 2, 30, 6, 15, 3},
        {0, 100, 0, 2, 100, 0, 50, 0},              // rate 0: no euro
        {1, 10, 0, 2, 0, 10, 0, 5},                 // rate 0: no lei
        {2, 5, 4, 2, 10, 2.5, 5, 1.25},
        {1, 10, 5, -2, 50, 10, 0, 0},               // the euro bases guard W > 0
        {2, 5, 4, -2, -10, -2.5, 5, 1.25},          // the per-kg bases only W != 0
        {0, 1, 3, std::nullopt, 1, 0.3333, 0, 0},
        {0, 0, 5, 2, 0, 0, 0, 0},
    };
    for (const Caz& c : cazuri) {
        const catalog::FormePret f = catalog::PretImportat(c.baza, c.p, c.r, c.w);
        EXPECT_DOUBLE_EQ(f.lei, c.lei) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.euro, c.euro) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.leiPeKg, c.leiKg) << c.baza << " " << c.p;
        EXPECT_DOUBLE_EQ(f.euroPeKg, c.euroKg) << c.baza << " " << c.p;
    }
    EXPECT_EQ(catalog::pretCelula(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(catalog::pretCelula(QStringLiteral("12.5")), 12.5);
    // Trailing text voids the whole cell instead of yielding 12. The same rule lets the "abc" row
    // above be imported at 0.
    EXPECT_EQ(catalog::pretCelula(QStringLiteral("12 lei")), 0);
}

} // namespace
