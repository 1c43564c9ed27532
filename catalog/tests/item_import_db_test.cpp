// The item import: cells into rows (each cell by itself, the lookups per row),
// the automatic codes, the price bases, and both saves down to the database.

#include "catalog/item_import_prices.h"
#include "catalog/item_import_read.h"
#include "catalog/item_import_save.h"
#include "catalog/tests/import_workbook.h"
#include "platform/files/workbook.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/scripted_messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using catalog::RandImportArticol;

// A point or a comma may be the decimal sign, but a text with both is refused instead of guessed
// at. An empty cell is no number, not 0.
TEST(ItemImportCells, NumbersDatesAndSplitsReadTheNeutralCellText)
{
    struct Caz {
        const char* text;
        std::optional<double> numar;
    } numere[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-3", -3.0}, {"1,234.50", std::nullopt}, {"1.234,50", std::nullopt},
                  {"abc", std::nullopt}, {"", std::nullopt}, {" 7 ", 7.0}};
    for (const Caz& c : numere)
        EXPECT_EQ(catalog::numarCelula(QString::fromUtf8(c.text)), c.numar) << c.text;

    EXPECT_EQ(catalog::dataCelula(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
    // A time after the date is dropped.
    EXPECT_EQ(catalog::dataCelula(QStringLiteral("2024-03-05 10:20:00")), QDate(2024, 3, 5));
    EXPECT_EQ(catalog::dataCelula(QStringLiteral("05.03.2024")), std::nullopt);
    // The form is right but the day does not exist, so there is no date.
    EXPECT_EQ(catalog::dataCelula(QStringLiteral("2024-02-30")), std::nullopt);

    EXPECT_EQ(catalog::ImparteInCuvinte(QStringLiteral("S235JR+N")), (QStringList{"S235JR", "N"}));
    // Separators next to each other, as in " + ", leave no empty words between them.
    EXPECT_EQ(catalog::ImparteInCuvinte(QStringLiteral("A + B;C")), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(catalog::ImparteInCuvinte(QStringLiteral("X12 45")), (QStringList{"X12", "45"}));
    EXPECT_EQ(catalog::ImparteInCuvinte(QStringLiteral("a\\b/c")), (QStringList{"a", "b", "c"}));
}

TEST(ItemImportPrices, EachBaseGivesTheOtherThreeRoundedAwayFromZero)
{
    using P = catalog::PreturiArticol;
    // Compares the optionals themselves, so a price that is absent differs from one of 0.0.
    const auto eq = [](const P& a, const P& b) {
        return a.lei == b.lei && a.euro == b.euro && a.leiPeKg == b.leiPeKg && a.euroPeKg == b.euroPeKg;
    };
    // the euro per kilogram comes from the rounded euro value
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in RON", 100, 4, 4.9745), P{100.0, 20.1025, 25.0, 5.0256}));
    // The arguments after the base are price, mass and exchange rate. 10 euro at 5 make 50 lei;
    // without a mass there is nothing to divide by, so both prices per kilogram stay empty.
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in EURO", 10, 0, 5), P{50.0, 10.0, std::nullopt, std::nullopt}));
    // 3 lei/kg x 2.5 kg = 7.5 lei, 7.5 / 5 = 1.5 euro, and 1.5 / 2.5 = 0.6 euro/kg.
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in RON/kg", 3, 2.5, 5), P{7.5, 1.5, 3.0, 0.6}));
    // Without a mass the given price per kilogram is kept, the total in its own currency is empty
    // and the total in the other currency is 0. The next line expects the same with the currencies
    // swapped.
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in RON/kg", 3, 0, 5), P{std::nullopt, 0.0, 3.0, std::nullopt}));
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in EURO/kg", 2, 0, 5), P{0.0, std::nullopt, std::nullopt, 2.0}));
    // 2 euro/kg x 1.5 kg = 3 euro, 3 x 5 = 15 lei, and 15 / 1.5 = 10 lei/kg.
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("Pret in EURO/kg", 2, 1.5, 5), P{15.0, 3.0, 10.0, 2.0}));
    // letter case makes another base
    EXPECT_TRUE(eq(catalog::PreturiDinBaza("pret in RON", 100, 4, 5), P{}));
}

// Holds a seeded company and the three transactions a save works with: r for reading, w for the
// rows and cod for the code counters. Counters have their own transaction so that a number stays
// taken when the row it was meant for fails.
class ItemImportDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    platform::db::Transaction r{t.db}, w{t.db}, cod{t.db, platform::db::LockTimeout{5}};
    shell::ScriptedMessages mesaje;
    QTemporaryDir dir;

    void SetUp() override
    {
        // Clears the counters so that letters other than A have none; the automatic code test
        // relies on B being absent.
        t.exec("delete from ALFABET");
        t.exec("insert into ALFABET (LITERA, LUNGIME, CONTOR) values ('A', 5, 41)");
        t.exec("insert into ALFABET (LITERA, LUNGIME, CONTOR) values ('@', 6, 41)");
        // The counter stands at the last three-digit number, so the next class code outgrows
        // LUNGIME 3.
        t.exec("insert into CLASE (ID, COD, LUNGIME, CONTOR) values (1, 'TV', 3, 999)");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')");
        // An archived item with values of its own, so a test can tell which columns a save
        // rewrites and which it leaves.
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, ARHIVAT, PARITATE, FURNIZOR, IDUM) values ('ABC', 'Vechi', 1, 3, 'X', 0)");
    }

    QString scalar(const char* sql) { return t.scalar(QString::fromUtf8(sql)); }
    // A unit that is not in UM gives 0, the same ID the import gives an unknown unit, so ask for
    // existing names.
    int idUm(const char* nume) { return scalar((std::string("select IDUM from UM where DENUMIRE = '") + nume + "'").c_str()).toInt(); }

    catalog::OptiuniSalvareArticole optiuni()
    {
        catalog::OptiuniSalvareArticole o;
        // A round rate keeps the expected prices easy to work out: 100 lei are 20 euro.
        o.curs = 5;
        o.operatorNume = QStringLiteral("Ion Pop");
        o.azi = QDate(2026, 12, 18);
        o.ora = QTime(9, 30);
        return o;
    }

    RandImportArticol rand(const char* cod, const char* denumire)
    {
        RandImportArticol x = RandImportArticol::nou();
        x.cod = QString::fromUtf8(cod);
        x.denumire = QString::fromUtf8(denumire);
        // Set here because an empty price base is refused by the checks before a save.
        x.bazaPret = QStringLiteral("Pret in RON");
        return x;
    }

    // The rows go in by reference: the save writes the status and any generated code back into
    // them.
    void salveaza(std::vector<RandImportArticol>& v, const catalog::OptiuniSalvareArticole& o)
    {
        catalog::SalveazaArticole(v, o, t.db, r, w, cod, mesaje);
    }

    // -1 marks a row without a status, which keeps it apart from 0, a row that was not written.
    std::vector<int> statusuri(const std::vector<RandImportArticol>& v)
    {
        std::vector<int> s;
        for (const auto& x : v)
            s.push_back(x.status.value_or(-1));
        return s;
    }
};

TEST_F(ItemImportDb, AWorkbookRangeBecomesRowsCheckedAgainstTheCompany)
{
    // columns: A code, B name, C unit, D price, E supplier, F date, G composite, H class, I mass, J stock
    const QString cale = catalog::test::ImportWorkbook(
        {"Cod", "Denumire", "UM", "Pret", "Furnizor", "Data", "Atribute", "Clasa", "Masa", "Stoc"},
        {{"abc", "Surub", " Buc ", 12.5, "metal", QDate(2024, 3, 5), "S235JR+N", "tv", "2,5", "3"},
         {"X12 45", "Piulita", "cutie", "12,5", "", "05.03.2024", "S235", "ZZ", "1,234.50"},
         {"", "Saiba", "kg", "12.5", "Nimeni", "2024-03-05", "A + B;C"},
         {"NU"}},
        5)
                              .write(dir.filePath("articole.xlsx"));
    platform::files::Workbook carte(cale);
    catalog::ColoaneImportArticole c;
    // Columns are counted from 0, so column A of the sheet is 0.
    c.cod = 0, c.denumire = 1, c.um = 2, c.pret = 3, c.furnizor = 4, c.dataPret = 5, c.codClasa = 7, c.masa = 8;
    c.stocMinim = 9;
    c.coloanaCompusa = true, c.compusa = 6;
    // The supplier's code is the first word of the item code: "X12 45" gives "X12", and "abc"
    // stays whole and keeps the sheet's spelling.
    c.codFurnizorExtras = true;
    c.panaLa = 3;   // sheet rows 2 to 4: the header and the last row are left out
    const QDate azi(2026, 12, 18);
    const std::vector<RandImportArticol> v = catalog::CitesteArticole(carte.firstSheet(), c, r, azi);
    ASSERT_EQ(v.size(), 3u);

    // The item is found although the sheet writes "abc" and the stored row is archived.
    EXPECT_TRUE(v[0].existent);
    EXPECT_EQ(v[0].cod, "ABC") << "the stored spelling replaces the sheet's";
    // The unit is looked up trimmed and without regard to case: " Buc " finds buc.
    EXPECT_EQ(v[0].idUm, idUm("buc"));
    EXPECT_EQ(v[0].pret, 12.5);
    // "metal" is just a part of the supplier's name. The look-up still finds the partner, and the
    // stored name replaces the text of the cell.
    EXPECT_EQ(v[0].idPartener, 11);
    EXPECT_EQ(v[0].furnizor, "Metalica SRL");
    EXPECT_EQ(v[0].dataPret, QDate(2024, 3, 5));
    // The composite cell is split into words: the first goes to codIntern, the second to calitate.
    EXPECT_EQ(v[0].codIntern, "S235JR");
    EXPECT_EQ(v[0].calitate, "N");
    // The import finds class TV from "tv", while the check before a save compares codClasa
    // exactly.
    EXPECT_EQ(v[0].idClasa, 1);
    EXPECT_EQ(v[0].masa, 2.5);
    EXPECT_EQ(v[0].stocMinim, 3.0);
    EXPECT_EQ(v[0].codFurnizor, "abc");

    EXPECT_FALSE(v[1].existent);
    EXPECT_EQ(v[1].cod, "X12 45");
    EXPECT_EQ(v[1].codFurnizor, "X12");
    // A unit that is not found gives ID 0 and does not reject the row; the class "ZZ" below is
    // treated the same way.
    EXPECT_EQ(v[1].idUm, 0);
    // The text "12,5" gives the same price as the numeric cell 12.5 in the row above.
    EXPECT_EQ(v[1].pret, 12.5);
    EXPECT_EQ(v[1].dataPret, azi) << "a date text that does not convert falls back to today";
    EXPECT_EQ(v[1].codIntern, "S235");
    // A composite cell with a single word fills both fields with it.
    EXPECT_EQ(v[1].calitate, "S235");
    EXPECT_EQ(v[1].idClasa, 0);
    EXPECT_EQ(v[1].masa, 0.0) << "1,234.50 is no number";
    EXPECT_EQ(v[1].idPartener, 0);
    EXPECT_EQ(v[1].stocMinim, 0.0) << "a cell right of the row's last gives the fallback";
    // An empty supplier cell gives an empty text and not a null one.
    EXPECT_FALSE(v[1].furnizor.isNull());

    EXPECT_EQ(v[2].cod, "");
    EXPECT_EQ(v[2].pret, 12.5);
    EXPECT_EQ(v[2].idPartener, 0);
    // An unknown supplier keeps the text of the cell beside partner ID 0.
    EXPECT_EQ(v[2].furnizor, "Nimeni");
    EXPECT_EQ(v[2].codIntern, "A");
    // The third word, C, goes into neither of the two fields.
    EXPECT_EQ(v[2].calitate, "B");
}

TEST_F(ItemImportDb, AStartBeyondTheSheetOrAnEmptyDateCellReadNothing)
{
    const QString cale = catalog::test::ImportWorkbook({"Cod", "Data"}, {{"A1", QVariant()}}, 1).write(dir.filePath("a.xlsx"));
    platform::files::Workbook carte(cale);
    catalog::ColoaneImportArticole c;
    c.cod = 0, c.dataPret = 1;
    auto v = catalog::CitesteArticole(carte.firstSheet(), c, r, QDate(2026, 1, 1));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].dataPret, QDate(2026, 1, 1)) << "a cell the row does not have is the fallback";
    // The sheet has one data row, so a start at 5 lies past its end; the result is an empty list.
    c.dePeLa = 5;
    EXPECT_TRUE(catalog::CitesteArticole(carte.firstSheet(), c, r, QDate()).empty());
}

// The faults are put in and mended one after the other, so the test also fixes the order of the
// checks. An empty message means the save may go on.
TEST_F(ItemImportDb, ChecksStopTheSaveBeforeAnythingIsWritten)
{
    // Takes the rows by value, so the check works on a copy and the lists below can be changed
    // step by step.
    const auto mesaj = [&](std::vector<RandImportArticol> v, const catalog::OptiuniSalvareArticole& o) {
        return catalog::VerificaSalvareArticole(v, o, r).mesaj;
    };
    auto o = optiuni();
    EXPECT_EQ(mesaj({}, o), "Nu sunt introduse pozitii !!!");
    o.doarColoaneAlese = true;
    EXPECT_EQ(mesaj({}, o), "Nu sunt introduse pozitii !!!");
    o.doarColoaneAlese = false;

    std::vector<RandImportArticol> v{rand("A1", "Unu"), rand("A2", "Doi"), rand("A3", "  ")};
    // A name made of spaces counts as missing, and messages count positions from 1: index 2 is
    // position 3.
    EXPECT_EQ(mesaj(v, o), "  La pozitia 3 nu este introdusa denumirea articolului  !!! Nu pot continua salvarea !!! ");
    v[2].denumire = "Trei";
    v[0].cod = "";
    EXPECT_EQ(mesaj(v, o), " Introduceti cod articol pentru pozitia 1 !!! ");
    v[0].cod = "A1";
    v[1].bazaPret = "";
    EXPECT_EQ(mesaj(v, o), " Selectati baza pret ! Puteti cu click dreapta sa aplicati la toate articolele pentru import !!! ");
    o.peBazaDeClasa = true;
    // The price base of the second row is still empty here, so this message shows that the class
    // option is checked before the price base.
    EXPECT_EQ(mesaj(v, o), "Pentru a genera cod articol pe baza de clasa trebuie bifat si generare cod articol automat ");
    o.codAutomat = true;
    v[1].bazaPret = "Pret in RON";
    for (auto& x : v)
        x.codClasa = "TV";
    v[1].codClasa = "tv";   // the check compares exactly
    EXPECT_EQ(mesaj(v, o), " La pozitia 2 clasa introdusa nu exista  !!! Nu pot continua salvarea !!! ");
    v[1].codClasa = "TV";
    const auto ok = catalog::VerificaSalvareArticole(v, o, r);
    EXPECT_EQ(ok.mesaj, "");
    // Rows without a unit do not stop this kind of save; they are reported through faraUm.
    EXPECT_TRUE(ok.faraUm);

    auto u = optiuni();
    u.doarColoaneAlese = true;
    std::vector<RandImportArticol> e{rand("ABC", "x"), rand("ABC", "x"), rand("ABC", "x"), rand("NU", "x")};
    for (auto& x : e)
        x.existent = true;
    e[3].existent = false;
    // No column is chosen yet either, so the missing item is reported ahead of that.
    EXPECT_EQ(mesaj(e, u), " Codul de articol de la  pozitia 4 nu exista in baza de date !!! ");
    e[3].existent = true;
    EXPECT_EQ(mesaj(e, u), " Nu ati selectat nici o coloana pentru actualizare !!! Trebuie sa selectati minim o coloana ");
    u.coloane[static_cast<size_t>(catalog::ColoanaActualizata::Um)] = true;
    // Once the unit column is chosen, a row without a known unit stops the update; a full save
    // just reports it.
    EXPECT_EQ(mesaj(e, u), " LA pozitia 1 nu exista unitatea de masura in baza de date !!! ");
}

TEST_F(ItemImportDb, InsertAndUpdateWritesEveryColumnOneCommitPerRow)
{
    // ABC exists already, N1 comes twice, and the long code is refused by the database. N2 stands
    // after the failing row to show that the save goes on, and the rows before it stay written.
    std::vector<RandImportArticol> v{rand("ABC", "Surub"), rand("N1", "Nou"), rand("N1", "Nou doi"),
                                     rand("PREA-LUNG-PENTRU-UN-COD-DE-ARTICOL-X", "Rupt"), rand("N2", "Dupa")};
    v[0].masa = 2;
    v[0].greutateAmbalaj = 0.5;
    // A bar code of spaces is stored as empty and leaves ISCODBAREUNIC at F.
    v[0].codBare = "  ";
    v[0].pret = 100;
    v[0].dataPret = QDate(2024, 3, 5);
    v[0].idUm = idUm("kg");
    // The second N1 row has neither bar code nor stock, so these two values must be gone at the
    // end.
    v[1].codBare = "5940000000001";
    v[1].stocMinim = 2.5;
    // An unknown price base fills in no prices: the PRETIMPLICIT and COSTPRESTABILIT columns read
    // below are null.
    v[2].bazaPret = "altceva";
    v[2].masa.reset();
    catalog::OptiuniSalvareArticole o = optiuni();
    salveaza(v, o);
    // 1 is a row written, 0 one that failed.
    EXPECT_EQ(statusuri(v), (std::vector<int>{1, 1, 1, 0, 1}));
    ASSERT_EQ(mesaje.log.size(), 1u) << "the failed row's error is shown";
    EXPECT_EQ(mesaje.log.front().titlu, "");

    // the archived item comes back, rewritten
    EXPECT_EQ(scalar("select DENUMIRE || '/' || DENTIPARIBIL || '/' || ARHIVAT || '/' || PARITATE || '/' || FURNIZOR || '/' || "
                     "ISCODBAREUNIC || '/' || CODBARE || '/' || MASABRUTA || '/' || IDUMLIV || '/' || OPERATOR from PRODUSE "
                     "where IDPROD = 'ABC'"),
              QStringLiteral("Surub/Surub/0/1.0000//F//2.5000/%1/Ion Pop").arg(idUm("kg")));
    // 100 lei / 5 = 20 euro, and with a mass of 2 that is 50 lei and 10 euro per kilogram. A null
    // operand makes the whole || text null, so a match also proves that all these columns are
    // filled.
    EXPECT_EQ(scalar("select COSTPRESTABILIT || '/' || COSTPRESTABILITEURO || '/' || PRETPERKG || '/' || PRETPERKGEURO || '/' || "
                     "PRETIMPLICIT || '/' || IDPRETIMPLICIT || '/' || CURSVALUTAR || '/' || DATAPRET || '/' || OPERATORPRET "
                     "from PRODUSE where IDPROD = 'ABC'"),
              "100.0000/20.0000/50.0000/10.0000/Pret in RON/0/5.0000/2024-03-05/Ion Pop");
    // two rows under one code: the later one's values stay
    EXPECT_EQ(scalar("select DENUMIRE || '/' || ISCODBAREUNIC || '/' || coalesce(CODBARE, '-') || '/' || "
                     "coalesce(PRETIMPLICIT, '-') || '/' || coalesce(IDPRETIMPLICIT, -1) || '/' || coalesce(COSTPRESTABILIT, -1) "
                     "|| '/' || GREUTATE || '/' || STOCMINIM from PRODUSE where IDPROD = 'N1'"),
              "Nou doi/F//-/-1/-1.0000/0.0000/0.0000");
    // The 1 is N2; nothing of the failed row remains.
    EXPECT_EQ(scalar("select count(*) from PRODUSE where IDPROD in ('N2', 'PREA-LUNG-PENTRU-UN-COD-DE-ARTICOL-X')"), "1");
}

TEST_F(ItemImportDb, AutomaticCodesTakeANumberPerRowEvenWhenTheRowFails)
{
    // The letter comes from the name: "ax", "Alta" and "aaa" all draw on the counter of A, and
    // "Bara" needs one for B, which does not exist.
    std::vector<RandImportArticol> v{rand("ABC", "ax"), rand("", "Alta"), rand("", "Bara"), rand("", "aaa")};
    v[3].denumireEngleza = QString(300, u'x');   // too long: the row fails after its number was taken
    auto o = optiuni();
    o.codAutomat = true;
    salveaza(v, o);
    EXPECT_EQ(statusuri(v), (std::vector<int>{1, 1, 0, 0})) << "no counter for B: not written";
    EXPECT_EQ(v[0].cod, "A00042") << "an existing item becomes a new one under a new code";
    EXPECT_EQ(v[1].cod, "A00043");
    // From 41 the rows took 42, 43 and 44. The last one failed, yet its number is not given back,
    // so the stored codes end at A00043.
    EXPECT_EQ(scalar("select CONTOR from ALFABET where LITERA = 'A'"), "44");
    EXPECT_EQ(scalar("select list(IDPROD, ',') from (select IDPROD from PRODUSE where IDPROD starting with 'A0' order by 1)"),
              "A00042,A00043");
    EXPECT_EQ(scalar("select DENUMIRE from PRODUSE where IDPROD = 'ABC'"), "Vechi");

    // Now '@' serves all letters, so "Bara" gets a code without having a counter for B: 41 + 1 in
    // six digits.
    t.exec("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (9901, 'Cod articol automat pe baza unui nr. de ordine', 'Da')");
    std::vector<RandImportArticol> n{rand("", "Bara")};
    salveaza(n, o);
    EXPECT_EQ(n[0].cod, "000042");

    std::vector<RandImportArticol> c{rand("", "Tv"), rand("", "Tv doi")};
    for (auto& x : c)
        x.codClasa = "tv";
    // The constant is still set to 'Da', so the codes below also show that the class option goes
    // ahead of the company-wide sequence.
    o.peBazaDeClasa = true;
    salveaza(c, o);
    EXPECT_EQ(c[0].cod, "TV1000") << "the stored spelling, the number unpadded past its length";
    EXPECT_EQ(c[1].cod, "TV1001");
}

TEST_F(ItemImportDb, SupplierDefaultPricesAndTheCommercialTwin)
{
    // ABC already has a commercial twin, whose IDART 77 has to survive; N1 has none and gets one
    // from the save.
    t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE) values (77, 'ABC', 'Comercial vechi')");
    std::vector<RandImportArticol> v{rand("ABC", "Surub"), rand("N1", "Nou")};
    for (auto& x : v) {
        x.idPartener = 11;
        x.pretFurnizor = 10;
        x.durata = 4;
    }
    v[1].bazaPret = "Pret in EURO";
    auto o = optiuni();
    o.preturiFurnizor = true;
    o.comercial = true;
    salveaza(v, o);
    // The second save must add a new default price but update the twins and links instead of
    // doubling them.
    salveaza(v, o);
    EXPECT_EQ(statusuri(v), (std::vector<int>{1, 1}));
    // Nulls are shown as '-', so "-T" means two price rows in order of ID: the first save's row
    // has lost its default mark and the second's carries it.
    EXPECT_EQ(scalar("select list(coalesce(IMPLICIT, '-'), '') from (select IMPLICIT from PRETCATALOG where IDPROD = 'ABC' "
                     "order by IDPRETCATALOG)"),
              "-T");
    // The supplier price follows the row's own base: 10 euro x 5 = 50 lei. There is no mass, so
    // the price per kilogram is stored as 0.
    EXPECT_EQ(scalar("select first 1 PRETINLEI || '/' || EURO || '/' || PRETPERKGRON || '/' || NRZILELIV || '/' || BAZAPRET "
                     "from PRETCATALOG where IDPROD = 'N1' and IMPLICIT = 'T'"),
              "50.0000/10.0000/0.0000/4/Pret in EURO");
    EXPECT_EQ(scalar("select IDART || '/' || DENUMIRE from PRODUSEFINITE where CODARTICOL = 'ABC'"), "77/Surub");
    EXPECT_EQ(scalar("select count(*) from PRODUSEFINITE where CODARTICOL = 'N1'"), "1");
    // Two items saved twice still have one link each.
    EXPECT_EQ(scalar("select count(*) from CORESPARTICOLE"), "2");
    EXPECT_EQ(scalar("select IDPRODCOMERCIAL from CORESPARTICOLE where IDPROD = 'ABC'"), "77");
}

TEST_F(ItemImportDb, UpdateOfChosenColumnsTouchesOnlyThem)
{
    // Values other than 0 make an untouched column distinguishable from one that was cleared.
    t.exec("update PRODUSE set GREUTATE = 1, MASABRUTA = 9, IDUMLIV = 3, STOCSIGURANTA = 1 where IDPROD = 'ABC'");
    t.exec("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE) values (77, 'ABC', 'Comercial vechi')");
    std::vector<RandImportArticol> v{rand("ABC", "Nume nou")};
    v[0].existent = true;
    v[0].masa = 2;
    // Expected as 8 and, for the maximum of 2.5 below, as 2: this update rounds stocks to whole
    // numbers with halves going to the even neighbour, unlike prices, which round away from zero.
    v[0].stocMinim = 7.5;
    v[0].stocMaxim = 2.5;
    v[0].idUm = idUm("kg");
    v[0].tipArticol = QString();   // a cleared cell is left alone
    auto o = optiuni();
    o.doarColoaneAlese = true;
    o.comercial = true;
    // MASABRUTA, STOCSIGURANTA and IDUMLIV are left out, so they must keep 9, 1 and 3, even though
    // GREUTATE goes from 1 to 2. The item also stays archived, unlike in a full save.
    for (auto c : {catalog::ColoanaActualizata::Masa, catalog::ColoanaActualizata::StocMinim,
                   catalog::ColoanaActualizata::StocMaxim, catalog::ColoanaActualizata::Um,
                   catalog::ColoanaActualizata::Denumire, catalog::ColoanaActualizata::TipArticol})
        o.coloane[static_cast<size_t>(c)] = true;
    // TipArticol is among the chosen columns, so 'Material' survives just because the row's own
    // value is null.
    t.exec("update PRODUSE set TIPARTICOL = 'Material' where IDPROD = 'ABC'");
    salveaza(v, o);
    EXPECT_EQ(statusuri(v), (std::vector<int>{1}));
    EXPECT_EQ(scalar("select DENUMIRE || '/' || GREUTATE || '/' || MASABRUTA || '/' || STOCMINIM || '/' || STOCMAXIM || '/' || "
                     "STOCSIGURANTA || '/' || IDUMLIV || '/' || TIPARTICOL || '/' || ARHIVAT from PRODUSE where IDPROD = 'ABC'"),
              "Nume nou/2.0000/9.0000/8.0000/2.0000/1.0000/3/Material/1");
    // The one chosen unit fills both IDUM and IDUMSEC.
    EXPECT_EQ(scalar("select IDUM || '/' || IDUMSEC from PRODUSE where IDPROD = 'ABC'"),
              QStringLiteral("%1/%1").arg(idUm("kg")));
    // The twin takes over the new name. A null UM would make the whole text null, so the closing
    // slash means that UM holds an empty text.
    EXPECT_EQ(scalar("select DENUMIRE || '/' || UM from PRODUSEFINITE where IDART = 77"), "Nume nou/");
}

} // namespace
