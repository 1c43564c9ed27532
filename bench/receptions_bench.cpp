// A new reception of 500 lines against its statements replayed bare, in the
// same run:
//   the main unit (header, 500 lots, one commit) / the same inserts from a
//   prepared statement with the values ready, one commit                     goal <= 1.5
//   the follow-ups (barcodes per item, bookkeeping note) / their statements
//   with the same commits                                                     goal <= 1.5
#include "bench/median_collector.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "receptions/reception_followups.h"
#include "receptions/reception_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace receptions;

// Times the storing of a 500-line reception and the work that follows it, each against a version
// that sends the statements directly. All four benchmarks use one company database, which main
// builds before they run and releases before it returns. The storing benchmarks add a new
// reception on every pass, while the follow-up ones return to a single stored reception and put it
// back to its starting state with the timer paused. Transactions are started and committed
// explicitly, and how many commits each pair makes is part of what is compared. The medians go
// through the collector to main, which prints the two ratios.
constexpr int kLines = 500;
constexpr int kItems = 50;

// The directory is declared first and so destroyed last, after the connection to the database
// inside it has closed.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// Runs one statement in its own transaction, so what it writes is committed before the next call.
void exec(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

// Closed before main returns, while the client library is still loaded.
std::unique_ptr<Company>& companyHolder()
{
    static std::unique_ptr<Company> c;
    return c;
}

platform::db::Database& company()
{
    std::unique_ptr<Company>& c = companyHolder();
    if (!c) {
        c = std::make_unique<Company>();
        const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        c->db = std::make_unique<platform::db::Database>(path);
        c->db->open();
        platform::db::Database& db = *c->db;
        // With matching on the key, this leaves one partner 0 whether or not the company steps
        // have already made it.
        exec(db, QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)"));
        exec(db, QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Depozit')"));
        exec(db, QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (5, 'Furnizor')"));
        exec(db, QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (1, 'Depozit', 0)"));
        // Makes the items A0 to A49 on the server, the codes the reception's lines refer to. In
        // the block, :i is a variable and not a parameter to bind, so the statement goes through
        // exec as raw text.
        exec(db, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A' || :i, 'Articol ' || :i, 0); "
                                "i = i + 1; end end").arg(kItems));
    }
    return *c->db;
}

Reception reception()
{
    Reception r;
    ReceptionHeader& h = r.header;
    h.nrDocument = QStringLiteral("F-1");
    h.dinData = QStringLiteral("2026-12-01");
    h.dataReceptiei = QStringLiteral("2026-12-01");
    h.nrNir = QStringLiteral("1");
    h.idFurnizor = 5;
    h.idGestionar = 1;
    for (int i = 0; i < kLines; ++i) {
        ReceptionLine l;
        l.idprod = QStringLiteral("A%1").arg(i % kItems);
        l.um = QStringLiteral("buc");
        l.cantitate = l.cantdoc = l.cantumrecept = 1 + i % 7;
        l.pretunit = 2.5;
        l.valftva = l.cantitate * l.pretunit;
        // Only the accounts 0, 1 and 2 occur, so the bookkeeping note groups the 500 lots into
        // three sums.
        l.idgestcont = i % 3;
        r.lines << l;
    }
    return r;
}

// A fixed operator and time, so that both versions store the same values.
const StoreStamp kStamp{QStringLiteral("Bench"), QDateTime(QDate(2026, 12, 1), QTime(12, 0))};

void MainUnit(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::db::Transaction tr(db);
    for (auto _ : state) {
        // Built anew for each pass, because storing writes the new document's number into the
        // header. Here the building is timed; the bare version prepares its values beforehand.
        Reception r = reception();
        tr.start();
        storeNewReception(r, tr, kStamp);
        tr.commit();
    }
}

void MainUnitBare(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::db::Transaction tr(db);
    for (auto _ : state) {
        state.PauseTiming();
        Reception r = reception();
        // The rows come from newLotRow with the timer paused, so the bare version has its column
        // values ready and pays only for the statements.
        QList<QList<QPair<QString, QVariant>>> rows;
        for (int i = 0; i < kLines; ++i)
            rows << newLotRow(r.lines[i], r.header, i + 1, kStamp);
        QStringList names, params;
        // The column list is taken from the first row and used for every lot, so all rows must
        // have the same columns.
        for (const auto& [name, value] : rows.first()) {
            names << name;
            params << u':' + name;
        }
        state.ResumeTiming();
        tr.start();
        platform::db::Query gen(tr), header(tr), lot(tr);
        // Draws one number per lot, which makes 500 extra round trips to the server, all of them
        // timed.
        gen.setRawSql(QStringLiteral("select gen_id(INARTGEN, 1) from RDB$DATABASE"));
        header.setSql(QStringLiteral("insert into INDOCTMP (IDDOCTMP, NRDOC, IDPART, IDGESTIUNE) "
                                     "values (gen_id(iddoc, 1), :NRDOC, 5, 1)"));
        header.set("NRDOC", r.header.nrDocument);
        header.execute();
        lot.setSql(QStringLiteral("insert into INART (%1) values (%2)").arg(names.join(u','), params.join(u',')));
        for (const auto& row : rows) {
            gen.execute();
            const int id = gen.field(0).asInt();
            gen.close();
            // The drawn number replaces whatever the prepared row holds under ID; the other
            // columns are bound as they are.
            for (const auto& [name, value] : row)
                lot.setVariant(name, name == QStringLiteral("ID") ? QVariant(id) : value);
            lot.execute();
        }
        tr.commit();
    }
}

// A stored reception whose lots have no barcode yet.
int storedWithoutBarcodes(platform::db::Transaction& tr)
{
    // Zero means not stored yet. The first call stores a reception and keeps its number, so both
    // follow-up benchmarks work on the same 500 lots and later calls only reset them.
    static int id = 0;
    if (id == 0) {
        Reception r = reception();
        tr.start();
        storeNewReception(r, tr, kStamp);
        tr.commit();
        id = r.header.idDocTmp;
    }
    tr.start();
    platform::db::Query q(tr);
    // Both versions give barcodes only to lots that have none, so without this reset a second pass
    // would find nothing to do.
    q.setSql(QStringLiteral("update INART set CODBARE = null where IDDOCTMP = :D"));
    q.set("D", id);
    q.execute();
    platform::db::Query n(tr);
    // Empties the whole table, which keeps the notes of earlier passes from piling up and slowing
    // later ones.
    n.setRawSql(QStringLiteral("delete from JURNALCONTSIMPLU"));
    n.execute();
    // The transaction must be ended here, as the caller starts it again for the timed work.
    tr.commit();
    return id;
}

void FollowUps(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::db::Transaction tr(db);
    for (auto _ : state) {
        state.PauseTiming();
        Reception r = reception();
        // The lines built here equal those stored, so with the stored number this object stands
        // for the reception in the database.
        r.header.idDocTmp = storedWithoutBarcodes(tr);
        state.ResumeTiming();
        writeNote(r, tr, kStamp, {12, 2026});
        assignBarcodes(r.header.idDocTmp, tr, true, [](const std::exception&) {});
    }
}

void FollowUpsBare(benchmark::State& state)
{
    platform::db::Database& db = company();
    platform::db::Transaction tr(db);
    for (auto _ : state) {
        state.PauseTiming();
        const int doc = storedWithoutBarcodes(tr);
        state.ResumeTiming();
        tr.start();
        platform::db::Query note(tr);
        // The server adds up the lots per account and drops sums of zero, so at most three rows
        // are written, each with its own generated number.
        note.setSql(QStringLiteral(
            "insert into JURNALCONTSIMPLU (IDDOC, IDCONT, SUMADEBIT, IDPARTENER, NRDOC, DATA, LUNA, ANUL, OPERATOR) "
            "select gen_id(IDJURNCONT, 1), IDGESTCONT, sum(VALOARE), 5, 'F-1', current_date, 12, 2026, 'Bench' "
            "from INART where IDDOCTMP = :D group by IDGESTCONT having sum(VALOARE) <> 0"));
        note.set("D", doc);
        note.execute();
        platform::db::Query mark(tr);
        // Marked in the same transaction as the note, so either both are kept or neither.
        mark.setSql(QStringLiteral("update INDOCTMP set ISNOTACONTSIMP = 1 where IDDOCTMP = :D"));
        mark.set("D", doc);
        mark.execute();
        tr.commit();
        tr.start();
        QStringList items;
        platform::db::Query list(tr);
        // The items are read into a list and the query is closed before the updates start, so the
        // commits below cannot cut off an open result.
        list.setSql(QStringLiteral("select distinct IDPROD from INART where IDDOCTMP = :D and CODBARE is null"));
        list.set("D", doc);
        for (list.execute(); !list.eof(); list.next())
            items << list.field(0).asString();
        list.close();
        tr.commit();
        for (const QString& item : items) {
            // One transaction per item: with 50 items, a pass makes 52 commits, counting those of
            // the note and the list.
            tr.start();
            platform::db::Query u(tr);
            // gen_id is evaluated for each row updated, so the ten lots of an item get ten
            // different numbers.
            u.setSql(QStringLiteral("update INART set CODBARE = gen_id(intrari, 1) where IDDOCTMP = :D and IDPROD = :P "
                                    "and CODBARE is null"));
            u.set("D", doc).set("P", item);
            u.execute();
            tr.commit();
        }
    }
}

// The function names are also the keys main uses to look up the medians.
BENCHMARK(MainUnitBare)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MainUnit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FollowUpsBare)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FollowUps)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Called here so that building the database does not fall into the first benchmark.
    company();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A benchmark left out by a command-line filter reads as 0. As the divisor it gives 0.00 and
    // not a division by zero.
    auto ratio = [&](const char* a, const char* b) {
        const double tb = collector.times[b];
        return tb > 0 ? collector.times[a] / tb : 0.0;
    };
    printf("\nreception main unit / its statements bare: %.2f (goal <= 1.5)\n", ratio("MainUnit", "MainUnitBare"));
    printf("reception follow-ups / their statements bare: %.2f (goal <= 1.5)\n", ratio("FollowUps", "FollowUpsBare"));
    companyHolder().reset();
    return 0;
}
