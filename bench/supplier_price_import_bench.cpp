// The supplier price import of 10,000 worksheet rows (each row: item and
// supplier looked up, a key from the generator, the insert, the other default
// prices cleared, the commit) against the same per-row statements replayed
// bare through Query, in the same run.

#include "catalog/supplier_price_import.h"
#include "catalog_bench_company.h"
#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/files/workbook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

// Times the import of a generated price sheet against the same lookups, inserts and updates issued
// directly. Both benchmarks take the database and the open sheet from firma(), which prepares them
// on the first call, outside the timed loops. Both add their rows to the same PRETCATALOG table,
// so the one that runs second works on top of the rows of the first.
constexpr int kRanduri = 10000;
// With 10,000 rows, each item comes up 20 times, so clearing the other default prices finds
// earlier rows to work on.
constexpr int kArticole = 500;

using Firma = CatalogBenchCompany;

// Writes the sheet to disk and reads it back through citeste, so both benchmarks start from cells
// that came out of a real workbook.
Firma& firma()
{
    static std::unique_ptr<Firma> f;
    if (f)
        return *f;
    f = std::make_unique<Firma>(kArticole, 2);
    const QString foaie = f->dir.filePath(QStringLiteral("preturi.xlsx"));
    lxw_workbook* wb = workbook_new(foaie.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // Data starts on the first row, with no heading, and column 1 stays empty. Row 100 holds
    // art-100, Furnizor 1 and 3,25; prices are text with a decimal comma.
    for (int i = 0; i < kRanduri; ++i) {
        worksheet_write_string(ws, i, 0, QStringLiteral("art-%1").arg(i % kArticole).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, i, 2, QStringLiteral("Furnizor %1").arg(1 + i % 5).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, i, 3, QStringLiteral("%1,25").arg(i % 97).toUtf8().constData(), nullptr);
    }
    // libxlsxwriter writes the file only on close, so this has to come before citeste.
    workbook_close(wb);
    f->citeste(foaie);
    return *f;
}

// Hands the whole sheet to the import in one call. The rate of 5 and the operator match the values
// used in the bare statements.
void BM_SupplierPriceImport(benchmark::State& state)
{
    Firma& f = firma();
    catalog::SetariImportPreturi s;
    s.baza = 1;
    s.curs = 5;
    s.implicite = true;
    s.operatorNume = QStringLiteral("Ion Pop");
    s.data = QDate::currentDate();
    s.ora = QTime::currentTime();
    for (auto _ : state) {
        platform::db::Transaction r(*f.db), w(*f.db);
        const auto rez = catalog::ImportaPreturiFurnizori(f.carte->firstSheet(), s, r, w);
        // A run that skipped rows would look faster than it is, so anything but the full count is
        // reported as an error.
        if (rez.importate != kRanduri)
            state.SkipWithError("rows not imported");
        r.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRanduri);
}

// The same statements per row, bound and run directly.
void BM_SupplierPriceBareStatements(benchmark::State& state)
{
    Firma& f = firma();
    platform::files::Worksheet& foaie = f.carte->firstSheet();
    for (auto _ : state) {
        platform::db::Transaction r(*f.db), w(*f.db);
        // Lookups use r and writes use w, so the commit after each row does not end the
        // transaction the lookups read in. The four texts are set once and only their values
        // change per row.
        platform::db::Query articol(r), partener(r), insereaza(w), curata(w);
        articol.setSql(QStringLiteral("select first 1 IDPROD, DENUMIRE, GREUTATE from PRODUSE where lower(IDPROD) = lower(:t)"));
        partener.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(DENUMIRE) = lower(:t)"));
        insereaza.setSql(QStringLiteral(
            "insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, EURO, PRETINLEI, PRETPERKGRON, PRETPERKGEURO, BAZAPRET, "
            "IMPLICIT, NRZILELIV, CANTMIN, CANTMAX, OPERATOR, DATAOP, ORAOP) values (:id, :part, :prod, :euro, :lei, :leikg, "
            ":eurokg, 'Pret in EURO', 'T', 0, 0, 0, 'Ion Pop', current_date, current_time)"));
        curata.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = null where IDPROD = :prod and IDPRETCATALOG <> :id"));
        for (int i = 0; i < foaie.rowCount(); ++i) {
            articol.set("t", foaie.row(i).at(0));
            articol.open();
            // The lookup ignores case, so the code is taken as stored in PRODUSE, not as written
            // in the sheet, and copied before the query is closed.
            const QString prod = articol["IDPROD"].asString();
            articol.close();
            partener.set("t", foaie.row(i).at(2));
            partener.open();
            const int part = partener["IDPARTENER"].asInt();
            partener.close();
            // Every price in the sheet ends in ,25, so the part before the comma plus 0.25 is
            // enough: 3,25 gives 3.25, and from it 16.25 lei.
            const double p = foaie.row(i).at(3).section(u',', 0, 0).toDouble() + 0.25;
            // The commit at the end of the previous row ended w, so it is started again before the
            // generator and the writes use it.
            w.start();
            const qint64 id = platform::db::generatorValue(*f.db, w, QStringLiteral("GEN_PRETCATALOG_ID"));
            insereaza.set("id", id).set("part", part).set("prod", prod).set("euro", p).set("lei", p * 5);
            insereaza.set("leikg", p * 2.5).set("eurokg", p / 2);
            insereaza.execute();
            // Leaving out the new id keeps the row just inserted as the item's only default price.
            curata.set("prod", prod).set("id", id);
            curata.execute();
            w.commit();
        }
        r.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRanduri);
}

// A single iteration limits each benchmark to 10,000 new prices. They run in the order registered
// here, the bare statements first.
BENCHMARK(BM_SupplierPriceBareStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SupplierPriceImport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
