/*
 * Loads report layouts on demand and hands out the same report object on later calls. A module
 * checks the name against its own list, loads the layout by instance and name, lets the derived
 * class add its hooks and only then stores the report. The free functions create and find modules,
 * or fill and bind a report the caller has already obtained.
 */
#include "shell/reports/report_modules.h"

#include "shell/reports/report_altrap.h"
#include "shell/reports/report_aprov.h"
#include "shell/reports/report_bl.h"
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_layouts.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_r.h"
#include "shell/reports/report_rsal.h"
#include "shell/reports/report_rv.h"
#include "shell/core/settings_lookup.h"

#include <QDate>

namespace shell {

ModulRapoarte::ModulRapoarte(QString clasa, QString instanta, QStringList rapoarte)
    : clasa_(std::move(clasa)), instanta_(std::move(instanta)), rapoarte_(std::move(rapoarte))
{
    // Called for each module but takes effect once; doing it here makes the layouts available
    // before AreMacheta or Raport can be called.
    initReportLayouts();
}

ModulRapoarte::~ModulRapoarte() = default;

void ModulRapoarte::InregistreazaFunctii(platform::report::Report&) {}

bool ModulRapoarte::AreMacheta(const QString& nume) const
{
    if (!AreRaport(nume))
        return false;
    try {
        // The layout is loaded only to learn whether it can be, then dropped; nothing enters
        // incarcate_. Only LayoutError counts as "no", other exceptions reach the caller.
        platform::report::loadLayout(instanta_, nume);
        return true;
    } catch (const platform::report::LayoutError&) {
        return false;
    }
}

platform::report::Report& ModulRapoarte::Raport(const QString& nume)
{
    const auto it = incarcate_.find(nume);
    if (it != incarcate_.end())
        return *it->second;
    if (!AreRaport(nume))
        throw platform::report::ReportError(
            QStringLiteral("Modulul %1 nu are raportul %2").arg(instanta_, nume).toStdString());
    std::unique_ptr<platform::report::Report> raport;
    try {
        raport = std::make_unique<platform::report::Report>(platform::report::Report::fromResource(instanta_, nume));
    } catch (const platform::report::LayoutError& e) {
        throw platform::report::ReportError(QStringLiteral("Raportul %1.%2 nu are macheta: %3")
                                    .arg(instanta_, nume, QString::fromStdString(e.what()))
                                    .toStdString());
    }
    // This virtual call cannot move to the constructor, where it would reach the base version. The
    // report is not in the map yet, so an override that calls Raport for this same name would load
    // it again without end; a hook may do so later, when it runs.
    InregistreazaFunctii(*raport);
    return *incarcate_.emplace(nume, std::move(raport)).first->second;
}

std::unique_ptr<ModuleRapoarte> CreeazaModuleRapoarte()
{
    return std::make_unique<ModuleRapoarte>();
}

ModulRapoarte* ModulDupaInstanta(ModuleRapoarte& m, const QString& instanta)
{
    for (ModulRapoarte* modul : m.Toate())
        if (modul->Instanta() == instanta)
            return modul;
    return nullptr;
}

void CompleteazaAntet(platform::report::Report& raport, const DateFirma& firma, const QImage& sigla, const QFont& fontAntet)
{
    platform::report::Layout& l = raport.layout();
    const std::pair<const char*, QString> texte[] = {
        {"lblFirma", firma.denumire.trimmed()},
        {"lblCF", QStringLiteral("CF ") + firma.codfiscal.trimmed()},
        {"lblAdresa", firma.adresa.trimmed()},
    };
    for (const auto& [nume, text] : texte)
        if (platform::report::Item* it = l.findItem(QLatin1String(nume))) {
            it->text = text;
            CopiazaFontRaport(*it, fontAntet);
        }
    if (platform::report::Item* it = l.findItem(QStringLiteral("lblDataTiparirii")))
        it->text = QStringLiteral("Data: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (l.findItem(QStringLiteral("Sigla")))
        raport.setImage(QStringLiteral("Sigla"), sigla);
}

QImage SiglaAntet(platform::db::Database& db, platform::db::Transaction& tr)
{
    QImage imagine;
    imagine.loadFromData(SiglaSocietate(db, tr));
    return imagine;
}

void LeagaRandUnic(platform::report::Report& raport)
{
    // bind receives only the address, so the pipeline is static and outlives the call; one
    // read-only row serves all reports.
    static const platform::report::TablePipeline unRand = [] {
        platform::report::TablePipeline p;
        p.addRow({});
        return p;
    }();
    raport.bind(raport.layout().pipeline, &unRand);
}

QString TitluCuLuna(const QString& titlu, int luna, int an)
{
    // Month 3 reads LuniNume[2]; a month outside 1..12 gives an empty name instead of an index
    // outside the array.
    const QString numeLuna = luna >= 1 && luna <= 12 ? LuniNume[luna - 1].toLower() : QString();
    return QStringLiteral("%1 luna %2, %3").arg(titlu, numeLuna).arg(an);
}

} // namespace shell
