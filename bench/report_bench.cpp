// 10,000 journal rows to PDF: through the report engine (layout, sums, page
// breaks, page header and footer) against a plain QPainter loop drawing the same
// rows at the same places. The ratio of the two is the figure; goal within 2x.
#include "platform/report/report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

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

const platform::report::TablePipeline& rows()
{
    static const platform::report::TablePipeline table = [] {
        platform::report::TablePipeline t({"nrdoc", "observatii", "debit", "credit", "valoare"});
        for (int k = 0; k < kRows; ++k)
            t.addRow({QStringLiteral("D%1").arg(100 + k), QStringLiteral("Factura furnizor %1").arg(k), "371", "401",
                      (k % 5 == 4 ? -1 : 1) * (1000.0 + 137.5 * k)});
        return t;
    }();
    return table;
}

void EngineToPdf(benchmark::State& state)
{
    platform::report::Report report(platform::report::parseLayout(kLayout));
    report.bind("pregjurn", &rows());
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const platform::report::Document doc = report.generate();
        platform::report::writePdf(doc, &buffer);
        benchmark::DoNotOptimize(bytes.size());
    }
}

// The same pages drawn by hand: the rows, the page number and the page total.
void PlainPainterToPdf(benchmark::State& state)
{
    const platform::report::TablePipeline& t = rows();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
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
        const int pages = (kRows + perPage - 1) / perPage;
        QLocale ro(QLocale::Romanian);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            text(10, 10, 120, Qt::AlignLeft, QStringLiteral("Registrul jurnal"));
            text(150, 10, 50, Qt::AlignRight, QStringLiteral("Pagina %1 din %2").arg(page + 1).arg(pages));
            double total = 0;
            double y = 20;
            for (int r = page * perPage; r < qMin(kRows, (page + 1) * perPage); ++r, y += 5) {
                const double v = t.value(r, 4).toDouble();
                total += v;
                text(10, y, 10, Qt::AlignRight, QString::number(r + 1));
                text(24, y, 22, Qt::AlignLeft, t.value(r, 0).toString());
                text(48, y, 62, Qt::AlignLeft, t.value(r, 1).toString());
                text(112, y, 22, Qt::AlignLeft, t.value(r, 2).toString());
                text(136, y, 22, Qt::AlignLeft, t.value(r, 3).toString());
                text(160, y, 40, Qt::AlignRight, ro.toString(v, 'f', 2));
            }
            text(160, 297 - 10 - 6, 40, Qt::AlignRight, ro.toString(total, 'f', 2));
        }
        p.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

BENCHMARK(PlainPainterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
