// The period stock report against a hand-written GROUP BY in the same run, on
// 200,000 lots and 1,000,000 issues spread over a year:
//   the lot-period procedure grouped by item into the grid model /
//   one hand-written GROUP BY over the lots and issues fetched raw        goal <= 1.5
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_query_fill.h"
#include "stock/stock_report_period.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "bench/median_collector.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Compares the period stock report, loaded into a grid model, with one GROUP BY query whose rows
// are fetched raw. Both cover October 2026 over the same seeded lots and issues, and neither
// changes the data. main seeds through company() first, runs the benchmarks, divides their times
// as held by MedianCollector and then closes the database.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// Each seeding block is committed by itself. The SQL is passed raw because its :i belongs to the
// block and is not a bound value.
void exec(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

// Lots are dated from 1 January to 27 October, so this month has both stock carried in from before
// and lots received within it.
const QDate periodStart(2026, 10, 1), periodEnd(2026, 10, 31);

// closed before the application ends, so that nothing outlives the client library
std::unique_ptr<Company> c;

// Seeds once, on the first call; later calls return the open database until main resets it.
platform::db::Database& company()
{
    if (!c) {
        c = std::make_unique<Company>();
        const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        c->db = std::make_unique<platform::db::Database>(path);
        c->db->open();
        platform::db::Database& db = *c->db;
        // Codes run from A00000 to A01999. Lots build their item code with the same padding, which
        // the join on IDPROD in HandGroupBy depends on.
        exec(db, QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < 2000) do begin "
            "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A' || lpad(:i, 5, '0'), 'Articol ' || :i, 1); "
            "i = i + 1; end end"));
        // lots received over the year, issues dated after their lot
        exec(db, QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 200000) do begin "
            "insert into INART (ID, IDPROD, CANTITATE, PRETUNITAR, IDGESTIONAR, IDFURNIZOR, IDLOCATIE, DATA) "
            "values (:i, 'A' || lpad(mod(:i, 2000), 5, '0'), 10, 2, 1, 0, 0, dateadd(mod(:i, 300) day to date '2026-01-01')); "
            "i = i + 1; end end"));
        // The day offset is a whole-number division, 0 to 299, plus 0 to 59, so issues run from 1
        // January to 25 December 2026. Issue 500000 gets 100000 / 667 = 149 plus 20, day offset
        // 169. Some issues thus fall before the period, some within it and some after it.
        exec(db, QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 1000000) do begin "
            "insert into OUTART (ID, IDINDEX, TIPIESIRE, IDDOC, CANTITATE, DATA) values (:i, mod(:i, 200000) + 1, 0, :i / 100, 1, "
            "dateadd(mod(:i, 200000) / 667 + mod(:i, 60) day to date '2026-01-01')); "
            "i = i + 1; end end"));
    }
    return *c->db;
}

// Builds the report query from the filter, copies its rows into the model and rebuilds it on every
// iteration, all within the timed loop.
void PeriodReportIntoGrid(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::ui::GridModel model;
    stock::PeriodStockFilter f;
    f.from = periodStart;
    f.to = periodEnd;
    // Every detail flag is switched off, which leaves the report grouped by item like the query it
    // is measured against.
    f.detail.fill(false);
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        stock::preparePeriodStock(q, f);
        q.open();
        platform::ui::fillFromQuery(model.data(), q);
        model.rebuild();
        tr.commit();
    }
    // The model still holds the rows of the last iteration, so they can be counted after the loop.
    state.counters["rows"] = model.data().rowCount();
}

// Computes opening stock, receipts, issues and remaining value per item. A lot of 10 units at
// price 2 received in September, with 3 issued before October and 2 during it, adds 7 to SI, 0 to
// VIN, 2 to IES and 2 * (10 - 3 - 2) = 10 to VAL.
void HandGroupBy(benchmark::State& state)
{
    platform::db::Database& db = company();
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // Issues are summed per lot before the join, so each lot meets at most one row. Joined
        // directly, a lot with five issues would have its received quantity counted five times.
        // The left join and coalesce keep lots without issues.
        q.setSql(QStringLiteral(
            "select i.IDPROD, p.DENUMIRE, sum(iif(i.DATA < :a, i.CANTITATE, 0) - coalesce(o.B, 0)) as SI, "
            "sum(iif(i.DATA >= :a, i.CANTITATE, 0)) as VIN, sum(coalesce(o.I, 0)) as IES, "
            "sum(i.PRETUNITAR * (i.CANTITATE - coalesce(o.B, 0) - coalesce(o.I, 0))) as VAL "
            "from INART i join PRODUSE p on p.IDPROD = i.IDPROD left join (select IDINDEX, "
            "sum(iif(DATA < :a, CANTITATE, 0)) as B, sum(iif(DATA >= :a, CANTITATE, 0)) as I from OUTART "
            "where DATA <= :b and TIPIESIRE <> 1 group by IDINDEX) o on o.IDINDEX = i.ID "
            "where i.DATA <= :b group by i.IDPROD, p.DENUMIRE"));
        // Each name is bound once though :a and :b occur several times in the text. Both dates
        // belong to the period.
        q.set("a", periodStart).set("b", periodEnd);
        rows = 0;
        for (q.open(); !q.eof(); q.next(), ++rows)
            for (int f = 0; f < q.columnCount(); ++f)
                benchmark::DoNotOptimize(q.field(f).value());
        q.close();
        tr.commit();
    }
    state.counters["rows"] = rows;
}

BENCHMARK(HandGroupBy)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PeriodReportIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Seeds ahead of the run, so that no benchmark's time includes it.
    company();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // The strings must equal the names of the benchmark functions. If the hand-written query did
    // not run, 0.00 is printed instead of a division by zero.
    const double hand = collector.times["HandGroupBy"];
    printf("\nperiod stock report into the grid / hand-written GROUP BY: %.2f (goal <= 1.5)\n",
           hand > 0 ? collector.times["PeriodReportIntoGrid"] / hand : 0.0);
    fflush(stdout);
    c.reset();
    return 0;
}
