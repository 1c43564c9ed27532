#pragma once
// The report modules: containers of report layouts, one instance each for the
// program's life. They own no data: the printing window binds its rows to the
// report's pipelines, fills the caller-filled labels and previews the result.
// A report keeps what the last caller set (captions, fields, visibility).

#include "platform/report/report.h"
#include "shell/core/working_context.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <map>
#include <memory>

namespace platform::db { class Database; class Transaction; }

namespace shell {

class ModulRapoarte {
public:
    ModulRapoarte(QString clasa, QString instanta, QStringList rapoarte);
    virtual ~ModulRapoarte();
    ModulRapoarte(const ModulRapoarte&) = delete;
    ModulRapoarte& operator=(const ModulRapoarte&) = delete;

    const QString& Clasa() const { return clasa_; }
    const QString& Instanta() const { return instanta_; }
    const QStringList& Rapoarte() const { return rapoarte_; }
    bool AreRaport(const QString& nume) const { return rapoarte_.contains(nume); }
    // Whether the program carries the report's layout (a reserved name may have none yet).
    bool AreMacheta(const QString& nume) const;

    // The module's report, loaded on first use with the module's hooks registered.
    // ReportError for a name the module does not hold or a layout not carried yet.
    platform::report::Report& Raport(const QString& nume);

protected:
    virtual void InregistreazaFunctii(platform::report::Report& raport);

private:
    QString clasa_, instanta_;
    QStringList rapoarte_;
    std::map<QString, std::unique_ptr<platform::report::Report>> incarcate_;
};

// The eleven list modules and the document-layout holder, created once at start-up.
struct ModuleRapoarte;
std::unique_ptr<ModuleRapoarte> CreeazaModuleRapoarte();
// By instance name ("bl", "rsal"...); null when there is none.
ModulRapoarte* ModulDupaInstanta(ModuleRapoarte& module, const QString& instanta);

// The common header block: logo, company name, "CF " + fiscal code, address (trimmed),
// in the header font; the print date where the layout has one. Items a layout lacks are skipped.
void CompleteazaAntet(platform::report::Report& raport, const DateFirma& firma, const QImage& sigla, const QFont& fontAntet);
// The company logo (SIGLA) as a picture; null when there is none.
QImage SiglaAntet(platform::db::Database& db, platform::db::Transaction& tr);

// A layout without data (a form whose every text the caller sets) prints once for
// one record: binds a one-row pipeline without fields under the layout's pipeline.
void LeagaRandUnic(platform::report::Report& raport);

// "Stat de plata luna martie, 2026": the title completed with the month name in lower case.
QString TitluCuLuna(const QString& titlu, int luna, int an);

} // namespace shell
