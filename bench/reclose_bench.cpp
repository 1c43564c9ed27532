// The month re-closing's four accounting sections (VAT closing, income and
// expense closing, account and partner balances) on a month of 200,000 lines
// over 5,000 partners against the same on 100,000 lines over 2,500 partners,
// in the same run, each on a fresh copy. Goal: the ratio within 2.2.

#include "admin/month_template.h"
#include "ledger/month_reclose_run.h"

#include "platform/db/query.h"
#include "platform/db/steps.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

// Counts the errors: a run that reports one measures nothing worth comparing.
class CountedMessages : public shell::Mesaje {
public:
    void eroare(const QString&, const QString&) override { ++errors; }
    bool confirma(const QString&, const QString&, int) override { return true; }
    int errors = 0;
};

constexpr int kAccounts = 40;   // ids 101..140; every fourth followed per partner

// Runs one statement in the caller's transaction without committing, so the caller decides when
// the work becomes permanent.
void run(platform::db::Transaction& tr, const QString& sql)
{
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
}

// A company with November and December 2024, its chart and November's journal.
struct Company {
    Company(int lines, int partners)
    {
        base = dir.filePath(QStringLiteral("base.fdb"));
        work = dir.filePath(QStringLiteral("work.fdb"));
        platform::db::createFromSteps(base, QStringLiteral("company"));
        platform::db::Database db(base);
        db.open();
        platform::db::Transaction tr(db);
        for (const auto& [s, p] : {std::pair{QStringLiteral("112024"), QString()},
                                   std::pair{QStringLiteral("122024"), QStringLiteral("112024")}})
            for (const auto& st : admin::monthStatements(s, p, false))
                run(tr, st.sql);
        // Firebird lets rows into a new table after the transaction that created it commits, so
        // the month tables are committed before the inserts below.
        tr.commit();
        // November goes in first: from a generator still at 0 it gets id 1, the value reclose()
        // puts in IdLunaCurenta.
        run(tr, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (gen_id(GIDLUNA, 1), 'Noiembrie', '11', '2024', 'T')"));
        run(tr, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'Decembrie', '12', '2024')"));
        run(tr, QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)"));
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (:id, 'Partener') matching (IDPARTENER)"));
        for (int p = 0; p <= partners; ++p) {
            q.set("id", p);
            q.execute();
        }
        // The same 40 accounts go into the general chart and both months' charts, so the ids in
        // the journal lines match in each of them.
        for (const QString& ncont : {QStringLiteral("NCONT"), QStringLiteral("NCONT112024"), QStringLiteral("NCONT122024")}) {
            q.setSql(QStringLiteral("update or insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, "
                                    "NIVEL, FELCONT, ALTTIP, CONTINCHIDSOLD, RELATIECONT) values (:id, :s, :s, :tip, 4, 40, 0, 0, 1, "
                                    "'F', :alt, :inchid, :relatie) matching (IDCONT)").arg(ncont));
            for (int a = 101; a <= 100 + kAccounts; ++a) {
                q.set("id", a);
                q.set("s", QString::number(a));
                q.set("tip", a % 3 == 0 ? "Pasiv" : "Activ");
                q.set("alt", a % 4 == 0 ? "1" : "");
                // accounts 131..135 close into 121 ("AUT"); 136/137 are a VAT pair closing into 138
                q.set("inchid", a >= 131 && a <= 135 ? 121 : a == 136 || a == 137 ? 138 : 0);
                q.set("relatie", a == 136 ? 137 : a == 137 ? 136 : 0);
                q.execute();
            }
        }
        q.setSql(QStringLiteral("insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, "
                                "VALOARE, VALINVALUTA, SIMBOLMONEDA, IDPARTD, IDPARTC, ISDELL) values (:nota, 1, 1, 'NC', 'NCD', "
                                "'2024-11-10', :d, :c, :v, :v, 'RON', :pd, :pc, 'F')"));
        for (int j = 0; j < lines; ++j) {
            const int d = 101 + (j * 7) % kAccounts, c = 101 + (j * 13 + 5) % kAccounts;
            q.set("nota", 1 + j / 10);
            q.set("d", d);
            q.set("c", c == d ? 101 + (c - 100) % kAccounts : c);
            q.set("v", ((j * 7919) % 100000) / 100.0);
            // Both sizes give a partner 40 debit lines (100,000 / 2,500 and 200,000 / 5,000), so
            // the larger month has more partners, not busier ones.
            q.set("pd", 1 + j % partners);
            q.set("pc", 1 + (j * 3) % partners);
            q.execute();
        }
        tr.commit();
        // reclose() copies base.fdb as a plain file, so the data must be committed and the
        // database closed first.
        db.close();
    }

    QTemporaryDir dir;
    QString base, work;
};

Company& company(int lines, int partners)
{
    // The key is the line count alone: a second call with the same lines but other partners
    // returns the company built first. Entries live until the program exits, so the returned
    // references stay valid.
    static std::map<int, std::unique_ptr<Company>> all;
    auto& c = all[lines];
    if (!c)
        c = std::make_unique<Company>(lines, partners);
    return *c;
}

std::chrono::duration<double> reclose(Company& c, int& errors)
{
    // QFile::copy does not overwrite, so the previous run's file must go first; otherwise the
    // month would be closed again on data already changed.
    QFile::remove(c.work);
    QFile::copy(c.base, c.work);
    platform::db::Database db(c.work);
    db.open();
    platform::db::Transaction wTrans(db), rTrans(db);
    shell::WorkingContext ctx;
    ctx.LunaCurenta = QStringLiteral("11");
    ctx.AnulCurent = QStringLiteral("2024");
    ctx.IdLunaCurenta = 1;
    ctx.NumePrenumeUtilizator = QStringLiteral("Bench");
    CountedMessages mesaje;
    // The clock covers the re-closing call alone; copying, opening and closing the database stay
    // outside it.
    const auto start = std::chrono::steady_clock::now();
    ledger::ReinchideLuna(db, wTrans, rTrans, ctx, mesaje, ledger::SectiuniReinchidere{});
    const auto end = std::chrono::steady_clock::now();
    db.close();
    errors += mesaje.errors;
    return end - start;
}

void MonthReclose(benchmark::State& state)
{
    // Both companies are built before the loop, so their long set-up is not part of the
    // iterations.
    Company& small = company(100000, 2500);
    Company& large = company(200000, 5000);
    std::chrono::duration<double> a{}, b{};
    int errors = 0;
    for (auto _ : state) {
        a += reclose(small, errors);
        b += reclose(large, errors);
    }
    state.counters["errors"] = errors;
    const double n = static_cast<double>(state.iterations());
    state.counters["lines100k_ms"] = a.count() * 1000 / n;
    state.counters["lines200k_ms"] = b.count() * 1000 / n;
    // Both sums cover the same number of runs, so they divide directly. Purely linear cost would
    // give 2.0.
    state.counters["ratio"] = b / a;
}

} // namespace

BENCHMARK(MonthReclose)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
