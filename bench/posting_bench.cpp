// A document of 10,000 lines over 50 account pairs finding its posting
// templates among 2,000 (the cache of its choices on, as the sales invoice
// and the service documents use it), against 10,000 exact template lookups,
// in the same run. The ratio is the first time over the second.

#include "ledger/posting_search.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kTemplates = 2000;
constexpr int kPairs = 50;
constexpr int kLines = 10000;
const QString kTipOp = QStringLiteral("Vinzari");

class NoMessages : public shell::Mesaje {
public:
    void eroare(const QString&, const QString&) override {}
    bool confirma(const QString&, const QString&, int) override { return false; }
};

struct Pair {
    QString sursa, dest;
};

QString account(const char* prefix, int n)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QChar(u'0'));
}

// The template tables as the company steps make them, with their indexes.
struct Templates {
    Templates()
    {
        const QString path = dir.filePath(QStringLiteral("bench.fdb"));
        platform::db::Database::create(path);
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        run({QStringLiteral("create table SABLOANE (IDSABLON integer not null primary key, CODSABLON varchar(10), "
                            "SURSA varchar(50), DEST varchar(50), TIPOP varchar(100), TVALAINCASARE integer default 0, "
                            "TAXAREINVERSA integer default 0)"),
             QStringLiteral("create index IX_SABLOANE_CONTURI on SABLOANE (SURSA, DEST)"),
             QStringLiteral("create sequence GEN_CACHESABLOANE_ID"),
             QStringLiteral("create table CACHESABLOANE (ID integer not null primary key, IDDOC varchar(50), SURSA varchar(50), "
                            "DEST varchar(50), VSURSA varchar(50), VDEST varchar(50), IDSABLON integer, "
                            "TVALAINCASARE integer default 0, TAXAREINVERSA integer default 0, CODSABLON varchar(50))"),
             QStringLiteral("create index IX_CACHESABLOANE_IDDOC on CACHESABLOANE (IDDOC)"),
             QStringLiteral("create index IX_CACHESABLOANE_CONTURI on CACHESABLOANE (IDDOC, SURSA, DEST)"),
             QStringLiteral("create trigger CACHESABLOANE_BI for CACHESABLOANE active before insert position 0 as begin "
                            "if (new.ID is null) then new.ID = gen_id(GEN_CACHESABLOANE_ID, 1); end")});
        // the document's pairs: stock 371.kk to customer 4111.kk; half of them
        // have a template of their own, the other half are served by a source
        // pattern; the rest are other kinds' and other accounts' templates
        for (int k = 0; k < kPairs; ++k)
            pairs.push_back({account("371", k), account("4111", k)});
        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into SABLOANE (IDSABLON, CODSABLON, SURSA, DEST, TIPOP) values (:id, '', :s, :d, :t)"));
        for (int i = 0; i < kTemplates; ++i) {
            QString s, d, t = kTipOp;
            if (i < kPairs) {
                s = i % 2 == 0 ? pairs[i].sursa : QStringLiteral("371*");
                d = pairs[i].dest;
            } else {
                s = account(i % 3 == 0 ? "401" : "372", i % 100);
                d = i % 5 == 0 ? QStringLiteral("%1*").arg(i % 9) : account("5121", i % 100);
                t = i % 2 == 0 ? kTipOp : QStringLiteral("Receptie");
            }
            q.set(QStringLiteral("id"), i + 1).set(QStringLiteral("s"), s).set(QStringLiteral("d"), d).set(QStringLiteral("t"), t);
            q.execute();
        }
        tr.commit();
    }
    void run(const QStringList& sql)
    {
        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        for (const QString& s : sql) {
            q.setRawSql(s);
            q.execute();
        }
        tr.commit();
    }
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    std::vector<Pair> pairs;
};

Templates& templates()
{
    static Templates t;
    return t;
}

// The baseline: the exact query of the search, prepared once, per line.
int exactLookups(Templates& t, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDSABLON, SURSA, DEST from SABLOANE where SURSA=:sursa and DEST=:dest and "
                            "TIPOP=:tipop and TVALAINCASARE=:tvalaincasare"));
    int found = 0;
    for (int line = 0; line < kLines; ++line) {
        const Pair& p = t.pairs[line % kPairs];
        q.set(QStringLiteral("sursa"), p.sursa).set(QStringLiteral("dest"), p.dest).set(QStringLiteral("tipop"), kTipOp);
        q.set(QStringLiteral("tvalaincasare"), 0);
        q.open();
        found += q.eof() ? 0 : 1;
        q.close();
    }
    return found;
}

// A document's lines as a document resolves them: its cache first, the search
// for a pair met the first time, that choice recorded.
int documentLines(Templates& t, platform::db::Transaction& tr, platform::db::Transaction& trCache, int document)
{
    NoMessages messages;
    const ledger::CheiSablon keys{0, std::nullopt, {}};
    ledger::CautareSablon search(tr, kTipOp, keys);
    const QString key = QStringLiteral("DOC-%1").arg(document);
    int found = 0;
    for (int line = 0; line < kLines; ++line) {
        const Pair& p = t.pairs[line % kPairs];
        found += ledger::GasesteSablon(search, {key, p.sursa, p.dest}, messages) ? 1 : 0;
    }
    search.SalveazaAlegerile(trCache);
    ledger::StergeCacheSabloane(trCache, key);
    trCache.commit();
    return found;
}

void PostingTemplates(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Templates& t = templates();
    platform::db::Transaction tr(*t.db), trCache(*t.db);
    Clock::duration base{}, doc{};
    int total = 0, document = 0;
    bool documentFirst = false;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool runDocument = (turn == 0) == documentFirst;
            const auto start = Clock::now();
            total += runDocument ? documentLines(t, tr, trCache, ++document) : exactLookups(t, tr);
            (runDocument ? doc : base) += Clock::now() - start;
        }
        documentFirst = !documentFirst;
    }
    benchmark::DoNotOptimize(total);
    const double n = static_cast<double>(state.iterations());
    state.counters["exact_ms"] = std::chrono::duration<double, std::milli>(base).count() / n;
    state.counters["document_ms"] = std::chrono::duration<double, std::milli>(doc).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(doc) / std::chrono::duration<double>(base);
}

BENCHMARK(PostingTemplates)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
