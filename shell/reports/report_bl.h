#pragma once
// Tbl (instance bl): the printed trial balances — one layout per number of column
// pairs (rb1..rb6) and the consolidated one (rbalcon) — and the balance rows
// they print, built from a chart of accounts and a journal.

#include "platform/report/pipeline.h"
#include "shell/reports/report_modules.h"

#include <optional>

namespace shell {

class Tbl : public ModulRapoarte {
public:
    Tbl();

    // The window's choice of columns: field names of the amount columns in order
    // (debit, credit of each pair) and the pair headings. Class totals follow the fields.
    static void AtribuieColoane(platform::report::Report& raport, const QStringList& campuri, const QStringList& titluriPerechi);
    // The grand totals under "Total": the top-level accounts' sums of each field.
    static void CompleteazaTotaluri(platform::report::Report& raport, const platform::report::Pipeline& linii, const QStringList& campuri);

protected:
    void InregistreazaFunctii(platform::report::Report& raport) override;
};

// Left position (mm) of the account symbol of a level, or none for a level outside 0..3.
std::optional<double> IndentareCont(const QString& raport, int nivel);
QString CaptieTotalClasa(int clasa);            // "Total clasa 4"
QString CaptieContinuareClasa(int clasa);       // "Continuare clasa 4..."
// Sum of a field over the top-level (nivel 0) lines only, so nothing counts twice.
double TotalNivel0(const platform::report::Pipeline& linii, const QString& camp, int clasa = -1);

// --- balance rows from a journal
struct ContPlan {
    QString simbol;      // "401", "4111", "4111.01"
    QString denumire;
};
struct SoldCont {
    QString simbol;
    double debit = 0, credit = 0;
};
struct Inregistrare {
    QString debit, credit;
    double valoare = 0;
};

// Fields of a balance row, in pipeline order.
extern const QStringList kCampuriBalanta;
// One row per account that has an amount, sorted by symbol: clasa (first digit),
// nivel (how many accounts of the chart are its prefix), opening balances, the
// previous months' turnovers, the month's turnovers and the totals; closing
// balances net out on analytic accounts and add up from them on synthetic ones.
// An entry on an account missing from the chart raises std::invalid_argument.
platform::report::TablePipeline BalantaDinJurnal(const QVector<ContPlan>& plan, const QVector<SoldCont>& solduriInitiale,
                                     const QVector<Inregistrare>& rulajePrecedente,
                                     const QVector<Inregistrare>& jurnalLuna);

} // namespace shell
