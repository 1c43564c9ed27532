#pragma once
// Trsal (instance rsal): payroll statements and their department summaries, the
// monthly timesheets, leave, sick-leave, advance and contribution summaries.

#include "shell/reports/report_modules.h"

#include <QSet>
#include <QVariant>

namespace shell {

class Trsal : public ModulRapoarte {
public:
    Trsal();

    // Days of the working month (1..31) that are not working days; the official
    // timesheet prints them empty.
    QSet<int> ZileLibere;

    // The timesheet's mode: the flag label ppLabel100 of rpontaj ("1" official,
    // "0" full) and the hours-total and overtime columns of both timesheets.
    void SeteazaPontajOficial(bool oficial);
    bool PontajOficial();

    // The statement column that shows either SUMEACORD or diferenta (text and both sums).
    static void ComutaColoanaAcord(platform::report::Report& raport, bool diferenta);

protected:
    void InregistreazaFunctii(platform::report::Report& raport) override;
};

// "Co", "Bo"... for an absence code stored in a day column; empty for any other value.
QString TextCodAbsenta(int cod);
// The text a timesheet prints for one day: the hours (blank for zero or none), the
// norm instead of longer hours in official mode, the code's letters for an absence
// code, and nothing on a non-working day in official mode.
QString TextZiPontaj(const QVariant& valoare, bool oficial, double norma, bool ziLibera);
// "Pontaj luna 03 anul 2026".
QString TitluPontaj(const QString& luna, const QString& an);

} // namespace shell
