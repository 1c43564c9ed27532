// A trial balance from its module shown in the shared preview, as a user sees it.
// KORVANE_SCREENSHOT=<file.png> saves the window for review.
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_module_set.h"
#include "shell/testing/scripted_messages.h"
#include "shell/ui/print_preview_window.h"

#include <QImage>
#include <QPrintPreviewWidget>
#include <gtest/gtest.h>

using namespace shell;

// Builds the balance from a plan and one month of entries, fills in the header, columns and
// totals, then opens it in the form and counts the pages.
TEST(ReportPreviewUi, TrialBalanceInThePreview)
{
    QVector<ContPlan> plan;
    QVector<Inregistrare> month;
    // Each round adds an account and its .01 analytic, from 4110 and 4110.01 to 4149 and 4149.01;
    // with 707 that makes 40 * 2 + 1 = 81 plan rows. The entries name the analytics only, with
    // amounts from 1000 to 2462.5.
    for (int i = 0; i < 40; ++i) {
        plan.push_back({QString("4%1").arg(110 + i), QString("Cont de terti %1").arg(i + 1)});
        plan.push_back({QString("4%1.01").arg(110 + i), QString("Analitic %1").arg(i + 1)});
        month.push_back({QString("4%1.01").arg(110 + i), "707", 1000.0 + 37.5 * i});
    }
    plan.push_back({"707", "Venituri din vanzarea marfurilor"});
    platform::report::TablePipeline rows = BalantaDinJurnal(plan, {}, {}, month);

    Tbl bl;
    platform::report::Report& r = bl.Raport("rb4");
    DateFirma firma;
    firma.denumire = "SC Exemplu Mobila SRL";
    firma.codfiscal = "RO14399840";
    firma.adresa = "Str. Morii 12, Sibiu";
    QImage sigla(120, 60, QImage::Format_RGB32);
    sigla.fill(QColor(0x1f, 0x4e, 0x79));
    CompleteazaAntet(r, firma, sigla, FontAntet(kFontAntetImplicitText));
    r.setText("lblPerioada", "Martie 2026");
    // One list serves both the column setup and the totals, so the two can't drift apart.
    const QStringList fields{"soldid", "soldic", "rulajcd", "rulajcc", "totsumed", "totsumec", "soldfd", "soldfc"};
    Tbl::AtribuieColoane(r, fields, {"Solduri initiale", "Rulaj in luna", "Total sume", "Solduri finale"});
    Tbl::CompleteazaTotaluri(r, rows, fields);
    // The report gets the address of rows, so rows must stay alive for as long as the report is
    // used.
    r.bind("pb4", &rows);

    ScriptedMessages mesaje;
    TForm56 form(mesaje);
    ASSERT_TRUE(form.AtribuieRaport(r));
    EXPECT_EQ(form.Pagini().pageCount(), 3);   // 81 lines on landscape pages
    form.resize(1400, 1000);
    form.show();
    form.LMDSpeedButton3Click();   // page width
    // Without the variable nothing is written; the grab comes after the page-width click so that
    // the picture shows that zoom.
    if (const QString file = qEnvironmentVariable("KORVANE_SCREENSHOT"); !file.isEmpty())
        form.grab().save(file);
    EXPECT_TRUE(mesaje.log.empty());
}
