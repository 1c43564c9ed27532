// The item register's search and code rename against their baselines, each
// pair measured in the same run; the ratios printed at the end are the figures.
//   3-character code prefix (100 matches), query + grid model, 100,000 items / 1,000 items   goal <= 2
//   the same over 100,000 items / the bare SELECT through Query                              goal <= 1.5
//   renaming an item used in 12 months and 5 listed tables / the bare UPDATEs                goal <= 1.5
#include "admin/month_template.h"
#include "bench/bench_support.h"
#include "catalog/item_rename.h"
#include "catalog/item_search.h"
#include "catalog/ui/item_register_columns.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_query_fill.h"
#include "shell/core/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kMatches = 100;
constexpr int kMonths = 12;
const QString kPrefix = QStringLiteral("k12");
const QStringList kListed{QStringLiteral("PGRUPA"), QStringLiteral("PARAMETRIIPROD"), QStringLiteral("CARACCPVPROD"),
                          QStringLiteral("SERVARTICOLE"), QStringLiteral("CODURIEXTERNE")};

using Quiet = bench::AnswersYes;

using bench::run;

struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    std::unique_ptr<platform::db::Database> docs;
};

std::unique_ptr<Company> newCompany()
{
    auto c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    const QString docs = c->dir.filePath(QStringLiteral("doc.fdb"));
    platform::db::createFromSteps(docs, QStringLiteral("documents"));
    c->docs = std::make_unique<platform::db::Database>(docs);
    c->docs->open();
    return c;
}

// `items` items, the first kMatches of them with codes starting with the prefix.
platform::db::Database& itemsCompany(int items)
{
    static std::map<int, std::unique_ptr<Company>> all;
    auto& c = all[items];
    if (!c) {
        c = newCompany();
        platform::db::Transaction tr(*c->db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, CODINTERN, GRUPA, GRUPAMATPRIME, IDUM, GREUTATE) "
                                "values (:C, :D, :I, 'Grupa', 'Secundara', 1, 1.5)"));
        for (int k = 0; k < items; ++k) {
            q.set("C", k < kMatches ? QStringLiteral("K12-%1").arg(k, 3, 10, QLatin1Char('0'))
                                    : QStringLiteral("P%1").arg(k, 6, 10, QLatin1Char('0')));
            q.set("D", QStringLiteral("Articol %1 din otel").arg(k));
            q.set("I", QStringLiteral("STAS %1").arg(k % 977));
            q.execute();
        }
        q.close();
        tr.commit();
    }
    return *c->db;
}

void searchWithGrid(benchmark::State& state, int items)
{
    platform::db::Database& db = itemsCompany(items);
    shell::WorkingContext ctx;
    // the register's grid is made once; every search fills it again
    platform::ui::GridModel m;
    m.data().setColumns(catalog::itemListColumns(ctx));
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        tr.start(platform::db::Transaction::Access::ReadOnly);
        platform::db::Query q(tr);
        catalog::openItemList(q, {catalog::CautaCod, kPrefix, std::nullopt});
        platform::ui::fillFromQuery(m.data(), q);
        m.rebuild();
        tr.commit();
        if (m.data().rowCount() != kMatches)
            state.SkipWithError("wrong number of matches");
    }
}

void SearchGrid100k(benchmark::State& state) { searchWithGrid(state, 100000); }
void SearchGrid1k(benchmark::State& state) { searchWithGrid(state, 1000); }

// The statement of the list, every column of every row read, nothing else.
void SearchBareSelect100k(benchmark::State& state)
{
    platform::db::Database& db = itemsCompany(100000);
    const QString sql = catalog::itemListSql({catalog::CautaCod, kPrefix, std::nullopt});
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        tr.start(platform::db::Transaction::Access::ReadOnly);
        platform::db::Query q(tr);
        q.setSql(sql);
        q.set("TEXT", kPrefix);
        int rows = 0;
        for (q.open(); !q.eof(); q.next(), ++rows)
            for (int i = 0; i < q.columnCount(); ++i)
                benchmark::DoNotOptimize(q.field(i).value());
        q.close();
        tr.commit();
        if (rows != kMatches)
            state.SkipWithError("wrong number of matches");
    }
}

// The item R-0 in the management journal of 12 months among 2,000 other lines
// each, and in 5 tables the rename updates by name among 2,000 other rows.
Company& renameCompany()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = newCompany();
    platform::db::Database& db = *c->db;
    for (const QString& t : kListed)
        run(db, QStringLiteral("recreate table %1 (ID integer, IDPROD varchar(30))").arg(t));
    run(db, QStringLiteral("create index IX_BENCH_PGRUPA on PGRUPA (IDPROD)"));
    for (const QString& t : kListed.mid(1))
        run(db, QStringLiteral("create index IX_BENCH_%1 on %1 (IDPROD)").arg(t));
    for (int m = 0; m < kMonths; ++m) {
        const QString sufix = admin::sufixLuna(m + 1, 2024);
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        for (const auto& st : admin::monthStatements(sufix, QString(), false)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        tr.commit();
        run(db, QStringLiteral("insert into IDLUNA (IDLUNA, SIMBOL, ANUL) values (%1, '%2', '2024')").arg(m + 1).arg(sufix.left(2)));
    }
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE) values (:C, 'Articol')"));
    for (int k = 0; k < 200; ++k) {
        q.set("C", QStringLiteral("R-%1").arg(k));
        q.execute();
    }
    for (int m = 0; m < kMonths; ++m) {
        q.setSql(QStringLiteral("insert into JURNGEST%1 (ID, IDJURNCONT, DATA, VALOARE, IDPRODD) values (:ID, 1, '2024-01-10', 1, :C)")
                     .arg(admin::sufixLuna(m + 1, 2024)));
        for (int k = 0; k < 2000; ++k) {
            q.set("ID", k);
            q.set("C", QStringLiteral("R-%1").arg(k % 200));
            q.execute();
        }
    }
    for (const QString& t : kListed) {
        q.setSql(QStringLiteral("insert into %1 (ID, IDPROD) values (:ID, :C)").arg(t));
        for (int k = 0; k < 2000; ++k) {
            q.set("ID", k);
            q.set("C", QStringLiteral("R-%1").arg(k % 200));
            q.execute();
        }
    }
    q.close();
    tr.commit();
    // R-0 had ten lines a month and ten rows a table; keep one of each
    for (int m = 0; m < kMonths; ++m)
        run(db, QStringLiteral("update JURNGEST%1 set IDPRODD = 'R-1' where IDPRODD = 'R-0' and ID > 0").arg(admin::sufixLuna(m + 1, 2024)));
    for (const QString& t : kListed)
        run(db, QStringLiteral("update %1 set IDPROD = 'R-1' where IDPROD = 'R-0' and ID > 0").arg(t));
    return *c;
}

// The statements alone: the item's row (its key carries the code into the
// months) and the five tables, in one transaction.
void bareUpdates(platform::db::Database& db, const QString& vechi, const QString& nou)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update PRODUSE set IDPROD = :N where IDPROD = :V"));
    q.set("N", nou);
    q.set("V", vechi);
    q.execute();
    for (const QString& t : kListed) {
        q.setSql(QStringLiteral("update %1 set IDPROD = :N where IDPROD = :V").arg(t));
        q.set("N", nou);
        q.set("V", vechi);
        q.execute();
    }
    q.close();
    tr.commit();
}

// The rename and the bare UPDATEs in turns, each timed on its own, so that the
// disk's flushes, which both wait for, weigh on both alike. The rename's time
// per pair is the benchmark's; the bare UPDATEs' is the counter "bare".
void RenameAgainstBareUpdates(benchmark::State& state)
{
    Company& c = renameCompany();
    Quiet mesaje;
    double bare = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        platform::db::Transaction rTr(*c.db), wTr(*c.db);
        if (!catalog::renameItem(*c.db, rTr, wTr, *c.docs, mesaje, QStringLiteral("R-0"), QStringLiteral("S-0")))
            state.SkipWithError(mesaje.last.toStdString().c_str());
        wTr.commit();
        const auto t1 = std::chrono::steady_clock::now();
        bareUpdates(*c.db, QStringLiteral("S-0"), QStringLiteral("R-0"));
        const auto t2 = std::chrono::steady_clock::now();
        // back the other way, in the other order
        bareUpdates(*c.db, QStringLiteral("R-0"), QStringLiteral("S-0"));
        const auto t3 = std::chrono::steady_clock::now();
        if (!catalog::renameItem(*c.db, rTr, wTr, *c.docs, mesaje, QStringLiteral("S-0"), QStringLiteral("R-0")))
            state.SkipWithError(mesaje.last.toStdString().c_str());
        wTr.commit();
        const auto t4 = std::chrono::steady_clock::now();
        const double renames = std::chrono::duration<double>((t1 - t0) + (t4 - t3)).count();
        bare += std::chrono::duration<double>((t2 - t1) + (t3 - t2)).count();
        state.SetIterationTime(renames);
    }
    state.counters["bare"] = benchmark::Counter(bare * 1000 / static_cast<double>(state.iterations()));
}

class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name().substr(0, r.benchmark_name().find('/'));
            times[name] = r.GetAdjustedRealTime();
            if (r.counters.count("bare"))
                times[name + ".bare"] = r.counters.at("bare");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(SearchGrid1k)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(SearchGrid100k)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(SearchBareSelect100k)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(RenameAgainstBareUpdates)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto ratio = [&](const char* a, const char* b) {
        return collector.times.count(a) && collector.times.count(b) ? collector.times[a] / collector.times[b] : 0.0;
    };
    printf("\nsearch + grid, 100,000 / 1,000 items:     %.2f (goal <= 2)\n", ratio("SearchGrid100k", "SearchGrid1k"));
    printf("search + grid / bare SELECT, 100,000:     %.2f (goal <= 1.5)\n", ratio("SearchGrid100k", "SearchBareSelect100k"));
    printf("rename / bare UPDATEs:                    %.2f (goal <= 1.5)\n",
           ratio("RenameAgainstBareUpdates", "RenameAgainstBareUpdates.bare"));
    return 0;
}
