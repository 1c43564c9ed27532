// The item import: "&Procesare" of a 50,000-row workbook into import rows (each
// row: its cells converted, the item, unit, supplier and class looked up)
// against the bare pass over the same rows with the same four prepared lookups;
// and the save of 5,000 rows (one committed statement each) against
// "update or insert ... matching (IDPROD)" with one commit per row through Query.

#include "catalog/item_import_read.h"
#include "catalog/item_import_save.h"
#include "catalog_bench_company.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/files/workbook.h"
#include "shell/testing/scripted_messages.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

// Rows written to the workbook, and also the number the read must return and the base of the rows
// per second.
constexpr int kRanduri = 50000;
constexpr int kSalvate = 5000;

using Firma = CatalogBenchCompany;

// One company, with its class row and workbook, shared by all four benchmarks and built by
// whichever calls first, before its timed loop. What one benchmark writes to the database is there
// for the next.
Firma& firma()
{
    static std::unique_ptr<Firma> f;
    if (f)
        return *f;
    f = std::make_unique<Firma>(1000, 0);
    {
        platform::db::Transaction w(*f->db);
        platform::db::Query q(w);
        // Stored as 'TV' while the sheet says "tv", so the class is found only by a comparison
        // that ignores case, as the bare lookup does with lower().
        q.setSql(QStringLiteral("insert into CLASE (ID, COD, LUNGIME, CONTOR) values (1, 'TV', 3, 0)"));
        q.execute();
        w.commit();
    }
    const QString foaie = f->dir.filePath(QStringLiteral("articole.xlsx"));
    lxw_workbook* wb = workbook_new(foaie.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int i = 0; i < kRanduri; ++i) {
        // Only 2,000 different codes, each appearing 25 times: row 2003 has art-3 again. The names
        // in the next column differ on every row. The column numbers here must agree with
        // coloane() and with the pairs in the bare lookups.
        worksheet_write_string(ws, i, 0, QStringLiteral("art-%1").arg(i % 2000).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, i, 1, QStringLiteral("Articol %1").arg(i).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, i, 2, "buc", nullptr);
        worksheet_write_string(ws, i, 3, QStringLiteral("furnizor %1").arg(1 + i % 5).toUtf8().constData(), nullptr);
        worksheet_write_number(ws, i, 4, 10.5 + i % 7, nullptr);
        worksheet_write_string(ws, i, 5, "tv", nullptr);
    }
    // Writes the file to disk and frees wb, so it must come before the workbook is read back and
    // wb must not be used afterwards.
    workbook_close(wb);
    f->citeste(foaie);
    return *f;
}

catalog::ColoaneImportArticole coloane()
{
    catalog::ColoaneImportArticole c;
    // Columns count from 0, in the order firma() writes them. The sheet has no heading row and the
    // read must return all kRanduri rows, so dePeLa = 1 has to take in the very first row.
    c.cod = 0, c.denumire = 1, c.um = 2, c.furnizor = 3, c.pret = 4, c.codClasa = 5, c.dePeLa = 1;
    return c;
}

void BM_ItemImportRead(benchmark::State& state)
{
    Firma& f = firma();
    for (auto _ : state) {
        platform::db::Transaction r(*f.db);
        const auto v = catalog::CitesteArticole(f.carte->firstSheet(), coloane(), r, QDate::currentDate());
        // A read that drops rows would look faster than it is, so a short result fails the run.
        if (v.size() != kRanduri)
            state.SkipWithError("rows not read");
        r.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRanduri);
}

// The reader's rows and the same four lookups per row, bound and run directly.
void BM_ItemImportBareLookups(benchmark::State& state)
{
    Firma& f = firma();
    platform::files::Worksheet& foaie = f.carte->firstSheet();
    for (auto _ : state) {
        platform::db::Transaction r(*f.db);
        // One query per lookup, so each keeps its own text through all the rows and only the
        // parameter changes.
        platform::db::Query articol(r), um(r), furnizor(r), clasa(r);
        articol.setSql(QStringLiteral("select first 1 IDPROD from PRODUSE where lower(IDPROD) = lower(:t)"));
        um.setSql(QStringLiteral("select first 1 IDUM from UM where lower(DENUMIRE) = lower(:t)"));
        // Matches the text anywhere in the partner's name and leaves out partner 0; the '%' signs
        // are joined on in SQL, so the bound value is the cell as it stands.
        furnizor.setSql(QStringLiteral("select first 1 IDPARTENER, DENUMIRE from PARTENERI "
                                       "where IDPARTENER <> 0 and lower(DENUMIRE) like '%' || lower(:t) || '%'"));
        clasa.setSql(QStringLiteral("select first 1 ID from CLASE where lower(COD) = lower(:t)"));
        for (int i = 0; i < foaie.rowCount(); ++i) {
            const QStringList& rand = foaie.row(i);
            // Pairs each query with the sheet column it searches for. Columns 1 and 4, the name
            // and the price, need no lookup.
            const std::pair<platform::db::Query*, int> cautari[] = {{&articol, 0}, {&um, 2}, {&furnizor, 3}, {&clasa, 5}};
            for (const auto& [q, col] : cautari) {
                q->set("t", rand.at(col));
                q->open();
                // Keeps the compiler from dropping the result, which nothing else uses.
                benchmark::DoNotOptimize(q->eof());
                q->close();
            }
        }
        r.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRanduri);
}

// Both save benchmarks build their rows here inside the timed loop, so that cost falls on both.
// The codes are the same on each call, IMP-0 to IMP-4999, and so a later save meets the items that
// an earlier one left.
std::vector<catalog::RandImportArticol> randuriDeSalvat()
{
    std::vector<catalog::RandImportArticol> v;
    for (int i = 0; i < kSalvate; ++i) {
        catalog::RandImportArticol r = catalog::RandImportArticol::nou();
        r.cod = QStringLiteral("IMP-%1").arg(i);
        r.denumire = QStringLiteral("Articol importat %1").arg(i);
        r.bazaPret = QStringLiteral("Pret in RON");
        r.pret = 10 + i % 7;
        v.push_back(r);
    }
    return v;
}

void BM_ItemImportSave(benchmark::State& state)
{
    Firma& f = firma();
    catalog::OptiuniSalvareArticole o;
    o.curs = 5;
    o.operatorNume = QStringLiteral("Ion Pop");
    o.azi = QDate::currentDate();
    o.ora = QTime::currentTime();
    shell::ScriptedMessages mesaje;
    for (auto _ : state) {
        std::vector<catalog::RandImportArticol> v = randuriDeSalvat();
        platform::db::Transaction r(*f.db), w(*f.db), cod(*f.db);
        catalog::SalveazaArticole(v, o, *f.db, r, w, cod, mesaje);
        // No message means that no row was reported as failed.
        if (!mesaje.empty())
            state.SkipWithError("a row failed");
    }
    state.SetItemsProcessed(state.iterations() * kSalvate);
}

void BM_ItemImportBareUpsert(benchmark::State& state)
{
    Firma& f = firma();
    for (auto _ : state) {
        const std::vector<catalog::RandImportArticol> v = randuriDeSalvat();
        platform::db::Transaction w(*f.db);
        platform::db::Query q(w);
        // Inserts a code that is new and updates the one row already there otherwise, so the
        // benchmark can be repeated on the same company.
        q.setSql(QStringLiteral("update or insert into PRODUSE (IDPROD, DENUMIRE, COSTPRESTABILIT) values (:p, :d, :c) "
                                "matching (IDPROD)"));
        for (const auto& r : v) {
            // The commit at the end of each row closes the transaction, so it is started again for
            // the next; q and its statement are used throughout.
            w.start();
            // The price is dereferenced without a test, which holds because randuriDeSalvat() sets
            // it on every row.
            q.set("p", r.cod).set("d", r.denumire).set("c", *r.pret);
            q.execute();
            w.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSalvate);
}

// Benchmarks run in the order of registration: the two readers come first, before the savers add
// their IMP- items to PRODUSE, which the lookups search. Each runs one iteration over its
// thousands of rows.
BENCHMARK(BM_ItemImportBareLookups)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ItemImportRead)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ItemImportBareUpsert)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ItemImportSave)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
