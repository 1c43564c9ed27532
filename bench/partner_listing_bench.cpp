// The partner register's "Toti partenerii" listing against the bare select in
// the same run, both through Query, on 100,000 partners:
//   a 3-letter name prefix matching about 1% of them, listed into the register's
//   grid model / select * where lower(DENUMIRE) starting with the prefix   goal <= 1.5
#include "catalog/partner_listing.h"
#include "catalog/ui/partner_register_columns.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_query_fill.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "bench/median_collector.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Compares listing the partners that match a name prefix into a grid model with reading the same
// partners by a plain select. The database is built once, by the first call of company(), which
// main makes before the benchmarks start so that the 100,000 inserts are not timed. Each benchmark
// runs its query in a new transaction on every pass and reports the rows of its last pass. The
// medians reach main through the collector passed to the runner, and main prints their ratio.
constexpr int kPartners = 100000;
constexpr int kPrefixes = 100;   // one name prefix in a hundred: 1% of the partners each
// Starts with a letter outside ASCII, so the lower-case comparison has to handle more than A to Z.
const QString kPrefix = QStringLiteral("Ște");

// Members are destroyed in reverse order, so the connection closes before its directory is
// deleted.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// The 3-letter beginning of the k-th prefix: "Ște" and 99 others.
QString prefix(int k)
{
    if (k == 0)
        return kPrefix;
    // There are 11 letters. For k = 30 the parts are 'A' + 4 = E, letters[1] = c and letters[8] =
    // r, giving Ecr. The first letter fixes k % 26 and the second k / 26, so the 99 results
    // differ. With k below 100 the second letter is b, c, d or f, so none of them begins like the
    // prefix searched for.
    const QString letters = QStringLiteral("bcdfgmnprtv");
    return QString(QChar(u'A' + k % 26)) + letters[k / 26 % letters.size()] + letters[k % letters.size()];
}

platform::db::Database& company()
{
    static std::unique_ptr<Company> c;
    if (!c) {
        c = std::make_unique<Company>();
        const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        c->db = std::make_unique<platform::db::Database>(path);
        c->db->open();
        platform::db::Transaction tr(*c->db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral(
            "insert into PARTENERI (IDPARTENER, DENUMIRE, DEN394, CODFISC, ATRIBUT, TVA, REGISTRUCOMERTULUI, ADRESA, "
            "LOCALITATEA, JUDET, CODJUDET, CODJUDETROM, TARA, CODTARA, TIPPARTINT, TIPPARTSIR, TIPPARTSAFT, CODSAFT, "
            "INCADRARE, ADRESAEMAIL, MOBIL, CONDPLATA, CONDITIIPLATA, LIMITACREDIT, OPERATOR) values (:ID, :N, :N, :CF, "
            "'RO', 'T', :RC, :ADR, 'Iasi', 'Iasi', '22', 'IS', 'Romania', 'RO', 1, 'Inregistrate in scopuri de TVA in "
            "Romania', 0, :SAFT, 'Client', :MAIL, '0722000000', 1, 'Plata la livrare', 10000, 'Ion Pop')"));
        // k % 100 is 0 for 100, 200 and so on up to 100000, so exactly 1,000 partners get the
        // searched prefix, the first being Ște100 Comert SRL.
        for (int k = 1; k <= kPartners; ++k) {
            // Adding k to 10000000 gives each partner its own eight-digit code, from 10000001 to
            // 10100000.
            const QString cf = QString::number(10000000 + k);
            q.set("ID", k);
            q.set("N", QStringLiteral("%1%2 Comert SRL").arg(prefix(k % kPrefixes)).arg(k));
            q.set("CF", cf);
            q.set("RC", QStringLiteral("J22/%1/2010").arg(k));
            q.set("ADR", QStringLiteral("Str. Lunga nr. %1").arg(k % 300));
            q.set("SAFT", QStringLiteral("00") + cf);
            q.set("MAIL", QStringLiteral("office%1@exemplu.ro").arg(k));
            q.execute();
        }
        q.close();
        tr.commit();
    }
    return *c->db;
}

void PartnerListingIntoGrid(benchmark::State& state)
{
    platform::db::Database& db = company();
    catalog::PartnerListing l;
    l.totiPartenerii = true;
    l.text = kPrefix.toLower();
    platform::ui::GridModel model;
    // The columns are set once, and each pass fills the same model again.
    model.data().setColumns(catalog::partnerColumns());
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        catalog::prepareListing(q, l);
        q.open();
        platform::ui::fillFromQuery(model.data(), q);
        // Rebuilding the model is timed as part of the listing, a cost the bare select does not
        // have.
        model.rebuild();
        tr.commit();
        rows = model.data().rowCount();
    }
    // Shown beside the times so that the two benchmarks can be seen to have read equal numbers of
    // rows; the ratio means little otherwise.
    state.counters["rows"] = rows;
}

void BareSelectOnTheNameIndex(benchmark::State& state)
{
    platform::db::Database& db = company();
    int rows = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select * from PARTENERI where lower(DENUMIRE) starting with :p"));
        q.set("p", kPrefix.toLower());
        // Reset on each pass, or the counter would show the sum of the passes.
        rows = 0;
        // Reads every column of every row, as the select alone would leave the fetching out.
        // DoNotOptimize keeps the compiler from dropping values that nothing uses.
        for (q.open(); !q.eof(); q.next(), ++rows)
            for (int f = 0; f < q.columnCount(); ++f)
                benchmark::DoNotOptimize(q.field(f).value());
        q.close();
        tr.commit();
    }
    state.counters["rows"] = rows;
}

// each the median of its repetitions: other work on the machine shows as noise, not as a ratio
BENCHMARK(BareSelectOnTheNameIndex)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PartnerListingIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    company();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // The keys are the function names: the collector cuts each reported name at its first slash,
    // ahead of the settings the library appends. Renaming a benchmark means changing its key here.
    const double listing = collector.times["PartnerListingIntoGrid"], bare = collector.times["BareSelectOnTheNameIndex"];
    // A missing key reads as 0, for example when a command-line filter leaves the bare select out,
    // so this also prevents a division by zero.
    if (bare > 0)
        printf("\n\"Toti partenerii\" listing into the grid model / bare select: %.2f (goal <= 1.5)\n", listing / bare);
    return 0;
}
