// The stock procedures against hand-written queries in the same run, on one
// warehouse with 200,000 lots, 1,000,000 issues and 5,000 work rows under 50
// other live keys:
//   STOCGESTIONAR (ID, RAMAS) / one hand-written aggregate of the same rows      goal <= 1.5
//   the picker's search into its grid model / the procedure's rows fetched raw   goal <= 1.2
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_query_fill.h"
#include "stock/lot_issue_totals.h"
#include "stock/stock_listing.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "bench/median_collector.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Measures the stock procedure and the picker's search against plain SQL over the same seeded
// warehouse, and prints two ratios. main builds the database through company() before any
// benchmark starts, so the seeding stays out of the timings. The benchmarks then only read, each
// iteration in a transaction of its own, and every value fetched raw goes through DoNotOptimize so
// that the reading cannot be dropped. MedianCollector gathers the times by benchmark name, and
// main divides them once all have run.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// Runs one statement and commits it, so each seeding step sees the rows of those before it; the
// work rows, for example, are selected from INART. The text goes in raw because :i in the blocks
// is a variable of the block, not a parameter to bind.
void exec(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

// closed by main before the program ends: left to the static destructors, it
// would be closed after the database client has shut down
std::unique_ptr<Company> benchCompany;

// Builds and fills the database on the first call and returns the same one afterwards. After
// benchCompany is reset, another call would seed everything again.
platform::db::Database& company()
{
    if (!benchCompany) {
        benchCompany = std::make_unique<Company>();
        const QString path = benchCompany->dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        benchCompany->db = std::make_unique<platform::db::Database>(path);
        benchCompany->db->open();
        platform::db::Database& db = *benchCompany->db;
        exec(db, QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Depozit')"));
        exec(db, QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (1, 'Depozit', 0)"));
        // 2,000 items, 100 lots each of 10 units, 5 issues of one unit per lot
        exec(db, QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < 2000) do begin "
            "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A' || lpad(:i, 5, '0'), 'Articol ' || :i, 0); "
            "i = i + 1; end end"));
        // Lot 1 belongs to A00001 and lot 2000 to A00000, so the lots of one item lie 2,000 ids
        // apart. The dates cycle through 300 days, from 1 January to 27 October 2026.
        exec(db, QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 200000) do begin "
            "insert into INART (ID, IDPROD, CODBARE, CANTITATE, PRETUNITAR, IDGESTIONAR, IDFURNIZOR, IDLOCATIE, DATA) "
            "values (:i, 'A' || lpad(mod(:i, 2000), 5, '0'), 'L' || :i, 10, 2, 1, 0, 0, dateadd(mod(:i, 300) day to date '2026-01-01')); "
            "i = i + 1; end end"));
        // Issue 1 goes to lot 2 and issue 200000 to lot 1. After five rounds every lot has given
        // out 5 of its 10 units, so none is used up.
        exec(db, QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 1000000) do begin "
            "insert into OUTART (ID, IDINDEX, TIPIESIRE, IDDOC, CANTITATE, IDGESTIONAR) values (:i, mod(:i, 200000) + 1, 0, :i / 100, 1, 1); "
            "i = i + 1; end end"));
        // 5,000 work rows of 50 live keys of this connection
        exec(db, QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < 5000) do begin "
            "insert into IESTMP (IDDOCTMP, IDPROD, CANTITATE, ID) select 'K' || mod(:i, 50), IDPROD, 1, ID from INART where ID = :i * 40 + 1; "
            "i = i + 1; end end"));
        // Firebird does not refresh index selectivity as rows are inserted, so it is recomputed
        // after the bulk load; otherwise the optimizer would plan with figures from before the
        // load.
        exec(db, QStringLiteral("set statistics index IX_INART_GESTIONAR"));
        // as the stock picker does before its first search
        stock::foldLotIssueTotals(db);
    }
    return *benchCompany->db;
}

// Reads only the two columns that HandAggregate also returns, so both sides fetch rows of the same
// shape.
void StocGestionar(benchmark::State& state)
{
    platform::db::Database& db = company();
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // BENCH is none of the keys K0 to K49 held by the seeded work rows.
        q.setRawSql(QStringLiteral("select ID, RAMAS from STOCGESTIONAR(1, 'BENCH', 0)"));
        rows = 0;
        for (q.open(); !q.eof(); q.next(), ++rows) {
            benchmark::DoNotOptimize(q.field(0).value());
            benchmark::DoNotOptimize(q.field(1).value());
        }
        q.close();
        tr.commit();
    }
    state.counters["rows"] = rows;
}

// Works out what is left of each lot as received minus issued minus held in work rows. An ordinary
// seeded lot gives 10 - 5 = 5; the 5,000 lots with a work row (1, 41, 81 and so on) give 10 - 5 -
// 1 = 4.
void HandAggregate(benchmark::State& state)
{
    platform::db::Database& db = company();
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // The sums sit in an inner select so that the outer one can filter and sort on RAMAS and
        // DATA. Without coalesce, a lot with no work row would get a null remainder and drop out
        // of the result.
        q.setRawSql(QStringLiteral(
            "select ID, RAMAS from (select i.ID, i.CANTITATE - coalesce((select sum(o.CANTITATE) from OUTART o "
            "where o.IDINDEX = i.ID), 0) - coalesce((select sum(e.CANTITATE) from IESTMP e where e.ID = i.ID), 0) "
            "as RAMAS, i.DATA from INART i where i.IDGESTIONAR = 1 and i.BLOCAT = 0) where RAMAS > 0 order by DATA, ID"));
        rows = 0;
        for (q.open(); !q.eof(); q.next(), ++rows) {
            benchmark::DoNotOptimize(q.field(0).value());
            benchmark::DoNotOptimize(q.field(1).value());
        }
        q.close();
        tr.commit();
    }
    state.counters["rows"] = rows;
}

// The one definition of the search, used by both picker benchmarks. The prefix a000 covers A00000
// to A00099, which is 100 of the 2,000 items.
stock::StockListRequest search()
{
    stock::StockListRequest r;
    r.mode = 3;
    r.warehouse = 1;
    r.docTmp = QStringLiteral("BENCH");
    r.searchColumn = QStringLiteral("IDPROD");
    r.text = QStringLiteral("a000");   // 5% of the items
    return r;
}

// Times the path from the search to a filled grid: query, copy into the model's data, rebuild. The
// model is kept between iterations, so each one refills it.
void PickerSearchIntoGrid(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::ui::GridModel model;
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        stock::prepareStockList(q, search());
        q.open();
        platform::ui::fillFromQuery(model.data(), q);
        model.rebuild();
        tr.commit();
        rows = model.data().rowCount();
    }
    state.counters["rows"] = rows;
}

void ProcedureRowsRaw(benchmark::State& state)
{
    platform::db::Database& db = company();
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // Item codes are stored with a capital A, so they are lowered to match the lower-case
        // prefix. Every column is selected and read.
        q.setSql(QStringLiteral("select * from STOCGESTIONAR(1, 'BENCH', 0) where lower(IDPROD) like :p"));
        q.set("p", search().text + u'%');
        rows = 0;
        for (q.open(); !q.eof(); q.next(), ++rows)
            for (int f = 0; f < q.columnCount(); ++f)
                benchmark::DoNotOptimize(q.field(f).value());
        q.close();
        tr.commit();
    }
    state.counters["rows"] = rows;
}

// The function names become the benchmark names that main looks up, so renaming one means changing
// its string there too.
BENCHMARK(HandAggregate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(StocGestionar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ProcedureRowsRaw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PickerSearchIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Called for its side effect: the first benchmark would otherwise pay for the seeding.
    company();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Gives 0.00 instead of dividing by zero when the second benchmark has no time, for instance
    // because a filter on the command line left it out.
    auto ratio = [&](const char* a, const char* b) {
        const double tb = collector.times[b];
        return tb > 0 ? collector.times[a] / tb : 0.0;
    };
    printf("\nSTOCGESTIONAR / hand-written aggregate: %.2f (goal <= 1.5)\n", ratio("StocGestionar", "HandAggregate"));
    printf("picker search into the grid model / procedure rows raw: %.2f (goal <= 1.2)\n",
           ratio("PickerSearchIntoGrid", "ProcedureRowsRaw"));
    benchCompany.reset();
    return 0;
}
