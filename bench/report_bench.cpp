// A journal register of 100,000 and 1,000,000 rows written to a PDF file: through
// the report engine (rows buffered from a forward-only source as from a query,
// both passes, page header with "Pagina n din m", page totals) against a plain
// QPainter loop drawing the same texts at the same places into the same kind of
// file. Each variant runs in its own process, since a peak resident size never
// goes down: the benchmark starts itself again with "--variant <name> <rows>", the
// child reports its time and its peak (VmHWM). Goals: the engine at 1,000,000 rows
// under 300 MB and within 1.2x of its own peak at 100,000 rows; its time within
// 1.2x of the plain loop's, both as processor time, run in turns, best of a few
// runs. "document" is the path that holds the whole report in memory, for comparison.
#include "platform/report/report.h"
#include "platform/report/row_buffer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

const char* kLayout = R"({
  "name": "rregjurn", "pipeline": "pregjurn",
  "page": { "size": "A4", "margins": [10, 10, 10, 10] },
  "font": { "family": "DejaVu Sans", "size": 8 },
  "pageHeader": { "height": 10, "items": [
    { "name": "titlu", "x": 0, "y": 0, "w": 120, "h": 5, "text": "Registrul jurnal" },
    { "name": "pagina", "x": 140, "y": 0, "w": 50, "h": 5, "text": "Pagina {page} din {pages}", "align": "right" } ] },
  "detail": { "height": 5, "items": [
    { "name": "nrcrt", "kind": "rownumber", "x": 0, "y": 0, "w": 10, "h": 5, "align": "right" },
    { "name": "nrdoc", "kind": "field", "field": "nrdoc", "x": 14, "y": 0, "w": 22, "h": 5 },
    { "name": "observatii", "kind": "field", "field": "observatii", "x": 38, "y": 0, "w": 62, "h": 5 },
    { "name": "debit", "kind": "field", "field": "debit", "x": 102, "y": 0, "w": 22, "h": 5 },
    { "name": "credit", "kind": "field", "field": "credit", "x": 126, "y": 0, "w": 22, "h": 5 },
    { "name": "valoare", "kind": "field", "field": "valoare", "format": "#,0.00;-#,0.00", "x": 150, "y": 0, "w": 40, "h": 5, "align": "right" } ] },
  "pageFooter": { "height": 6, "items": [
    { "name": "totalPagina", "kind": "sum", "field": "valoare", "scope": "page", "format": "#,0.00;-#,0.00",
      "x": 150, "y": 0, "w": 40, "h": 5, "align": "right" } ] }
})";

// Row k of the journal, as a cursor would hand it over.
QVector<QVariant> journalRow(int k)
{
    return {QStringLiteral("D%1").arg(100 + k), QStringLiteral("Factura furnizor %1").arg(k), QStringLiteral("371"),
            QStringLiteral("401"), (k % 5 == 4 ? -1 : 1) * (1000.0 + 137.5 * k)};
}

void engine(int rows, const QString& pdf, bool wholeInMemory)
{
    platform::report::RowBuffer buffer({"nrdoc", "observatii", "debit", "credit", "valoare"});
    for (int k = 0; k < rows; ++k)
        buffer.addRow(journalRow(k));
    platform::report::Report report(platform::report::parseLayout(kLayout));
    report.bind("pregjurn", &buffer);
    if (wholeInMemory) {
        platform::report::writePdf(report.generate(), pdf);
    } else {
        platform::report::ReportPages pages = report.paginate();
        platform::report::writePdf(pages, pdf);
    }
}

// The same pages drawn by hand: the rows, the page number and the page total.
void plainLoop(int rows, const QString& pdf)
{
    QFile file(pdf);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter p(&writer);
    const double mm = writer.resolution() / 25.4;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    p.setFont(font);
    auto text = [&](double x, double y, double w, int align, const QString& s) {
        p.drawText(QRectF(x * mm, y * mm, w * mm, 5 * mm), align | Qt::AlignVCenter | Qt::TextDontClip, s);
    };
    const int perPage = int((297.0 - 20 - 10 - 6) / 5);
    const int pages = (rows + perPage - 1) / perPage;
    QLocale ro(QLocale::Romanian);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        text(10, 10, 120, Qt::AlignLeft, QStringLiteral("Registrul jurnal"));
        text(150, 10, 50, Qt::AlignRight, QStringLiteral("Pagina %1 din %2").arg(page + 1).arg(pages));
        double total = 0;
        double y = 20;
        for (int r = page * perPage; r < qMin(rows, (page + 1) * perPage); ++r, y += 5) {
            const QVector<QVariant> row = journalRow(r);
            const double v = row[4].toDouble();
            total += v;
            text(10, y, 10, Qt::AlignRight, QString::number(r + 1));
            text(24, y, 22, Qt::AlignLeft, row[0].toString());
            text(48, y, 62, Qt::AlignLeft, row[1].toString());
            text(112, y, 22, Qt::AlignLeft, row[2].toString());
            text(136, y, 22, Qt::AlignLeft, row[3].toString());
            text(160, y, 40, Qt::AlignRight, ro.toString(v, 'f', 2));
        }
        text(160, 297 - 10 - 6, 40, Qt::AlignRight, ro.toString(total, 'f', 2));
    }
    p.end();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// In the child: one variant, then "<cpu seconds> <peak kB> <pdf bytes>" on stdout;
// processor time, since other work on the machine stretches wall time.
int runVariant(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString name = QString::fromLatin1(argv[2]);
    const int rows = QString::fromLatin1(argv[3]).toInt();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("registru.pdf"));
    const double cpuBefore = cpuSeconds();
    if (name == QLatin1String("plain"))
        plainLoop(rows, pdf);
    else
        engine(rows, pdf, name == QLatin1String("document"));
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("%.3f %lld %lld\n", cpu, static_cast<long long>(peakKb()), static_cast<long long>(QFile(pdf).size()));
    return 0;
}

struct Result {
    double seconds = 1e300;   // the best of the runs: the machine is shared
    double peakMb = 0;
    double pdfMb = 0;
};
std::map<std::pair<std::string, int>, Result> results;
QString self;

// One run of a variant in its own process, kept in `into`; false when it failed.
bool runChild(const char* name, int rows, Result& into)
{
    QProcess child;
    child.start(self, {QStringLiteral("--variant"), QLatin1String(name), QString::number(rows)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    into.seconds = qMin(into.seconds, out.value(0).toDouble());
    into.peakMb = qMax(into.peakMb, out.value(1).toDouble() / 1024);
    into.pdfMb = out.value(2).toDouble() / (1024 * 1024);
    return true;
}

constexpr int kRuns = 3;

// The engine and the plain loop in turns, so that both meet the same load.
void EngineAgainstPlainLoop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Result engine, plain;
        for (int run = 0; run < kRuns; ++run)
            if (!runChild("plain", rows, plain) || !runChild("engine", rows, engine)) {
                state.SkipWithError("a variant's process failed");
                return;
            }
        results[{"engine", rows}] = engine;
        results[{"plain", rows}] = plain;
        state.SetIterationTime(engine.seconds);
        state.counters["plain_s"] = plain.seconds;
        state.counters["time_ratio"] = engine.seconds / plain.seconds;
        state.counters["peak_MB"] = engine.peakMb;
        state.counters["plain_peak_MB"] = plain.peakMb;
        state.counters["pdf_MB"] = engine.pdfMb;
    }
}

// The path that holds every page's drawing steps, for comparison.
void WholeDocumentInMemory(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Result document;
        if (!runChild("document", rows, document)) {
            state.SkipWithError("the variant's process failed");
            return;
        }
        state.SetIterationTime(document.seconds);
        state.counters["peak_MB"] = document.peakMb;
    }
}

BENCHMARK(EngineAgainstPlainLoop)->Arg(100000)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeDocumentInMemory)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void printRatios()
{
    auto get = [](const char* name, int rows) {
        const auto it = results.find({name, rows});
        return it == results.end() ? Result{} : it->second;
    };
    const Result e1 = get("engine", 1000000), e01 = get("engine", 100000);
    const Result p1 = get("plain", 1000000), p01 = get("plain", 100000);
    if (e1.peakMb > 0 && e01.peakMb > 0)
        std::printf("engine peak 1,000,000 rows / 100,000 rows: %.1f MB / %.1f MB = %.2f (goal <= 1.2; under 300 MB)\n",
                    e1.peakMb, e01.peakMb, e1.peakMb / e01.peakMb);
    if (e1.peakMb > 0 && p1.peakMb > 0)
        std::printf("time engine / plain loop at 1,000,000 rows: %.1f s / %.1f s = %.2f (goal <= 1.2)\n", e1.seconds,
                    p1.seconds, e1.seconds / p1.seconds);
    if (e01.peakMb > 0 && p01.peakMb > 0)
        std::printf("time engine / plain loop at 100,000 rows: %.1f s / %.1f s = %.2f\n", e01.seconds, p01.seconds,
                    e01.seconds / p01.seconds);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--variant")
        return runVariant(argc, argv);
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
