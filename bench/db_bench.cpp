// The database layer against the raw Firebird API, same work in the same run:
// 100,000 inserts through one prepared statement, then fetching them back.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>

#include <cstring>
#include <map>
#include <string>
#include <memory>

namespace {

// Also the mark by which filled() recognises a table that is already complete.
constexpr int kRows = 100000;
// the same transaction parameters as the layer's: read_committed, rec_version, nowait
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                              isc_tpb_nowait};

// A database in a temporary folder holding the single table T. dir is declared before db so that
// the database is closed before the folder is removed.
struct Scratch {
    Scratch()
    {
        path = dir.filePath(QStringLiteral("bench.fdb"));
        platform::db::Database::create(path);
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        create();
    }
    // A new table each time, so that neither side pays for the other's garbage.
    void empty()
    {
        // Statements cached by the connection still refer to the old T, and Firebird can refuse to
        // drop a table that prepared statements hold in use.
        db->clearStatementCache();
        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        q.setRawSql(QStringLiteral("drop table T"));
        q.execute();
        // The drop has to be committed before create() makes a table of the same name in its own
        // transaction.
        tr.commit();
        create();
    }
    // The primary key means every insert also maintains an index, a cost both sides carry alike.
    void create()
    {
        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        q.setRawSql(QStringLiteral("create table T (ID integer not null primary key, NUME varchar(40), "
                                "VALOARE numeric(15,2), DATA date)"));
        q.execute();
        tr.commit();
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<platform::db::Database> db;
};

// Each benchmark works on a database file of its own, so that neither side
// inherits the other's file growth or garbage.
Scratch& scratch(const char* name)
{
    // Entries live until the process ends, and the references handed out stay valid as the map
    // grows because each Scratch is held by pointer.
    static std::map<std::string, std::unique_ptr<Scratch>> all;
    auto& s = all[name];
    if (!s)
        s = std::make_unique<Scratch>();
    return *s;
}

// The rows the fetch benchmarks read, written before timing starts.
Scratch& filled(const char* name)
{
    Scratch& s = scratch(name);
    platform::db::Transaction tr(*s.db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from T"));
    q.open();
    // The rows are committed all together, so the count is either 0 or kRows; a table already
    // filled is reused when a benchmark is entered again.
    if (q.field(0).asInt() == kRows)
        return s;
    q.close();
    q.setSql(QStringLiteral("insert into T (ID, NUME, VALOARE, DATA) values (:id, 'Articol de test', :v, '2024-03-05')"));
    for (int i = 0; i < kRows; ++i) {
        q.set(QStringLiteral("id"), i).set(QStringLiteral("v"), i * 0.5);
        q.execute();
    }
    tr.commit();
    return s;
}

// The layer's insert; `Name` is how callers spell parameter names.
template <typename Name>
void insertLayer(benchmark::State& state, const char* scratchName, Name id, Name nume, Name valoare, Name data)
{
    auto& s = scratch(scratchName);
    for (auto _ : state) {
        // Dropping and creating the table stays out of the timing. Starting the transaction,
        // preparing the statement and committing are inside it, as they are in insertRaw.
        state.PauseTiming();
        s.empty();
        state.ResumeTiming();
        platform::db::Transaction tr(*s.db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into T (ID, NUME, VALOARE, DATA) values (:id, :nume, :valoare, :data)"));
        const QString text = QStringLiteral("Articol de test");
        const QDate day(2024, 3, 5);
        for (int i = 0; i < kRows; ++i) {
            // Parameters are set by name on every row, so the cost of finding them is part of the
            // result. That is what separates the QString run from the plain text one.
            q.set(id, i).set(nume, text);
            q.set(valoare, i * 0.5).set(data, day);
            q.execute();
        }
        tr.commit();
    }
}

void insertLayer(benchmark::State& state)
{
    insertLayer(state, "insertLayer", QStringLiteral("id"), QStringLiteral("nume"), QStringLiteral("valoare"),
                QStringLiteral("data"));
}

// Names as plain "text", the way most callers write them.
void insertLayerText(benchmark::State& state)
{
    insertLayer(state, "insertLayerText", "id", "nume", "valoare", "data");
}

// Raw API: the same statement, message built once by hand.
void insertRaw(benchmark::State& state)
{
    auto& s = scratch("insertRaw");
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    // This wrapper turns a failed API call into an exception, which is why no status is checked
    // after the calls below.
    Firebird::ThrowStatusWrapper st(master->getStatus());
    for (auto _ : state) {
        state.PauseTiming();
        s.empty();
        state.ResumeTiming();
        Firebird::IAttachment* att = s.db->attachment();
        Firebird::ITransaction* tra = att->startTransaction(&st, sizeof kTpb, kTpb);
        Firebird::IStatement* stmt =
            att->prepare(&st, tra, 0, "insert into T (ID, NUME, VALOARE, DATA) values (?, ?, ?, ?)", 3, 0);
        // The metadata describes the layout of one row's message. Offsets are looked up once here,
        // so the loop only copies bytes into place.
        Firebird::IMessageMetadata* meta = stmt->getInputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned oId = meta->getOffset(&st, 0), oNume = meta->getOffset(&st, 1);
        const unsigned oVal = meta->getOffset(&st, 2), oData = meta->getOffset(&st, 3);
        // A null flag of 0 means the column has a value; all four are set once and hold for every
        // row.
        for (unsigned i = 0; i < 4; ++i)
            *reinterpret_cast<short*>(&buf[meta->getNullOffset(&st, i)]) = 0;
        const char* nume = "Articol de test";
        const unsigned short len = static_cast<unsigned short>(std::strlen(nume));
        // A varchar travels as a two-byte length followed by its bytes, hence the text at offset +
        // 2.
        std::memcpy(&buf[oNume], &len, 2);
        std::memcpy(&buf[oNume + 2], nume, len);
        const ISC_DATE data = master->getUtilInterface()->encodeDate(2024, 3, 5);
        std::memcpy(&buf[oData], &data, sizeof data);
        // Only ID and VALOARE change from row to row; the name and date written above stay in the
        // buffer.
        for (int i = 0; i < kRows; ++i) {
            std::memcpy(&buf[oId], &i, 4);
            // numeric(15,2) is sent as a 64-bit integer counting hundredths: row 3 holds 1.5 and
            // is sent as 150.
            const qint64 v = static_cast<qint64>(i) * 50;   // i * 0.5 at scale 2
            std::memcpy(&buf[oVal], &v, 8);
            stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
        }
        meta->release();
        // On success free() and commit() also release their interfaces, so neither pointer may be
        // used or released afterwards.
        stmt->free(&st);
        tra->commit(&st);
    }
}

template <typename Name>
void fetchLayer(benchmark::State& state, const char* scratchName, Name id, Name valoare, Name nume, Name data)
{
    // Filling happens before the timed loop, so only reading is measured.
    auto& s = filled(scratchName);
    double total = 0;
    for (auto _ : state) {
        platform::db::Transaction tr(*s.db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, NUME, VALOARE, DATA from T"));
        int n = 0;
        for (q.open(); !q.eof(); q.next()) {
            // All four columns are converted and summed, so that no field is skipped; fetchRaw
            // adds up the same values.
            total += q.field(id).asInt() + q.field(valoare).asDouble();
            total += q.field(nume).asString().size() + q.field(data).asDate().day();
            ++n;
        }
        tr.commit();
        // Shows how many rows the last iteration read, which should match kRows on both sides for
        // the times to be comparable.
        state.counters["rows"] = n;
    }
    benchmark::DoNotOptimize(total);
}

void fetchLayer(benchmark::State& state)
{
    fetchLayer(state, "fetchLayer", QStringLiteral("ID"), QStringLiteral("VALOARE"), QStringLiteral("NUME"),
               QStringLiteral("DATA"));
}

void fetchLayerText(benchmark::State& state)
{
    fetchLayer(state, "fetchLayerText", "ID", "VALOARE", "NUME", "DATA");
}

void fetchRaw(benchmark::State& state)
{
    auto& s = filled("fetchRaw");
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::IUtil* util = master->getUtilInterface();
    Firebird::ThrowStatusWrapper st(master->getStatus());
    double total = 0;
    for (auto _ : state) {
        Firebird::IAttachment* att = s.db->attachment();
        Firebird::ITransaction* tra = att->startTransaction(&st, sizeof kTpb, kTpb);
        // Asks for the metadata together with the prepare, which saves a further round trip when
        // it is read below.
        Firebird::IStatement* stmt = att->prepare(&st, tra, 0, "select ID, NUME, VALOARE, DATA from T", 3,
                                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned o[4] = {meta->getOffset(&st, 0), meta->getOffset(&st, 1), meta->getOffset(&st, 2),
                               meta->getOffset(&st, 3)};
        Firebird::IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        int n = 0;
        // Each fetch overwrites the same buffer, so values are copied out before the next one. Any
        // result other than RESULT_OK, such as the end of the rows, stops the loop. Null flags are
        // not read because filled() gives every column a value.
        while (rs->fetchNext(&st, buf.data()) == Firebird::IStatus::RESULT_OK) {
            qint32 id;
            qint64 v;
            unsigned short len;
            ISC_DATE d;
            std::memcpy(&id, &buf[o[0]], 4);
            std::memcpy(&len, &buf[o[1]], 2);
            // Builds a QString as the layer's asString() does, so the raw side pays for the text
            // conversion too.
            const QString nume = QString::fromUtf8(reinterpret_cast<const char*>(&buf[o[1] + 2]), len);
            std::memcpy(&v, &buf[o[2]], 8);
            std::memcpy(&d, &buf[o[3]], 4);
            unsigned y, m, day;
            util->decodeDate(d, &y, &m, &day);
            // Dividing by 100 undoes the scale: a stored 150 counts as 1.5.
            total += id + v / 100.0 + nume.size() + QDate(int(y), int(m), int(day)).day();
            ++n;
        }
        // The cursor is closed before its statement is freed and the transaction committed.
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        state.counters["rows"] = n;
    }
    benchmark::DoNotOptimize(total);
}

} // namespace

// Fixed iteration counts give the raw and layer versions the same amount of work; the raw run is
// the yardstick for the two layer runs after it.
BENCHMARK(insertRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(insertLayer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(insertLayerText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(fetchRaw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(fetchLayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(fetchLayerText)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
