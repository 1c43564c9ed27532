// The shared grid and the spreadsheet export against their plain baselines, each
// pair measured in the same run; the ratios printed at the end are the figures.
//   showing 100,000 rows (grid filled from a query, first paint) / fetching them through Query   goal <= 1.5
//   exporting 100,000 rows / writing the same cells with libxlsxwriter, both constant_memory      goal <= 1.3
//   grouping and footer sums over 100,000 rows / std::stable_sort + accumulate                    goal <= 2
//   peak memory of a process exporting 1,000,000 rows (holding them too)                          goal < 300 MB
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/files/sheet_export.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_sheets.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

using namespace platform::ui;

namespace {

// Every pair that runs on 100,000 rows takes its size from here, the table, the model and the
// plain vectors alike, so a change keeps both sides of a ratio equal. The row count of the memory
// figure is set apart, in exportMillion().
constexpr int kRows = 100000;

// The position in this list is the column number used everywhere else: fillModel() writes cells 0
// to 5 in this order, the select lists its fields in it, and the raw export writes the same
// positions. Moving a column means moving it in all of them.
QVector<GridColumn> listColumns()
{
    return {GridColumn("ID", "Id", ValueKind::Integer), GridColumn("NUME", "Denumire", ValueKind::Text, 200),
            GridColumn("VALOARE", "Valoare", ValueKind::Number).formatted(",0.00").sum(",0.00"),
            GridColumn("DATA", "Data", ValueKind::Date), GridColumn("COD", "Cod", ValueKind::Text),
            GridColumn("CANT", "Cantitate", ValueKind::Number)};
}

// Since 5 and 397 share no factor, the pair repeats only after 1,985 rows, so 100,000 rows fall
// into 1,985 groups of about 50. Row 398 gives 398 % 5 = 3 and 398 % 397 = 1, hence "ABC Grup 1".
QString partner(int k)
{
    static const char* const names[] = {"Țesătoria Șiret", "Metal SRL", "Ștefănescu PFA", "ABC Grup", "Ăla Bun"};
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(names[k % 5])).arg(k % 397);
}

// The same rows as a model, for the export and grouping pairs.
void fillModel(GridModel& m, int rows)
{
    m.data().setColumns(listColumns());
    m.data().reserve(rows);
    const QDate base(2024, 1, 1);
    for (int k = 0; k < rows; ++k) {
        const int r = m.data().appendRow();
        m.data().setValue(r, 0, qint64(k));
        m.data().setValue(r, 1, partner(k));
        // Runs from 1000.00 to 138112.75 in steps of a quarter, which a double holds exactly and
        // numeric(15,2) stores without rounding, so the model and the table carry equal amounts.
        m.data().setValue(r, 2, 1000.0 + 137.25 * (k % 1000));
        m.data().setValue(r, 3, base.addDays(k % 365));
        m.data().setValue(r, 4, QStringLiteral("C%1").arg(k % 10000));
        m.data().setValue(r, 5, (k % 13) * 0.5);
    }
    // Called once, after the last cell is written, and not for each row.
    m.rebuild();
}

struct Database {
    Database()
    {
        const QString path = dir.filePath(QStringLiteral("grila.fdb"));
        // The file has to exist before the connection below can open it.
        platform::db::Database::create(path);
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        platform::db::Transaction tr(*db);
        {
            platform::db::Query q(tr);
            q.setRawSql(QStringLiteral("create table T (ID integer, NUME varchar(60), VALOARE numeric(15,2), DATA date, "
                                    "COD varchar(10), CANT double precision)"));
            q.execute();
        }
        // Firebird lets rows into a new table only after its creation is committed, so this commit
        // must come before the insert. The same transaction object then carries all the inserts up
        // to the second commit.
        tr.commit();
        platform::db::Query ins(tr);
        ins.setSql(QStringLiteral("insert into T values (:id, :nume, :valoare, :data, :cod, :cant)"));
        const QDate base(2024, 1, 1);
        // The formulas repeat those of fillModel(); they must change together for the table and
        // the model to go on holding the same rows.
        for (int k = 0; k < kRows; ++k) {
            ins.set("id", k).set("nume", partner(k)).set("valoare", 1000.0 + 137.25 * (k % 1000));
            ins.set("data", base.addDays(k % 365)).set("cod", QStringLiteral("C%1").arg(k % 10000)).set("cant", (k % 13) * 0.5);
            ins.execute();
        }
        tr.commit();
    }
    // Declared before the connection and therefore destroyed after it: the database is closed by
    // the time its directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

Database& database()
{
    // Built by the first benchmark that asks for it, ahead of its timed loop, so the 100,000
    // inserts enter no figure. Later callers get the same table.
    static Database d;
    return d;
}

const QString kSelect = QStringLiteral("select ID, NUME, VALOARE, DATA, COD, CANT from T");

void QueryFetch(benchmark::State& state)
{
    Database& d = database();
    for (auto _ : state) {
        // The transaction is opened and committed inside the timed loop here and in
        // GridFillAndFirstPaint, so both sides of the ratio pay for it.
        platform::db::Transaction tr(*d.db);
        platform::db::Query q(tr);
        q.setSql(kSelect);
        int n = 0;
        // Reads each field of each row, because a fetch that skipped the values would be a cheaper
        // baseline than what a grid has to do.
        for (q.open(); !q.eof(); q.next(), ++n)
            for (int f = 0; f < q.columnCount(); ++f)
                benchmark::DoNotOptimize(q.field(f).value());
        q.close();
        tr.commit();
        benchmark::DoNotOptimize(n);
    }
}

void GridFillAndFirstPaint(benchmark::State& state)
{
    Database& d = database();
    // The grid is built, sized and shown once, untimed. The fixed size keeps the painted area the
    // same in each iteration.
    Grid grid(nullptr, listColumns());
    grid.resize(1000, 600);
    grid.show();
    for (auto _ : state) {
        platform::db::Transaction tr(*d.db);
        platform::db::Query q(tr);
        q.setSql(kSelect);
        q.open();
        grid.fill(q);
        tr.commit();
        // grab() renders the widget into a pixmap at once, so the paint happens inside the timed
        // loop without an event loop running.
        benchmark::DoNotOptimize(grid.grab());
    }
}

const GridModel& exportModel()
{
    static GridModel m;
    // Filled on the first call only; both export benchmarks then read the same rows, and neither
    // counts the filling.
    if (m.data().rowCount() == 0)
        fillModel(m, kRows);
    return m;
}

void ExportThroughGrid(benchmark::State& state)
{
    const GridModel& m = exportModel();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grila.xlsx"));
    platform::files::ExportOptions options;
    // Matches constant_memory in the raw baseline; with different memory modes the ratio would
    // compare two different jobs.
    options.memory = platform::files::MemoryUse::RowByRow;
    for (auto _ : state) {
        const auto r = platform::files::exportSheet(path, GridSheet(m, {0, 1, 2, 3, 4, 5}), options);
        if (!r.ok)
            state.SkipWithError(r.error.toStdString().c_str());
    }
}

// The same cells, formats and captions written straight through libxlsxwriter.
void ExportRawLibxlsxwriter(benchmark::State& state)
{
    const GridModel& m = exportModel();
    const GridData& d = m.data();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("brut.xlsx")));
    for (auto _ : state) {
        lxw_workbook_options o{};
        // In this mode libxlsxwriter writes a row out once a later one begins, so cells must
        // arrive in row order, as the loops below supply them.
        o.constant_memory = LXW_TRUE;
        o.use_zip64 = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(path.constData(), &o);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Foaie1");
        // Formats belong to their workbook and are freed with it, so they are made again in each
        // iteration.
        lxw_format* bold = workbook_add_format(wb);
        format_set_bold(bold);
        lxw_format* integer = workbook_add_format(wb);
        format_set_num_format(integer, "0");
        lxw_format* amount = workbook_add_format(wb);
        format_set_num_format(amount, "#,##0.00");
        lxw_format* date = workbook_add_format(wb);
        format_set_num_format(date, "dd.mm.yyyy");
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(ws, 0, c, d.column(c).caption.toUtf8().constData(), bold);
        for (int r = 0; r < d.rowCount(); ++r) {
            // Row 0 holds the captions, so model row 0 goes to sheet row 1.
            const lxw_row_t at = r + 1;
            worksheet_write_number(ws, at, 0, d.number(r, 0), integer);
            worksheet_write_string(ws, at, 1, d.value(r, 1).toString().toUtf8().constData(), nullptr);
            worksheet_write_number(ws, at, 2, d.number(r, 2), amount);
            const QDate day = d.value(r, 3).toDate();
            lxw_datetime dt{day.year(), day.month(), day.day(), 0, 0, 0};
            worksheet_write_datetime(ws, at, 3, &dt, date);
            worksheet_write_string(ws, at, 4, d.value(r, 4).toString().toUtf8().constData(), nullptr);
            worksheet_write_number(ws, at, 5, d.number(r, 5), nullptr);
        }
        // The file is assembled here and the workbook freed, so the call has to stay inside the
        // timed loop.
        workbook_close(wb);
    }
}

void GroupingAndFooters(benchmark::State& state)
{
    GridModel m;
    fillModel(m, kRows);
    for (auto _ : state) {
        state.PauseTiming();
        m.data().setValue(0, 1, partner(0));   // a changed value: the sort keys are built again
        state.ResumeTiming();
        // Groups by NUME, and the next line takes the footer sum of VALOARE; these two calls are
        // all that is timed.
        m.setGrouping({1});
        benchmark::DoNotOptimize(m.total(2));
        state.PauseTiming();
        // Ungroups with the clock stopped, so the next iteration starts from a flat list again.
        m.setGrouping({});
        state.ResumeTiming();
    }
}

void StableSortAndAccumulate(benchmark::State& state)
{
    std::vector<QString> names(kRows);
    std::vector<double> amounts(kRows);
    for (int k = 0; k < kRows; ++k) {
        names[k] = partner(k);
        amounts[k] = 1000.0 + 137.25 * (k % 1000);
    }
    for (auto _ : state) {
        std::vector<int> order(kRows);
        std::iota(order.begin(), order.end(), 0);
        // Sorts row numbers and leaves the strings in place; rows with equal names keep their
        // original order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
        std::vector<double> groupSums;
        double total = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            // The first row or a change of name opens a new sum. Names A, A, B with amounts 10,
            // 20, 5 give sums 30 and 5 and a total of 35. Testing i == 0 first keeps order[i - 1]
            // in range and ensures back() has an element.
            if (i == 0 || names[order[i]] != names[order[i - 1]])
                groupSums.push_back(0);
            groupSums.back() += amounts[order[i]];
            total += amounts[order[i]];
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(groupSums.data());
    }
}

BENCHMARK(QueryFetch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GridFillAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ExportThroughGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ExportRawLibxlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GroupingAndFooters)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StableSortAndAccumulate)->Unit(benchmark::kMillisecond)->Iterations(10);

// Keeps each benchmark's time per iteration, to print the ratios.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A fixed iteration count adds a suffix such as "/iterations:5" to the name; cutting at
        // the slash leaves the plain function name that main() looks up. The paired benchmarks
        // share one time unit, so it cancels in the ratio.
        for (const Run& r : runs)
            times[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// The child process of the memory figure: 1,000,000 rows held and exported.
int exportMillion()
{
    GridModel m;
    fillModel(m, 1000000);
    // ru_maxrss is a high-water mark that never falls, given in kilobytes on Linux, hence the
    // division by 1024. This reading is the peak after filling; the second one covers filling and
    // export together.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QTemporaryDir dir;
    const auto r = platform::files::exportSheet(dir.filePath(QStringLiteral("milion.xlsx")), GridSheet(m, {0, 1, 2, 3, 4, 5}));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // main() splits this line at its spaces and expects exactly three fields, so the child must
    // print nothing else to standard output.
    printf("%ld %ld %d\n", before.ru_maxrss / 1024, after.ru_maxrss / 1024, r.ok ? 1 : 0);
    return r.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Handled before Qt and the benchmarks start, so the child's peak contains neither of them.
    if (argc > 1 && QByteArray(argv[1]) == "--export-million")
        return exportMillion();
    // Must be set before QApplication is constructed, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const auto ratio = [&](const char* a, const char* b) {
        // Gives 0.00 when either benchmark did not run, for example under a filter; count() also
        // keeps operator[] from adding empty entries.
        return collector.times.count(a) && collector.times.count(b) ? collector.times[a] / collector.times[b] : 0.0;
    };
    printf("\nfill + first paint / Query fetch:        %.2f (goal <= 1.5)\n", ratio("GridFillAndFirstPaint", "QueryFetch"));
    printf("export / raw libxlsxwriter:              %.2f (goal <= 1.3)\n", ratio("ExportThroughGrid", "ExportRawLibxlsxwriter"));
    printf("grouping + footers / stable_sort+accum.: %.2f (goal <= 2)\n", ratio("GroupingAndFooters", "StableSortAndAccumulate"));

    QProcess child;
    // Runs this same program again, because the peak of the present process already includes the
    // benchmarks above.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export-million")});
    child.waitForFinished(600000);
    const QList<QByteArray> mb = child.readAllStandardOutput().trimmed().split(' ');
    if (mb.size() == 3)
        printf("1,000,000 rows: %s MB held, peak %s MB while exporting (goal < 300)%s\n", mb[0].constData(),
               mb[1].constData(), mb[2] == "1" ? "" : ", EXPORT FAILED");
    // The goals are only printed; missing one does not change the exit code.
    return 0;
}
