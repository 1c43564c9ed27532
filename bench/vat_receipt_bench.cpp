// Loading a VAT-on-receipt history file of 500,000 lines (read, decode, split,
// one update-or-insert per line, one transaction) against the same prepared
// statement fed from values already in memory, in the same run.   goal <= 1.5
#include "catalog/vat_receipt_import.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Sets the length of the file and of the in-memory rows alike, so both benchmarks write the IDs 1
// to 500,000.
constexpr int kLines = 500000;

// The directory is declared first and so destroyed last, after the database object that has its
// file open there.
struct Documents {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    QString file;
};

// Both benchmarks share this database and file. Each calls it before its timed loop, so creating
// them is not part of either measurement.
Documents& documents()
{
    static std::unique_ptr<Documents> d;
    if (!d) {
        d = std::make_unique<Documents>();
        const QString path = d->dir.filePath(QStringLiteral("doc.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("documents"));
        d->db = std::make_unique<platform::db::Database>(path);
        d->db->open();
        d->file = d->dir.filePath(QStringLiteral("istoric.txt"));
        QFile f(d->file);
        f.open(QIODevice::WriteOnly);
        QByteArray text;
        for (int i = 1; i <= kLines; ++i)
            text += QByteArray::number(i) + '#' + QByteArray::number(10000000 + i % 90000) + "#20130101#" +
                    (i % 3 ? "" : "20141231") + "#20121220#20121221#" + (i % 2 ? "D" : "") + "\r\n";
        f.write(text);
    }
    return *d;
}

void FileThroughImport(benchmark::State& state)
{
    Documents& d = documents();
    for (auto _ : state) {
        platform::db::Transaction w(*d.db);
        benchmark::DoNotOptimize(catalog::ImportIstoric(w, d.file));
    }
}

void MemoryThroughQuery(benchmark::State& state)
{
    Documents& d = documents();
    // Holds the same values as the file, line for line, and is filled ahead of the timed loop, so
    // that only binding and executing are measured. A change to the generated file must be
    // repeated here or the two no longer compare.
    std::vector<catalog::IstoricLine> rows;
    rows.reserve(kLines);
    for (int i = 1; i <= kLines; ++i)
        rows.push_back({i, QString::number(10000000 + i % 90000), QDate(2013, 1, 1),
                        i % 3 ? std::nullopt : std::optional<QDate>(QDate(2014, 12, 31)), QDate(2012, 12, 20),
                        QDate(2012, 12, 21), i % 2 ? QStringLiteral("D") : QString()});
    for (auto _ : state) {
        platform::db::Transaction w(*d.db);
        platform::db::Query q(w);
        // Set once and executed for each row. Matching on ID lets every iteration run over the
        // same 500,000 rows without adding new ones.
        q.setSql(QStringLiteral("update or insert into ISTORIC_TAB (ID, COD_FISCAL, DATA_INCEPUT, DATA_SFARSIT, "
                                "DATA_PUBLICARE, DATA_PRELUCRARE, TIP_OPERATIE) values (:ID, :C, :I, :S, :P, :PR, :T) "
                                "matching (ID)"));
        for (const catalog::IstoricLine& l : rows) {
            q.set(QStringLiteral("ID"), l.id);
            q.set(QStringLiteral("C"), l.codFiscal);
            q.set(QStringLiteral("I"), l.inceput);
            // Two rows in three have no end date; they bind NULL, which also overwrites any value
            // left from the previous row.
            if (l.sfarsit)
                q.set(QStringLiteral("S"), *l.sfarsit);
            else
                q.setNull(QStringLiteral("S"));
            q.set(QStringLiteral("P"), *l.publicare);
            q.set(QStringLiteral("PR"), *l.prelucrare);
            if (l.tipOperatie.isEmpty())
                q.setNull(QStringLiteral("T"));
            else
                q.set(QStringLiteral("T"), l.tipOperatie);
            q.execute();
        }
        w.commit();
    }
}

} // namespace

// the baseline first: both then update rows that are there
BENCHMARK(MemoryThroughQuery)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(FileThroughImport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
