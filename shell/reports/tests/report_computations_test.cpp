// What the report modules compute while a report prints, checked on the printed pages.
#include "platform/report/tests/report_test_support.h"
#include "shell/reports/report_module_set.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace shell;
using platform::report::test::textsOf;

// Table-driven check of one timesheet cell. In official mode hours are capped at the norm of 8, so
// 10 prints "8" while 6 stays "6"; outside it the worked 10 prints as it is.
TEST(ReportComputations, TimesheetDayCells)
{
    struct Case {
        QVariant value;
        bool official;
        bool freeDay;
        const char* text;
    } cases[] = {
        {10.0, true, false, "8"},  {8.0, true, false, "8"},   {6.0, true, false, "6"},  {25, true, false, "Co"},
        {24, true, false, "24"},   {24, false, false, "24"},  {10.0, false, false, "10"}, {29, false, false, "N"},
        {10.0, true, true, "  "},  {25, true, true, "  "},    {7.0, false, true, "7"},  {31, false, true, "So"},
        {0, false, false, ""},     {QVariant(), true, false, ""}, {7.5, true, false, "7,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextZiPontaj(c.value, c.official, 8, c.freeDay), QString::fromUtf8(c.text))
            << c.value.toString().toStdString() << " official " << c.official << " free " << c.freeDay;
    EXPECT_EQ(TextCodAbsenta(32), "Cc");
    // A code with no letters gives an empty text instead of an error, so 33, one past "Cc", prints
    // nothing.
    EXPECT_EQ(TextCodAbsenta(33), "");
}

// Prints the same bound row in both modes. The mode belongs to the module, not to the rows, and
// each generate() picks up the one set just before it, without binding again.
TEST(ReportComputations, TimesheetPrintsOfficialAndFullModes)
{
    Trsal rsal;
    rsal.ZileLibere = {6};
    QStringList fields{"compartiment", "numesiprenume", "norma", "normaoficiala", "totalore", "ORESUPLIMENTARE",
                       "orenoapte", "TOTALLUCRATE", "intreruperi", "CODIHNA", "BOALAOBISNUITA", "INVOIRI",
                       "NEMOTIVAT", "SOMAJTEHNIC"};
    for (int d = 1; d <= 31; ++d)
        fields << QStringLiteral("ziua%1").arg(d);
    platform::report::TablePipeline rows(fields);
    // Values are matched to fields by position: 14 fixed columns here, then the 31 days appended
    // in the loop. A field added to one list needs its value at the same place in the other.
    QVector<QVariant> row{"Productie", "Ion Pop", 8, 168, 176, 8, 0, 176, 0, 1, 0, 0, 0, 0};
    // Three days carry the cases: day 5 goes over the norm with 10 hours, day 6 is worked although
    // it is in ZileLibere, and day 7 holds absence code 25. The others are plain 8-hour days.
    for (int d = 1; d <= 31; ++d)
        row << (d == 5 ? QVariant(10) : d == 6 ? QVariant(8) : d == 7 ? QVariant(25) : QVariant(8));
    rows.addRow(row);
    platform::report::Report& r = rsal.Raport("rpontaj");
    r.bind("ppontaj", &rows);

    rsal.SeteazaPontajOficial(true);
    platform::report::Document doc = r.generate();
    EXPECT_EQ(textsOf(doc, "ziua5"), QStringList{"8"});
    EXPECT_EQ(textsOf(doc, "ziua6"), QStringList{"  "});
    EXPECT_EQ(textsOf(doc, "ziua7"), QStringList{"Co"});
    // The official total comes from normaoficiala (168), not from totalore (176), and the 8 hours
    // of overtime are left blank, so the official sheet shows no sign of them.
    EXPECT_EQ(textsOf(doc, "TOTALORE"), QStringList{"168"});
    EXPECT_EQ(textsOf(doc, "ORESUPLIMENTARE"), QStringList{""});

    rsal.SeteazaPontajOficial(false);
    doc = r.generate();
    EXPECT_EQ(textsOf(doc, "ziua5"), QStringList{"10"});
    EXPECT_EQ(textsOf(doc, "ziua6"), QStringList{"8"});
    EXPECT_EQ(textsOf(doc, "TOTALORE"), QStringList{"176"});
    EXPECT_EQ(textsOf(doc, "ORESUPLIMENTARE"), QStringList{"8"});
}

// Closing balances by account type, with an opening of 100, a debit of 30 and a credit of 50. A
// liability account adds credit, 100 - 30 + 50 = 120; an asset account adds debit, 100 + 30 - 50 =
// 80.
TEST(ReportComputations, AccountClosingBalances)
{
    const DateCont activ{"Activ", 100, ""}, pasiv{"Pasiv", 100, ""}, bif{"Bifunctional", 100, "P"},
        bifD{"Bifunctional", 100, ""}, altul{"Altceva", 100, ""};
    EXPECT_DOUBLE_EQ(SoldFinalCont(pasiv, 30, 50), 120);
    EXPECT_DOUBLE_EQ(SoldFinalCont(activ, 30, 50), 80);
    // A two-sided account follows its third member: "P" makes it count as a liability account, an
    // empty one as an asset account.
    EXPECT_DOUBLE_EQ(SoldFinalCont(bif, 30, 50), 120);
    EXPECT_DOUBLE_EQ(SoldFinalCont(bifD, 30, 50), 80);
    // An unknown account type computes nothing and gives back the last argument, 7 here.
    EXPECT_DOUBLE_EQ(SoldFinalCont(altul, 30, 50, 7), 7);
    // The last argument marks the first line: when true the balance starts from the account's
    // opening 100 and the passed 0 is ignored; when false it goes on from the passed balance, as
    // in 120 - 10 = 110 below.
    EXPECT_DOUBLE_EQ(SoldDupaLinie(activ, 0, 30, 50, true), 80);
    EXPECT_DOUBLE_EQ(SoldDupaLinie(pasiv, 120, 10, 0, false), 110);
    // Two-sided accounts run on a signed balance with debit positive, so an opening of 100 on side
    // "P" enters as -100 and gives -100 + 30 - 50 = -120. The sign lets the balance cross from one
    // side to the other.
    EXPECT_DOUBLE_EQ(SoldDupaLinie(bif, 0, 30, 50, true), -120);
    EXPECT_DOUBLE_EQ(ValoareDiferentaPret(5, 10, 12), 10);
    EXPECT_DOUBLE_EQ(ValoareDiferentaPret(5, 12, 10), -10);
}

namespace {

// Two entries a month, 30 on debit and 50 on credit, so every month moves the balance by 20
// towards credit. The month number also goes into the QDate, so months must stay between 1 and 12.
platform::report::TablePipeline sheetRows(int months)
{
    platform::report::TablePipeline rows({"luna", "data", "nrnota", "nrdoc", "observatii", "valoared", "valoarec", "dencont"});
    for (int m = 1; m <= months; ++m) {
        rows.addRow({m, QDate(2026, m, 3), 1, "F1", "Factura", 30.0, 0.0, "401"});
        rows.addRow({m, QDate(2026, m, 9), 2, "P1", "Plata", 0.0, 50.0, "5121"});
    }
    return rows;
}

} // namespace

// One report object is printed three times, with other rows and then another account. Running sums
// must therefore be reset at the start of each generate(), or the second print would open at 120
// instead of 100.
TEST(ReportComputations, AccountSheetByMonthOpensOnceAndClosesEveryMonth)
{
    Tr r;
    r.Cont = {"Pasiv", 100, ""};
    platform::report::Report& rep = r.Raport("rfisacontc");
    platform::report::TablePipeline one = sheetRows(1);
    // The report is given a pointer to the rows, so the table has to live until the last
    // generate() that uses it.
    rep.bind("pfisacontc", &one);
    platform::report::Document doc = rep.generate();
    EXPECT_EQ(textsOf(doc, "lblSoldInitial"), QStringList{"Sold initial :"});
    EXPECT_EQ(textsOf(doc, "soldInitial"), QStringList{"100,00"});
    EXPECT_EQ(textsOf(doc, "soldFinal"), QStringList{"120,00"});
    EXPECT_EQ(textsOf(doc, "numeLuna"), QStringList{"Ianuarie"});

    platform::report::TablePipeline three = sheetRows(3);
    rep.bind("pfisacontc", &three);
    doc = rep.generate();   // a second print starts again from the opening balance
    EXPECT_EQ(textsOf(doc, "soldInitial"), QStringList{"100,00"});
    // The closing balance of a month is the opening of the next: 100 + 20 = 120, then 140 and 160.
    // sumeC adds up from the first month, while rulajLunaC starts again each month and stays at
    // 50.
    EXPECT_EQ(textsOf(doc, "soldFinal"), (QStringList{"120,00", "140,00", "160,00"}));
    EXPECT_EQ(textsOf(doc, "numeLuna"), (QStringList{"Ianuarie", "Februarie", "Martie"}));
    EXPECT_EQ(textsOf(doc, "sumeC"), (QStringList{"50,00", "100,00", "150,00"}));
    EXPECT_EQ(textsOf(doc, "rulajLunaC"), (QStringList{"50,00", "50,00", "50,00"}));

    // The account is read again at print time, so replacing Cont is enough: the same rows on an
    // asset account lose 20 a month, giving 80, 60 and 40.
    r.Cont = {"Activ", 100, ""};
    doc = rep.generate();
    EXPECT_EQ(textsOf(doc, "soldFinal"), (QStringList{"80,00", "60,00", "40,00"}));
}

// A two-sided account that changes side while printing. The signed balance goes -100 + 30 = -70,
// then -120, then +80, and the sheet shows it without its sign as 70, 120 and 80.
TEST(ReportComputations, AccountSheetByDocumentRunsItsBalance)
{
    Tr r;
    r.Cont = {"Bifunctional", 100, "P"};
    platform::report::Report& rep = r.Raport("rfisacfact");
    platform::report::TablePipeline rows({"nrdoc", "data", "observatii", "valoared", "valoarec"});
    rows.addRow({"F1", QDate(2026, 3, 1), "Factura", 30.0, 0.0});
    rows.addRow({"P1", QDate(2026, 3, 2), "Plata", 0.0, 50.0});
    rows.addRow({"F2", QDate(2026, 3, 3), "Factura", 200.0, 0.0});
    rep.bind("pfisacfact", &rows);
    const platform::report::Document doc = rep.generate();
    EXPECT_EQ(textsOf(doc, "sold"), (QStringList{"70,00", "120,00", "80,00"}));
    EXPECT_EQ(textsOf(doc, "debit"), (QStringList{"30,00", "0,00", "200,00"}));
    EXPECT_EQ(textsOf(doc, "soldFinal"), QStringList{"80,00"});
    EXPECT_EQ(textsOf(doc, "soldInitial"), QStringList{"100,00"});
}

// Page totals carried over page breaks. The page argument of textsOf counts from 0 while the
// printed caption counts from 1, so index 1 is the page that shows "Report pagina 1:".
TEST(ReportComputations, JournalRegisterCarriesEachPageForward)
{
    Taltrap altrap;
    platform::report::Report& rep = altrap.Raport("rregjurn");
    platform::report::TablePipeline rows({"data", "nrdoc", "nrnota", "observatii", "debit", "credit", "valoare"});
    for (int i = 0; i < 120; ++i)
        rows.addRow({QDate(2026, 3, 1 + i / 10), QString("D%1").arg(i), i, "Inregistrare", "401", "5121", 100.0});
    rep.bind("pregjurn", &rows);
    const platform::report::Document doc = rep.generate();
    // The checks below read pages 0 to 2, so the test stops here if the layout ever fits the rows
    // on fewer pages.
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_TRUE(textsOf(doc, "captieReport", 0).isEmpty());
    EXPECT_EQ(textsOf(doc, "captieReport", 1), QStringList{"Report pagina 1:"});
    EXPECT_EQ(textsOf(doc, "captieReport", 2), QStringList{"Report pagina 2:"});
    // the carried amount is what page 1 closed with
    const QString closedPage1 = textsOf(doc, "totalCumulat", 0).value(0);
    EXPECT_FALSE(closedPage1.isEmpty());
    EXPECT_EQ(textsOf(doc, "report", 1), QStringList{closedPage1});
    // The last page has no cumulative line, since no page follows to carry it to; the grand total
    // st_valoare closes the report instead.
    EXPECT_TRUE(textsOf(doc, "totalCumulat", doc.pageCount() - 1).isEmpty());
    EXPECT_EQ(textsOf(doc, "st_valoare"), QStringList{"12.000,00"});
    // the later pages' header makes room for the carried-forward line
    EXPECT_GT(platform::report::test::firstOp(doc, "nrcrt")->rect.y(), 0);
}

// The difference is quantity times new price less old price: 5 * (12 - 10) = 10, 5 * (10 - 12) =
// -10 and 2 * (130 - 100) = 60. Decreases keep their sign, so the total is 60 and not 80.
TEST(ReportComputations, PriceChangeValuesAndTotal)
{
    Taprov aprov;
    platform::report::Report& rep = aprov.Raport("rpreturi");
    platform::report::TablePipeline rows({"idprod", "denumire", "cantitate", "contgest", "contcoresp", "pretvechi", "pretnou"});
    rows.addRow({"1", "Scaun", 5.0, "371", "378", 10.0, 12.0});
    rows.addRow({"2", "Masa", 5.0, "371", "378", 12.0, 10.0});
    rows.addRow({"3", "Dulap", 2.0, "371", "378", 100.0, 130.0});
    rep.bind("ppreturi", &rows);
    const platform::report::Document doc = rep.generate();
    EXPECT_EQ(textsOf(doc, "valdif"), (QStringList{"10,00", "-10,00", "60,00"}));
    EXPECT_EQ(textsOf(doc, "totalDiferenta"), QStringList{"60,00"});
    EXPECT_EQ(doc.page.size.id(), QPageSize::Letter);
}

// Class headings over page breaks, and totals that must not count an amount twice. The second
// column is the account level, 0 for synthetic and 1 for analytic; only level 0 enters the totals,
// because a synthetic account already holds its analytic ones.
TEST(ReportComputations, TrialBalanceContinuationAndClassTotals)
{
    Tbl bl;
    platform::report::Report& rep = bl.Raport("rb4");
    platform::report::TablePipeline rows(kCampuriBalanta);
    // Every third row is level 0, so 30 of the 90 count: 30 * 10 = 300 for the opening debit and
    // 30 * 1 = 30 for the month's debit.
    for (int i = 0; i < 90; ++i)   // class 4 spans three landscape pages
        rows.addRow({4, i % 3 == 0 ? 0 : 1, QString("4%1").arg(100 + i), "Cont", 10.0, 0.0, 0.0, 0.0, 1.0, 2.0,
                     0.0, 0.0, 0.0, 0.0, 3.0, 4.0});
    rows.addRow({5, 1, "5121.01", "Banca analitic", 50.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 50.0, 0.0});
    rep.bind("pb4", &rows);
    // Eight columns make four debit and credit pairs, and each title in the call below covers one
    // pair. The closing balance pair appears twice to fill the fourth.
    const QStringList fields{"soldid", "soldic", "rulajcd", "rulajcc", "soldfd", "soldfc", "soldfd", "soldfc"};
    Tbl::AtribuieColoane(rep, fields, {"Solduri initiale", "Rulaj in luna", "Solduri finale", "Solduri finale"});
    // The totals are worked out from the rows and written into the items as text, so this has to
    // run before generate(). The check on lblTotal1 reads that text from the report, not from a
    // printed page.
    Tbl::CompleteazaTotaluri(rep, rows, fields);
    const platform::report::Document doc = rep.generate();
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(textsOf(doc, "lblClasa", 0), QStringList{"Clasa"});
    EXPECT_EQ(textsOf(doc, "lblContinuare", 1), QStringList{"Continuare clasa 4..."});
    EXPECT_TRUE(textsOf(doc, "lblClasa", 1).isEmpty());
    EXPECT_EQ(textsOf(doc, "lblContinuare", 2).value(0), "Continuare clasa 4...");
    EXPECT_EQ(textsOf(doc, "lblTotalClasa"), (QStringList{"Total clasa 4", "Total clasa 5"}));
    EXPECT_EQ(textsOf(doc, "totClasa1"), (QStringList{"300,00", "0,00"}));   // level 0 only; class 5 has none
    EXPECT_EQ(textsOf(doc, "totClasa3"), (QStringList{"30,00", "0,00"}));
    EXPECT_EQ(rep.item("lblTotal1").text, "300,00");
    EXPECT_EQ(textsOf(doc, "lblPereche2", 0), QStringList{"Rulaj in luna"});
}

// Builds balance rows from a chart of accounts, opening balances, earlier entries and the month's
// entries. An entry names its debit account, its credit account and the amount.
TEST(ReportComputations, BalanceRowsFromAJournal)
{
    const QVector<ContPlan> plan{{"401", "Furnizori"}, {"4111", "Clienti"}, {"4111.01", "Client A"},
                                 {"4111.02", "Client B"}, {"5121", "Conturi la banci in lei"}, {"707", "Venituri"}};
    const QVector<SoldCont> opening{{"4111.02", 0, 40}, {"5121", 1000, 0}};
    const QVector<Inregistrare> previous{{"5121", "401", 100}};
    const QVector<Inregistrare> month{{"4111.01", "707", 500}, {"5121", "4111.01", 300}, {"401", "5121", 200}};
    const platform::report::TablePipeline b = BalantaDinJurnal(plan, opening, previous, month);
    // Finds an account's row by its symbol in column 2, or -1 when it has none.
    auto row = [&](const QString& simbol) {
        for (int r = 0; r < b.rowCount(); ++r)
            if (b.value(r, 2) == simbol)
                return r;
        return -1;
    };
    auto v = [&](const QString& simbol, const QString& field) { return b.value(row(simbol), b.fieldIndex(field)).toDouble(); };
    EXPECT_EQ(b.value(row("4111.01"), 1).toInt(), 1);
    EXPECT_EQ(b.value(row("4111"), 1).toInt(), 0);
    // The class in column 0 is the first digit of the symbol, so 707 falls in class 7.
    EXPECT_EQ(b.value(row("707"), 0).toInt(), 7);
    EXPECT_DOUBLE_EQ(v("4111", "rulajcd"), 500);
    EXPECT_DOUBLE_EQ(v("4111", "rulajcc"), 300);
    // analytic accounts net out, the synthetic one adds their sides up
    EXPECT_DOUBLE_EQ(v("4111.01", "soldfd"), 200);
    EXPECT_DOUBLE_EQ(v("4111.02", "soldfc"), 40);
    EXPECT_DOUBLE_EQ(v("4111", "soldfd"), 200);
    EXPECT_DOUBLE_EQ(v("4111", "soldfc"), 40);
    // The total sums join all three sources: opening 1000, earlier 100 and the month's 300 make
    // 1400 on debit. Less the 200 credited, the account closes at 1200.
    EXPECT_DOUBLE_EQ(v("5121", "totsumed"), 1400);
    EXPECT_DOUBLE_EQ(v("5121", "soldfd"), 1200);
    // The earlier entry left 100 on credit and the month debits 200, so the account ends on the
    // debit side with 100.
    EXPECT_DOUBLE_EQ(v("401", "soldfd"), 100);
    EXPECT_EQ(row("4111.01") < row("4111.02"), true);
    // An entry on an account absent from the chart is refused with an exception, so its amount
    // cannot silently drop out of the balance.
    EXPECT_THROW(BalantaDinJurnal(plan, {}, {}, {{"999", "401", 1}}), std::invalid_argument);
}

namespace {

// Builds a pipeline from literal rows, each in the order of fields. Callers keep the result in a
// local variable, because a report is bound to its address.
platform::report::TablePipeline table(const QStringList& fields, const QVector<QVector<QVariant>>& rows)
{
    platform::report::TablePipeline p(fields);
    for (const auto& r : rows)
        p.addRow(r);
    return p;
}

} // namespace

// The stock after each line adds what came in and takes off what went out: 10, then 10 - 3 = 7,
// then 7 + 5.5 - 0.5 = 12. Whole quantities print without decimals.
TEST(ReportComputations, StockSheetRunsItsStock)
{
    Tr r;
    const auto rows = table({"data", "nrdoc", "tipdoc", "intrari", "iesiri", "pretunit", "dengest"},
                            {{QDate(2026, 3, 1), "1", "NIR", 10, 0, 5, "Magazie"},
                             {QDate(2026, 3, 2), "2", "BC", 0, 3, 5, "Magazie"},
                             {QDate(2026, 3, 3), "3", "NIR", 5.5, 0.5, 5, "Magazie"}});
    platform::report::Report& fisa = r.Raport("rfisa");
    fisa.bind("pfisa", &rows);
    const platform::report::Document doc = fisa.generate();
    EXPECT_EQ(textsOf(doc, "stoc"), (QStringList{"10", "7", "12"}));
    EXPECT_EQ(textsOf(doc, "dengest"), QStringList{"Magazie"});
    // a second print starts again from zero
    EXPECT_EQ(textsOf(fisa.generate(), "stoc"), (QStringList{"10", "7", "12"}));
}

// Each date starts a new page. The sg_ items total one day and the ts_ items run on from the first
// day.
TEST(ReportComputations, CashRegisterPrintsEachDayWithRunningTotals)
{
    Tr r;
    const auto rows = table({"data", "nrdoc", "nrnota", "observatii", "incasari", "plati", "dencont", "denpart", "soldp"},
                            {{QDate(2026, 3, 2), "1", "5", "Incasare", 100, 0, "411", "Client", 50},
                             {QDate(2026, 3, 2), "2", "6", "Plata", 0, 30, "401", "Furnizor", 50},
                             {QDate(2026, 3, 3), "3", "7", "Incasare", 20, 0, "411", "Client", 120}});
    platform::report::Report& bani = r.Raport("rbani");
    bani.bind("pbani", &rows);
    const platform::report::Document doc = bani.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    // The day's opening amount comes from its rows and is repeated on each of them. The sample
    // agrees with itself: 50 + 100 - 30 = 120, the opening of the next day.
    EXPECT_EQ(textsOf(doc, "soldp"), (QStringList{"50,00", "120,00"}));
    EXPECT_EQ(textsOf(doc, "sg_incasari"), (QStringList{"100,00", "20,00"}));
    EXPECT_EQ(textsOf(doc, "ts_incasari"), (QStringList{"100,00", "120,00"}));
    // The second day has no payments, so its running total stays at 30.
    EXPECT_EQ(textsOf(doc, "ts_plati"), (QStringList{"30,00", "30,00"}));
    EXPECT_EQ(textsOf(doc, "lblPagina", 1), QStringList{"Pagina 2 din 2"});
}

// Two tables feed one report: IDJURNCONT ties each document to its journal lines, 7 for T1 and 9
// for T2. T1 has two product lines, and a journal printed per line instead of per document would
// show its 10,00 and 4,00 twice.
TEST(ReportComputations, MonthlySummaryPrintsEachDocumentsJournalOnce)
{
    Trpn rpn;
    // two documents of two lines each; each document has two journal lines
    const auto docs = table({"nrdoc", "data", "gestiunea", "partener", "idprod", "denprod", "um", "codbare", "cantitate",
                             "pretunitar", "VALOARE", "IDJURNCONT"},
                            {{"T1", QDate(2026, 3, 2), "M1", "", "A", "Surub", "buc", "1", 2, 5, 10, 7},
                             {"T1", QDate(2026, 3, 2), "M1", "", "B", "Piulita", "buc", "2", 1, 4, 4, 7},
                             {"T2", QDate(2026, 3, 5), "M2", "", "A", "Surub", "buc", "1", 1, 5, 5, 9}});
    const auto jurnal = table({"IDJURNCONT", "debit", "credit", "valoare"},
                              {{7, "371.2", "371.1", 10}, {7, "371.2", "371.1", 4}, {9, "371.3", "371.1", 5}});
    platform::report::Report& r = rpn.Raport("rcenttrans");
    r.bind("pcenttrans", &docs);
    r.bind("pcentjurnal", &jurnal);
    const platform::report::Document doc = r.generate();
    EXPECT_EQ(textsOf(doc, "valoare"), (QStringList{"10,00", "4,00", "5,00"}));
    EXPECT_EQ(textsOf(doc, "lblContare"), (QStringList{"Contare:", "Contare:"}));
    EXPECT_EQ(textsOf(doc, "sg_VALOARE"), (QStringList{"14,00", "5,00"}));
    // The line number runs through the whole report and does not restart with each document.
    EXPECT_EQ(textsOf(doc, "nrcrt"), (QStringList{"1", "2", "3"}));
    // the journal lines follow the document's last line
    const auto& ops = doc.pages[0].ops;
    // Gives the top edge of the first drawn text that matches both item and text, or -1 when there
    // is none. Tops grow down the page, so a larger value means printed lower.
    auto yOf = [&](const QString& item, const QString& text) {
        for (const platform::report::DrawOp& op : ops)
            if (op.item == item && op.text == text)
                return op.rect.top();
        return -1.0;
    };
    EXPECT_GT(yOf("valoare", "10,00"), yOf("denprod", "Piulita"));
    EXPECT_LT(yOf("valoare", "4,00"), yOf("nrdoc", "T2"));
}

// Each partner gets a page of its own, with numbering and totals started again: 100 + 50 = 150 for
// the first, and 0 on debit for the second, whose 20 is on credit. The page count still covers the
// whole document.
TEST(ReportComputations, StatementRestartsForEachPartner)
{
    Tr r;
    const auto rows = table({"partener", "codfisc", "adresa", "LOCALITATEA", "JUDET", "telfixfax", "ADRESAEMAIL", "nrdoc",
                             "data", "SIMBOLMONEDA", "soldfd", "soldfc"},
                            {{"Alfa", "RO1", "", "", "", "", "", "F1", QDate(2026, 1, 5), "EUR", 100, 0},
                             {"Alfa", "RO1", "", "", "", "", "", "F2", QDate(2026, 2, 5), "EUR", 50, 0},
                             {"Beta", "RO2", "", "", "", "", "", "F3", QDate(2026, 2, 9), "EUR", 0, 20}});
    platform::report::Report& extras = r.Raport("rextrasEng");
    extras.bind("pextrasEng", &rows);
    const platform::report::Document doc = extras.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(textsOf(doc, "nrcrt"), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(textsOf(doc, "sg_soldfd"), (QStringList{"150,00", "0,00"}));
    EXPECT_EQ(textsOf(doc, "lblTotalGrup"), (QStringList{"TOTAL", "TOTAL"}));
    EXPECT_EQ(textsOf(doc, "lblPagina", 0), QStringList{"Page 1 of 2"});
}

// Rows of one item must stand together, as the count belongs to a group of equal denumire: three
// serials, then one.
TEST(ReportComputations, SerialNumbersAreCountedPerItem)
{
    Taprov aprov;
    const auto rows = table({"denumire", "seria"}, {{"Pompa", "S1"}, {"Pompa", "S2"}, {"Pompa", "S3"}, {"Motor", "M1"}});
    platform::report::Report& r = aprov.Raport("rserii");
    r.bind("pserii", &rows);
    const platform::report::Document doc = r.generate();
    EXPECT_EQ(textsOf(doc, "nrSerii"), (QStringList{"3", "1"}));
    // three across: the first three serials share a line
    const platform::report::DrawOp* s1 = platform::report::test::firstOp(doc, "seria");
    ASSERT_NE(s1, nullptr);
    int sameLine = 0;
    for (const platform::report::DrawOp& op : doc.pages[0].ops)
        if (op.item == "seria" && qFuzzyCompare(op.rect.top(), s1->rect.top()))
            ++sameLine;
    EXPECT_EQ(sameLine, 3);
}
