// One keystroke in the issued-invoice register ("Toti anii" unticked, the
// number's prefix typed): its re-query fetched whole, in a company holding
// five years of 40,000 invoices against one holding only the working year's:
//   five years / one year                                               goal <= 1.5
// (the year filter is a range on DATA, which its index serves).
#include "bench/bench_support.h"
#include "bench/median_collector.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "sales/invoice_register_query.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// IDs are spaced a million apart per year, so this may grow to 1,000,000 before two years collide.
constexpr int kPerYear = 40000;
constexpr int kWorkingYear = 2026;

struct Company {
    // Declared first so that it is destroyed last, after the connection to the file inside it has
    // closed.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// Stores the years from firstYear to the working year: 2026 gives 40,000 invoices, 2022 gives
// 200,000. Invoice 1 of 2026 gets ID 26,000,001 and the date 2 January; number 365 falls back on 1
// January.
std::unique_ptr<Company> company(int firstYear)
{
    auto c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    bench::run(*c->db, QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Client unu')"));
    bench::run(*c->db, QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (2, 'Client doi')"));
    // each year numbered from 1, one invoice every few hours of the year
    for (int year = firstYear; year <= kWorkingYear; ++year)
        bench::run(*c->db, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                    "insert into DOCIES (IDDOC, NRDOC, SERIADOC, DATA, DATADOC, IDCLIENT, IDCONTRACT, INVIZIBIL, "
                                    "BAZAPRINCIPALA, VALFTVA, VALTVA, VALCTVA) values (%2 + :i, :i, 'FV', "
                                    "dateadd(mod(:i, 365) day to date '%3-01-01'), dateadd(mod(:i, 365) day to date '%3-01-01'), "
                                    "1 + mod(:i, 2), 0, 0, 1, 100, 19, 119); i = i + 1; end end")
                         .arg(kPerYear)
                         .arg((year - 2000) * 1000000)
                         .arg(year));
    // Firebird does not refresh index selectivity as rows are inserted, and its optimizer relies
    // on that figure, so it is recomputed after the load.
    bench::run(*c->db, QStringLiteral("set statistics index IX_DOCIES_DATA"));
    return c;
}

// Global because benchmark functions receive nothing but their state; main() fills both before the
// run.
std::unique_ptr<Company> fiveYears, oneYear;

void keystroke(benchmark::State& state, platform::db::Database& db)
{
    sales::FiltruFacturi f;
    // Of the numbers 1 to 40,000, 1,111 begin with 12: 12 itself, 120-129, 1200-1299 and
    // 12000-12999.
    f.text = QStringLiteral("12");
    f.anul = kWorkingYear;
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // Leaves the query open, so the loop below starts straight at eof().
        sales::InterogareFacturi(q, f);
        rows = 0;
        for (; !q.eof(); q.next(), ++rows)
            for (int c = 0; c < q.columnCount(); ++c)
                benchmark::DoNotOptimize(q.field(c).value());
        q.close();
        tr.commit();
    }
    // Shows whether both companies returned equally many rows, without which the ratio would mean
    // little.
    state.counters["rows"] = rows;
}

void OneYear(benchmark::State& state) { keystroke(state, *oneYear->db); }
void FiveYears(benchmark::State& state) { keystroke(state, *fiveYears->db); }

BENCHMARK(OneYear)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FiveYears)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    oneYear = company(kWorkingYear);
    fiveYears = company(kWorkingYear - 4);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A benchmark that did not run reads as 0 here, and the guard below then prints 0.00 without
    // dividing.
    const double base = collector.times["OneYear"];
    printf("\nregister keystroke, five years / one year: %.2f (goal <= 1.5)\n", base > 0 ? collector.times["FiveYears"] / base : 0.0);
    // Closes the databases and removes their directories while the application object still
    // exists; as globals they would otherwise outlive it.
    oneYear.reset();
    fiveYears.reset();
    return 0;
}
