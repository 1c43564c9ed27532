// The cash register's rebuild (no window) for an account with 100,000 journal
// lines in the month:
//   rebuild / its bare statements replayed in the same company        goal <= 1.5
//   rebuild with 1,000,000 lines of other accounts / without them     goal <= 1.2
#include "admin/month_template.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "shell/testing/scripted_messages.h"
#include "treasury/cash_register.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "bench/median_collector.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLines = 100000;         // of the register account (30), over the month's 30 days
constexpr int kOtherLines = 1000000;   // between accounts 40 and 50

// Member order matters on destruction: db goes first and closes the file, and only then does dir
// delete its folder.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    int idLuna = 0;
};

// Runs one statement in the caller's transaction and leaves the commit to the caller, so several
// statements can share one. The text goes in raw because the execute block below contains :i,
// which is a variable of the block and not a parameter to bind.
void run(platform::db::Transaction& tr, const QString& sql)
{
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
}

// Builds a full company in its own temporary folder. The register account's lines are the same for
// any otherLines, so two companies differ only in how many unrelated lines share the month's
// journal.
std::unique_ptr<Company> company(int otherLines)
{
    auto c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    {
        // The month's tables are created and committed in a transaction of their own, since
        // Firebird lets rows into a new table only after the commit that creates it.
        platform::db::Transaction tr(*c->db);
        for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), false))
            run(tr, st.sql);
        tr.commit();
    }
    platform::db::Transaction tr(*c->db);
    run(tr, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (1, 'Noiembrie', '11', '2024')"));
    // Each account goes under the same id into both the general chart and the month's chart.
    for (const char* chart : {"NCONT", "NCONT112024"})
        for (const auto& [id, simbol] : {std::pair{30, "5311"}, {40, "628"}, {50, "401"}})
            run(tr, QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                                   "values (%2, '%3', 'Cont %3', 'Activ', 5, 53, 0, 0, 1)")
                         .arg(QLatin1String(chart)).arg(id).arg(QLatin1String(simbol)));
    // One block on the server spares a round trip per line. Even i debits account 30 and odd i
    // credits it, 10 each time, so the 100,000 lines split into 50,000 each way and net to zero.
    // The second loop carries on from the same i, which keeps the ids unique, and does nothing
    // when otherLines is 0.
    run(tr, QStringLiteral(
                "execute block as declare i integer = 0; begin "
                "  while (i < %1) do begin "
                "    insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, VALOARE, "
                "      IDPARTD, IDPARTC, ISDELL, OBSERVATII, ID) values (:i, 1, 1, 'D' || mod(:i, 997), 'NC', "
                "      dateadd(mod(:i, 30) day to date '2024-11-01'), iif(mod(:i, 2) = 0, 30, 40), iif(mod(:i, 2) = 0, 40, 30), "
                "      10, 0, 0, 'F', 'linia ' || :i, :i); "
                "    i = i + 1; "
                "  end "
                "  while (i < %1 + %2) do begin "
                "    insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, VALOARE, "
                "      IDPARTD, IDPARTC, ISDELL, OBSERVATII, ID) values (:i, 1, 1, 'A', 'NC', "
                "      dateadd(mod(:i, 30) day to date '2024-11-01'), 40, 50, 1, 0, 0, 'F', 'alta', :i); "
                "    i = i + 1; "
                "  end "
                "end")
                .arg(kLines)
                .arg(otherLines));
    tr.commit();
    c->idLuna = 1;
    return c;
}

// Built on the first call and kept until the process ends; main makes that call before any timing.
Company& fara()
{
    static std::unique_ptr<Company> c = company(0);
    return *c;
}

Company& cu()
{
    static std::unique_ptr<Company> c = company(kOtherLines);
    return *c;
}

// One full rebuild through the treasury code, opening its own transactions as bare() does, so that
// both timings include them. An empty result counts as 0.
double rebuild(Company& c)
{
    platform::db::Transaction w(*c.db), r(*c.db);
    shell::ScriptedMessages mesaje;
    treasury::CerereRegistru cerere;
    cerere.idCont = 30;
    cerere.cheie = QStringLiteral("bench");
    cerere.lunaCurenta = QStringLiteral("11");
    cerere.anulCurent = QStringLiteral("2024");
    cerere.idLunaCurenta = c.idLuna;
    const auto rez = treasury::RegistruCasa({*c.db, w, r, mesaje}, cerere);
    return rez ? rez->sold : 0;
}

// The rebuild's statements as they reach the database, with nothing around them.
double bare(Company& c)
{
    platform::db::Transaction w(*c.db), r(*c.db);
    // Clears the rows of the previous repetition; without this each run would add another copy
    // under the same key.
    run(w, QStringLiteral("delete from REGCASA where IDDOCGEN='bench'"));
    w.commit();
    // One pass per side of the journal: lines crediting account 30 go to PLATI, lines debiting it
    // go to INCASARI. The other account and its partner are taken from the opposite side.
    for (const auto& [cont, coresp, part, sume] : {std::tuple{"IDCONTC", "IDCONTD", "IDPARTD", "j.VALOARE, 0"},
                                                  std::tuple{"IDCONTD", "IDCONTC", "IDPARTC", "0, j.VALOARE"}}) {
        run(w, QStringLiteral("insert into REGCASA (IDJURNCONT,POZITIA,NRDOC,TIPDOC,DATA,IDCONT,PLATI,INCASARI,OBSERVATII,"
                              "DENCONT,DENPART,NRNOTA,IDDOCGEN,REFERINTA,IDDOC,TIPDOCSIR) select j.IDJURNCONT,j.POZITIA,"
                              "j.NRDOC,j.TIPDOC,j.DATA,j.IDCONTD,%1,j.OBSERVATII,n.DENCONT,p.DENUMIRE,t.NRNOTA,'bench',"
                              "j.REFERINTA,j.IDDOC,j.TIPDOCSIR from JURNCONT112024 j join NCONT n on n.IDCONT=j.%2 "
                              "join PARTENERI p on p.IDPARTENER=j.%3 join NOMNOTE t on t.IDNOTA=j.IDNOTA where j.%4=30")
                   .arg(QLatin1String(sume), QLatin1String(coresp), QLatin1String(part), QLatin1String(cont)));
    }
    // r sees only what w has committed, so the inserts must be committed before the days are read.
    w.commit();
    double sold = 0;
    platform::db::Query zile(r), randuri(r), u(w);
    zile.setSql(QStringLiteral("select distinct data from regcasa where iddocGen='bench' order by data"));
    randuri.setSql(QStringLiteral("select * from regcasa where iddocGen='bench' and data=:d order by nrdoc,incasari"));
    u.setSql(QStringLiteral("update regcasa set SOLDP=:s where DATA=:d and iddocGen='bench'"));
    QList<QDate> d;
    // The days are read to the end first, so no cursor over REGCASA is open while the loop below
    // updates it.
    for (zile.execute(); !zile.eof(); zile.next())
        d << zile["DATA"].asDate();
    // SOLDP receives the balance before the day's own rows. For example, day 1 starts at 0 and
    // takes 3,334 receipts of 10, so day 2 is stamped 33,340; its 3,334 payments bring day 3 back
    // to 0.
    for (const QDate& zi : d) {
        u.set("s", sold);
        u.set("d", zi);
        u.execute();
        w.commit();
        randuri.set("d", zi);
        for (randuri.execute(); !randuri.eof(); randuri.next()) {
            sold += randuri["INCASARI"].asDouble() - randuri["PLATI"].asDouble();
            // The texts are read and discarded so that fetching and converting them stays in the
            // measured time.
            benchmark::DoNotOptimize(randuri["NRDOC"].asString());
            benchmark::DoNotOptimize(randuri["OBSERVATII"].asString());
        }
        randuri.close();
    }
    r.commit();
    return sold;
}

void RebuildAlone(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rebuild(fara()));
}
void BareStatements(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bare(fara()));
}
void RebuildAmongOthers(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rebuild(cu()));
}

// Each repetition is a single run and only the aggregates of the five are reported. The function
// names are also the keys main uses to look up the times.
BENCHMARK(BareStatements)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RebuildAlone)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RebuildAmongOthers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Both companies are built here, otherwise the first repetition to use one would be charged
    // for creating it.
    fara();
    cu();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Gives 0 when the second benchmark has no time, for instance because a filter left it out.
    const auto ratio = [&collector](const char* a, const char* b) {
        const double x = collector.times[a], y = collector.times[b];
        return y > 0 ? x / y : 0.0;
    };
    printf("\ncash register rebuild / its bare statements: %.2f (goal <= 1.5)\n", ratio("RebuildAlone", "BareStatements"));
    printf("cash register rebuild with 1,000,000 other lines / without: %.2f (goal <= 1.2)\n",
           ratio("RebuildAmongOthers", "RebuildAlone"));
    return 0;
}
