// A trial balance over a small journal and a payroll statement, rendered to PDF and
// read back with pdftotext -layout; the expected text under golden/ was reviewed by
// hand. KORVANE_UPDATE_GOLDEN=1 rewrites it.
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_module_set.h"

#include <QDir>
#include <cmath>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

const QString kGolden = QStringLiteral(KORVANE_TEST_DIR "/golden");

// Compares a document with its stored text by way of a real PDF, so fonts, positions and page
// breaks all count. A failed ASSERT leaves only this helper, not the test that called it, so the
// call is best kept last.
void expectGolden(const platform::report::Document& doc, const QString& golden)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    QString error;
    ASSERT_TRUE(platform::report::writePdf(doc, pdf, &error)) << error.toStdString();
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // Also false when pdftotext cannot be started, so a machine without it fails here and not on
    // an empty text.
    ASSERT_TRUE(p.waitForFinished(30000));
    // the print date changes every day
    const QString text = QString::fromUtf8(p.readAllStandardOutput())
                             .replace(QRegularExpression("Data: \\d\\d\\.\\d\\d\\.\\d{4}"), "Data: <azi>");
    const QString path = kGolden + "/" + golden;
    // Being set is enough, whatever the value, even 0. The new text is written and then read back
    // below, so such a run passes and the changed file has to be read by a person.
    if (qEnvironmentVariableIsSet("KORVANE_UPDATE_GOLDEN")) {
        // The inner block closes the file before it is opened again for reading; otherwise
        // buffered text might not be on disk yet.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(in.readAll()).toStdString());
}

// Header data used by both tests, so a change here alters both expected files.
DateFirma firma()
{
    DateFirma f;
    f.denumire = "SC Exemplu Mobila SRL";
    f.codfiscal = "RO14399840";
    f.adresa = "Str. Morii 12, Sibiu";
    return f;
}

} // namespace

// Runs the whole path from journal entries to printed balance: rows, header, column choice,
// totals, print. The entries balance, with closing debits and credits both 7737, so unequal totals
// in the expected text point to an error.
TEST(ReportGoldenShell, TrialBalanceOverASmallJournal)
{
    const QVector<ContPlan> plan{{"1012", "Capital subscris varsat"}, {"371", "Marfuri"}, {"401", "Furnizori"},
                                 {"4111", "Clienti"}, {"4111.01", "Client Alfa"}, {"4111.02", "Client Beta"},
                                 {"4426", "TVA deductibila"}, {"4427", "TVA colectata"},
                                 {"5121", "Conturi la banci in lei"}, {"607", "Cheltuieli privind marfurile"},
                                 {"707", "Venituri din vanzarea marfurilor"}};
    const QVector<SoldCont> opening{{"1012", 0, 5000}, {"5121", 5000, 0}};
    const QVector<Inregistrare> previous{{"371", "401", 2000}, {"4426", "401", 380}};
    // The month covers accounts that close at zero, such as 4111.01 with 1500 + 285 - 1785 and 401
    // with 2380 paid in full, beside 4111.02, which stays open with 952.
    const QVector<Inregistrare> month{{"4111.01", "707", 1500},  {"4111.01", "4427", 285}, {"4111.02", "707", 800},
                                      {"4111.02", "4427", 152},  {"607", "371", 1400},     {"5121", "4111.01", 1785},
                                      {"401", "5121", 2380}};
    platform::report::TablePipeline rows = BalantaDinJurnal(plan, opening, previous, month);

    Tbl bl;
    platform::report::Report& r = bl.Raport("rb2");
    CompleteazaAntet(r, firma(), QImage(), FontAntet(kFontAntetImplicitText));
    r.setText("lblPerioada", "Martie 2026");
    const QStringList fields{"rulajcd", "rulajcc", "soldfd", "soldfc"};
    Tbl::AtribuieColoane(r, fields, {"Rulaje luna", "Solduri finale"});
    // Uses the same field list as AtribuieColoane, so each total lands under its own column, and
    // runs before generate() because it fills in item texts.
    Tbl::CompleteazaTotaluri(r, rows, fields);
    r.bind("pb2", &rows);
    expectGolden(r.generate(), "balanta_rb2.txt");
}

// Prints one employee in the first department and two in the second. Rows of a department stand
// together, as the groups follow the row order.
TEST(ReportGoldenShell, PayrollStatementByDepartment)
{
    Trsal rsal;
    platform::report::Report& r = rsal.Raport("rstatplata");
    const QStringList fields{"compartiment", "numesiprenume", "functie", "SALBAZA", "OREPONTATE", "ZILELUCRU",
                             "ORESUPLIMENTARE2", "ORENOAPTE", "TOTALLUCRATE", "INVOIRI", "NRZILECO", "NEMOTIVATE",
                             "NRZILECM", "zileintreruperi", "NRZILESOMANT", "SALREALIZAT", "SPORORESUPLIMENTARE2",
                             "SPORORENOAPTE", "ALTESPORURI", "SUMEACORD", "PENALIZARI", "CO", "compco", "CMSOC",
                             "CMCAS", "INDEMNIZATIESOMAJTEHNIC", "SOMAJNEW", "SALBRUT", "CASANGAJAT", "SANANGAJAT",
                             "VENITBRUT", "DEDUCERE", "VENITBAZACALCUL", "IMPOZIT", "RETINERI1", "AVANSTOT",
                             "VENITNET", "totalsalariu", "RESTPLATA"};
    platform::report::TablePipeline rows(fields);
    // Works out a simple payslip: pay in proportion to 168 hours, 25% and 10% contributions, then
    // 10% tax on the rest, each rounded to whole units. For 6000 and full hours: 1500, 600, tax
    // 390 on 3900, net 3510, and 2510 left after the advance of 1000.
    auto employee = [&](const char* dept, const char* name, const char* role, double base, int hours) {
        const double brut = base * hours / 168.0, cas = std::round(brut * 0.25), cass = std::round(brut * 0.10);
        const double baza = brut - cas - cass, impozit = std::round(baza * 0.10), net = brut - cas - cass - impozit;
        // The 39 values follow the order of fields, so a column added there needs a value here.
        // hours / 8 divides whole numbers: 168 gives 21 days and 160 gives 20.
        rows.addRow({dept, name, role, base, hours, hours / 8, 0, 0, hours, 0, 0, 0, 0, 0, 0, brut, 0, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, brut, cas, cass, brut, 0, baza, impozit, 0, 1000, net, net, net - 1000});
    };
    employee("Administrativ", "Ionescu Maria", "Contabil", 6000, 168);
    // Chosen values reach the rounding: tax on 2925 is 292.5, which std::round takes up to 293,
    // leaving a net of 2632.
    employee("Productie", "Popescu Ion", "Tamplar", 4500, 168);
    // The shorter month gives a gross of 3700 * 160 / 168, about 3523.81, which is not rounded, so
    // decimals reach the net and the printed totals.
    employee("Productie", "Vasile Andrei", "Ajutor tamplar", 3700, 160);
    r.bind("pstatplata", &rows);
    CompleteazaAntet(r, firma(), QImage(), FontAntet(kFontAntetImplicitText));
    r.setText("lblTitlu", TitluCuLuna("Stat de plata", 3, 2026));
    expectGolden(r.generate(), "stat_plata.txt");
}
