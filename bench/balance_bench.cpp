// The account balance over 1, 140 and 300 months of journals against one
// aggregate over the same lines kept in a single table, in the same run.

#include "ledger/balances.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kLinesPerMonth = 1000;
constexpr int kAccounts = 20;      // ids 1..20; each line touches two of them
constexpr int kPartners = 50;
constexpr int kAccount = 7;        // the account whose balance is asked
constexpr int kPartner = 3;

// A company database with only the columns the balance reads: the chart of
// accounts, the months, the first month's opening rows and one journal per
// month (indexed as the month's foreign keys index it),
// and the same lines once more in one table for the baseline.
struct Journal {
    explicit Journal(int months)
    {
        const QString path = dir.filePath(QStringLiteral("bench.fdb"));
        platform::db::Database::create(path);
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        std::vector<QString> suffixes;
        for (int k = 0; k < months; ++k) {
            const QDate d = QDate(2000, 1, 1).addMonths(k);
            suffixes.push_back(QStringLiteral("%1%2").arg(d.month(), 2, 10, QChar(u'0')).arg(d.year()));
        }
        QStringList ddl = {
            QStringLiteral("create table NCONT (IDCONT integer not null primary key, TIPCONT varchar(15))"),
            QStringLiteral("create table IDLUNA (IDLUNA integer not null primary key, SIMBOL varchar(2), ANUL varchar(4))"),
            QStringLiteral("create table JURNALTOT (LUNA integer not null, IDCONTD integer not null, IDCONTC integer not null, "
                           "VALOARE decimal(15,2) not null, IDPARTD integer not null, IDPARTC integer not null)"),
        };
        // the indexes of the month's foreign keys on accounts and partners
        const auto indexes = [&](const QString& table) {
            for (const char* column : {"IDCONTD", "IDCONTC", "IDPARTD", "IDPARTC"})
                ddl << QStringLiteral("create index %1_%2 on %1 (%2)").arg(table, QLatin1String(column));
        };
        indexes(QStringLiteral("JURNALTOT"));
        for (const QString& opening : {QStringLiteral("NCONT"), QStringLiteral("SP")})
            ddl << QStringLiteral("create table %1%2 (IDCONT integer not null, IDPART integer, SOLDID decimal(15,2), "
                                  "SOLDIC decimal(15,2), RULAJPD decimal(15,2), RULAJPC decimal(15,2))")
                       .arg(opening, suffixes.front());
        for (const QString& s : suffixes) {
            ddl << QStringLiteral("create table JURNCONT%1 (IDCONTD integer not null, IDCONTC integer not null, "
                                  "VALOARE decimal(15,2) not null, IDPARTD integer not null, IDPARTC integer not null)").arg(s);
            indexes(QStringLiteral("JURNCONT") + s);
        }
        run(ddl);

        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into NCONT values (:id, 'Activ')"));
        for (int a = 1; a <= kAccounts; ++a) {
            q.set(QStringLiteral("id"), a);
            q.execute();
        }
        q.setSql(QStringLiteral("insert into NCONT%1 values (:id, null, 1000, 0, 250.5, 100)").arg(suffixes.front()));
        q.set(QStringLiteral("id"), kAccount);
        q.execute();
        q.setSql(QStringLiteral("insert into SP%1 values (:id, :p, 100, 0, 25.5, 10)").arg(suffixes.front()));
        q.set(QStringLiteral("id"), kAccount);
        q.set(QStringLiteral("p"), kPartner);
        q.execute();
        platform::db::Query all(tr);
        all.setSql(QStringLiteral("insert into JURNALTOT values (:luna, :d, :c, :v, :pd, :pc)"));
        for (int k = 0; k < months; ++k) {
            q.setSql(QStringLiteral("insert into IDLUNA values (:id, :simbol, :anul)"));
            q.set(QStringLiteral("id"), k + 1);
            q.set(QStringLiteral("simbol"), suffixes[k].left(2));
            q.set(QStringLiteral("anul"), suffixes[k].mid(2));
            q.execute();
            q.setSql(QStringLiteral("insert into JURNCONT%1 values (:d, :c, :v, :pd, :pc)").arg(suffixes[k]));
            for (int j = 0; j < kLinesPerMonth; ++j) {
                const int d = 1 + (j * 7 + k) % kAccounts, c = 1 + (j * 13 + k + 5) % kAccounts;
                const double v = ((j * 7919 + k * 104729) % 1000000) / 100.0;
                const int pd = 1 + (j + k) % kPartners, pc = 1 + (j * 3 + k) % kPartners;
                for (platform::db::Query* t : {&q, &all}) {
                    t->set(QStringLiteral("d"), d).set(QStringLiteral("c"), c).set(QStringLiteral("v"), v);
                    t->set(QStringLiteral("pd"), pd).set(QStringLiteral("pc"), pc);
                }
                all.set(QStringLiteral("luna"), k + 1);
                q.execute();
                all.execute();
            }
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
};

Journal& journal(int months)
{
    static std::map<int, std::unique_ptr<Journal>> all;
    auto& j = all[months];
    if (!j)
        j = std::make_unique<Journal>(months);
    return *j;
}

// The baseline: both sides of the account's lines summed per month by one
// statement over the single table, run per call as a routine would run it
// (the statement itself comes prepared from the connection's cache).
double oneAggregate(Journal& j, platform::db::Transaction& tr, bool partner)
{
    static const QString sql[2] = {
        QStringLiteral("select luna, sum(case when idcontd=:c then valoare end), sum(case when idcontc=:c then valoare end) "
                       "from JURNALTOT where idcontd=:c or idcontc=:c group by luna"),
        QStringLiteral("select luna, sum(case when idcontd=:c and idpartd=:p then valoare end), sum(case when idcontc=:c "
                       "and idpartc=:p then valoare end) from JURNALTOT where (idcontd=:c and idpartd=:p) or "
                       "(idcontc=:c and idpartc=:p) group by luna"),
    };
    platform::db::Query q(tr);
    q.setSql(sql[partner]);
    q.set(QStringLiteral("c"), kAccount);
    if (partner)
        q.set(QStringLiteral("p"), kPartner);
    double total = 0;
    for (q.open(); !q.eof(); q.next())
        total += q.field(1).asDouble() - q.field(2).asDouble();
    return total;
}

double balance(Journal& j, platform::db::Transaction& tr, bool partner)
{
    return partner ? ledger::SoldContPartener(kAccount, kPartner, *j.db, tr) : ledger::SoldCont(kAccount, *j.db, tr);
}

// The two take turns, each going first every other time, so that the load of
// a shared machine falls on both alike; the ratio is the balance's time over
// the baseline's.
void compare(benchmark::State& state, bool partner)
{
    using Clock = std::chrono::steady_clock;
    Journal& j = journal(static_cast<int>(state.range(0)));
    platform::db::Transaction tr(*j.db);
    Clock::duration base{}, bal{};
    double total = 0;
    bool balanceFirst = false;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool runBalance = (turn == 0) == balanceFirst;
            const auto start = Clock::now();
            total += runBalance ? balance(j, tr, partner) : oneAggregate(j, tr, partner);
            (runBalance ? bal : base) += Clock::now() - start;
        }
        balanceFirst = !balanceFirst;
    }
    benchmark::DoNotOptimize(total);
    const double n = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = std::chrono::duration<double, std::micro>(base).count() / n;
    state.counters["balance_us"] = std::chrono::duration<double, std::micro>(bal).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(bal) / std::chrono::duration<double>(base);
}

void SoldCont(benchmark::State& state) { compare(state, false); }
void SoldContPartener(benchmark::State& state) { compare(state, true); }

BENCHMARK(SoldCont)->Arg(1)->Arg(140)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoldContPartener)->Arg(1)->Arg(140)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
