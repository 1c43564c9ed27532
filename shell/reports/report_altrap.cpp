/*
 * Prepares the journal register's page header and footer through three hooks that share
 * sumarTiparit_. The header hook clears the flag on page 1, the summary hook sets it, and the
 * footer hook reads it, so the summary has to be printed before the footer of the last page.
 */
#include "shell/reports/report_altrap.h"

namespace shell {

namespace {

// Page-header geometry of the journal register (mm): page 1 has no carried-forward line.
constexpr double kInaltimePrimaPagina = 43.13, kInaltimeUrmatoare = 49.21;
// Tops of the carried-forward items, all between the first-page height of 43.13 and the 49.21 of
// later pages.
constexpr double kYCaptie = 44.19, kYSuma = 44.45, kYLinii = 43.39, kYLiniaJos = 46.57;

} // namespace

Taltrap::Taltrap()
    : ModulRapoarte(QStringLiteral("Taltrap"), QStringLiteral("altrap"),
                    {"rregjurn", "rclientidator", "rfurnneachit", "rregjurnnote", "rreteta", "rcvinz", "rcontari",
                     "rdosret"})
{
}

QString CaptieReport(int pagina)
{
    return QStringLiteral("Report pagina %1:").arg(pagina - 1);
}

void Taltrap::InregistreazaFunctii(platform::report::Report& raport)
{
    // The other reports of this module register no hooks here.
    if (raport.name() != QLatin1String("rregjurn"))
        return;
    raport.keepState(sumarTiparit_);
    raport.registerHook(QStringLiteral("antetRegistru"), [this](platform::report::HookContext& c) {
        // Page 1 begins a new run, so the flag left by an earlier one is cleared there; otherwise
        // the footer totals would stay hidden.
        const bool report = c.page > 1;
        if (!report)
            sumarTiparit_ = false;
        c.band.height = report ? kInaltimeUrmatoare : kInaltimePrimaPagina;
        for (platform::report::Item& it : c.band.items) {
            if (it.name == QLatin1String("captieReport")) {
                it.text = CaptieReport(c.page);
                it.rect.moveTop(kYCaptie);
            } else if (it.name == QLatin1String("report")) {
                it.rect.moveTop(kYSuma);
            } else if (it.name == QLatin1String("linieReport1") || it.name == QLatin1String("linieReport2")) {
                it.rect.moveTop(kYLinii);
            } else if (it.name == QLatin1String("linieReport3")) {
                // 46.57 + 2.5 puts this line at 49.07, just inside the 49.21 band.
                it.rect.moveTop(kYLiniaJos + 2.5);
            } else {
                // Skips the visibility assignment below, so unrelated header items keep their own
                // state.
                continue;
            }
            it.visible = report;
        }
    });
    // the running total closes every page but the last, where the summary has the grand total
    raport.registerHook(QStringLiteral("sumarRegistru"), [this](platform::report::HookContext&) { sumarTiparit_ = true; });
    raport.registerHook(QStringLiteral("subsolRegistru"), [this](platform::report::HookContext& c) {
        for (platform::report::Item& it : c.band.items)
            if (it.name == QLatin1String("lblTotalPagina") || it.name == QLatin1String("totalCumulat"))
                it.visible = !sumarTiparit_;
    });
}

} // namespace shell
