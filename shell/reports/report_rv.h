#pragma once
// Trv (instance rv): the holder of the document layouts (invoices, delivery notes,
// receptions, orders, payslips, labels...). The names are reserved here; each
// subsystem brings its layouts under platform/report/layouts/rv/ with its windows.
// A printing window sets the named text parameters, binds its rows and executes
// a report by name to the preview or to a PDF file.

#include "shell/reports/report_modules.h"

#include <QHash>

namespace shell {

class Trv : public ModulRapoarte {
public:
    Trv();

    // Zoom of the preview the holder opens.
    static constexpr int ZoomPrevizualizare = 120;

    // Named text parameters ("antet", "sumalitere"...); a layout shows one in an item
    // named "param_" + name. They stay set between prints.
    QHash<QString, QString> Parametri;

    // Generates the report for the preview; ReportError when it has no layout yet.
    platform::report::Document Executa(const QString& nume);
    // Generates the report into a PDF file, a page at a time; false with the reason
    // when it cannot be written.
    bool ExecutaInPdf(const QString& nume, const QString& fisier, QString* eroare = nullptr);

private:
    void applyParameters(platform::report::Report& raport) const;
};

} // namespace shell
