// The accounting setup's writes against the same statements replayed bare
// through Query in the same run: a range of 20,000 document numbers, and a new
// account saved to the master chart and to 36 months.

#include "admin/month_template.h"
#include "bench/bench_support.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "setup/account_save.h"
#include "setup/document_series.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Times two accounting writes, each once through the setup functions and once as plain SQL, so
// that the pair shows what the setup code adds. Each benchmark asks company() for a database under
// its own name, so the rows of one cannot slow down or clash with its counterpart. That database
// lives on across iterations, so a local counter gives each iteration a new series or account
// symbol. Opening the transactions and committing the writes happen inside the timed loop and
// count in the figures.
constexpr int kNumbers = 20000;
constexpr int kMonths = 36;

using Yes = bench::AnswersYes;

using bench::run;

// A company database of its own for each benchmark, with `months` months.
platform::db::Database& company(const char* name, int months)
{
    // The database is declared after its directory, so it is destroyed first and the files are no
    // longer in use when the directory is removed.
    struct Company {
        QTemporaryDir dir;
        std::unique_ptr<platform::db::Database> db;
    };
    // The name is the whole key: a second call with the same name returns the existing database
    // and ignores its months argument.
    static std::map<std::string, std::unique_ptr<Company>> all;
    auto& c = all[name];
    if (!c) {
        c = std::make_unique<Company>();
        const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        c->db = std::make_unique<platform::db::Database>(path);
        c->db->open();
        for (int m = 0; m < months; ++m) {
            // Months run on from January 2022: m = 0 gives month 1 of 2022, m = 12 gives month 1
            // of 2023, and m = 35 gives month 12 of 2024.
            const QString sufix = admin::sufixLuna(m % 12 + 1, 2022 + m / 12);
            platform::db::Transaction tr(*c->db);
            platform::db::Query q(tr);
            for (const auto& st : admin::monthStatements(sufix, QString(), false)) {
                q.setRawSql(st.sql);
                q.execute();
                q.close();
            }
            // The month's own statements are committed before its IDLUNA row is added, so a month
            // listed there has already been set up.
            tr.commit();
            // The suffix is split after its second character: the first two go to SIMBOL, the rest
            // to ANUL.
            run(*c->db, QStringLiteral("insert into IDLUNA (IDLUNA, SIMBOL, ANUL) values (%1, '%2', '%3')")
                            .arg(m + 1)
                            .arg(sufix.left(2), sufix.mid(2)));
        }
    }
    return *c->db;
}

// Saves one whole range per iteration through saveSeriesRange. No months are created, as the bare
// counterpart writes only to SERIIDOCUMENTENEW and SERIIGENERATENEW.
void BM_SeriesRangeGenerated(benchmark::State& state)
{
    platform::db::Database& db = company("series", 0);
    shell::WorkingContext ctx;
    ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    Yes mesaje;
    int n = 0;
    for (auto _ : state) {
        setup::SeriesRange r;
        // The counter starts at 0 on each call of this function, so the series are S1, S2 and so
        // on, each new within the run.
        r.seria = QStringLiteral("S%1").arg(++n);
        // Both ends are five characters wide, 00001 to 20000, and both belong to the range, which
        // makes exactly kNumbers documents.
        r.dela = QStringLiteral("00001");
        r.pinala = QString::number(kNumbers);
        r.tip = 0;
        r.plajaLaNivelDeFirma = true;
        platform::db::Transaction rTr(db), wTr(db);
        if (!setup::saveSeriesRange(db, rTr, wTr, mesaje, ctx, r).saved)
            state.SkipWithError(mesaje.last.toStdString().c_str());
        // The write transaction is committed here by the caller, so the cost of making 20,000
        // numbers permanent is part of the time.
        wTr.commit();
    }
}

// Writes one range row and then its 20,000 number rows in a single transaction, with both
// statements fed through the same Query.
void BM_SeriesRangeBareInserts(benchmark::State& state)
{
    platform::db::Database& db = company("series-bare", 0);
    int n = 0;
    for (auto _ : state) {
        ++n;
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, DELA, PINALA, NRDELA, NRPINALA, OPERATOR, DATAOP, "
                                "ORAOP, IDUSER, TIPDOCUMENT, IDINDEXDOC, RESPONSABIL, NRCURENT, DECLARATIA394, NRDELA394) "
                                "values (:ID, :SERIA, '00001', :PINALA, 1, :NR, 'Ion Pop', :D, :T, 0, 'Factura', 0, '', 1, 0, 1)"));
        q.set(QStringLiteral("ID"), n);
        q.set(QStringLiteral("SERIA"), QStringLiteral("S%1").arg(n));
        q.set(QStringLiteral("PINALA"), QString::number(kNumbers));
        q.set(QStringLiteral("NR"), kNumbers);
        q.set(QStringLiteral("D"), QDate::currentDate());
        q.set(QStringLiteral("T"), QTime::currentTime());
        q.execute();
        // The new text replaces the first statement, so the values it shares with that one, such
        // as the date and the time, are bound again. ID_SERIE takes the same n as the ID above and
        // ties the numbers to their range.
        q.setSql(QStringLiteral("insert into SERIIGENERATENEW (ID_SERIE, SERIE, NRSERIE, IDUSER, TIPDOCUMENT, IDINDEXDOC, "
                                "UTILIZATOR, OPERATOR, DATAOP, ORAOP) values (:S, :SERIE, :NRSERIE, 0, 'Factura', 0, '', "
                                "'Ion Pop', :D, :T)"));
        q.set(QStringLiteral("S"), n);
        q.set(QStringLiteral("SERIE"), QStringLiteral("S%1").arg(n));
        q.set(QStringLiteral("D"), QDate::currentDate());
        q.set(QStringLiteral("T"), QTime::currentTime());
        // Only NRSERIE changes from row to row; the other values stay bound from before the loop.
        // The padding gives 1 as 00001 and leaves 20000 as it is, the same width as DELA and
        // PINALA.
        for (int i = 1; i <= kNumbers; ++i) {
            q.set(QStringLiteral("NRSERIE"), QString::number(i).rightJustified(5, QLatin1Char('0')));
            q.execute();
        }
        q.close();
        tr.commit();
    }
}

// Saves one new account per iteration through saveAccount, in a database where the 36 months
// already exist, since the number of monthly charts decides how much a save has to write.
void BM_AccountSavedToEveryMonth(benchmark::State& state)
{
    platform::db::Database& db = company("account", kMonths);
    shell::WorkingContext ctx;
    ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    Yes mesaje;
    int n = 0;
    for (auto _ : state) {
        setup::AccountFields f;
        f.sintetic = true;
        // A 6 followed by the counter padded to five digits: 600001 on the first iteration, 600050
        // on the fiftieth. A repeated symbol would no longer be a new account.
        f.analitic = QStringLiteral("6%1").arg(++n, 5, 10, QLatin1Char('0'));
        f.denumire = QStringLiteral("Cheltuieli");
        f.functiune = 0;
        platform::db::Transaction rTr(db), wTr(db);
        if (!setup::saveAccount(db, rTr, wTr, mesaje, ctx, f).saved)
            state.SkipWithError(mesaje.last.toStdString().c_str());
        wTr.commit();
    }
}

// The statements the save runs, replayed: the symbol looked for in every chart,
// the months locked and read, the id, the rows, the currency, the audit row.
void BM_AccountBareStatements(benchmark::State& state)
{
    platform::db::Database& db = company("account-bare", kMonths);
    // The master chart and 36 monthly ones make 37 tables, used both for the lookups and for the
    // inserts. The month arithmetic must stay the same as in company(), or the names would point
    // to tables that were not created.
    QStringList tables{QStringLiteral("NCONT")};
    for (int m = 0; m < kMonths; ++m)
        tables << QStringLiteral("NCONT") + admin::sufixLuna(m % 12 + 1, 2022 + m / 12);
    int n = 0;
    for (auto _ : state) {
        ++n;
        const QString simbol = QStringLiteral("6%1").arg(n, 5, 10, QLatin1Char('0'));
        platform::db::Transaction rTr(db), wTr(db);
        {
            platform::db::Query q(rTr);
            for (const QString& t : tables) {
                // A table name cannot be a bound parameter, so the text is set again for each
                // chart. The symbol is new, so the lookups find nothing and no row is read.
                q.setSql(QStringLiteral("select first 1 IDCONT from %1 where DENCONT = :DENCONT").arg(t));
                q.set(QStringLiteral("DENCONT"), simbol);
                q.open();
            }
            q.setSql(QStringLiteral("select SIMBOL, ANUL from IDLUNA order by IDLUNA"));
            // The empty body is deliberate: stepping to the end fetches every month, so the cost
            // of reading them is counted.
            for (q.open(); !q.eof(); q.next()) {
            }
        }
        rTr.commit();
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("select IDLUNA from IDLUNA with lock"));
        // Firebird locks a row as it is fetched, so the loop has to reach the end before all the
        // months are held.
        for (q.open(); !q.eof(); q.next()) {
        }
        // The months are read once more, now in the write transaction and with their rows locked.
        q.setSql(QStringLiteral("select SIMBOL, ANUL from IDLUNA order by IDLUNA"));
        for (q.open(); !q.eof(); q.next()) {
        }
        // RDB$DATABASE holds a single row, so the generator advances by one. The id it returns is
        // shared by the account's rows in all 37 charts.
        q.setSql(QStringLiteral("select gen_id(idcont, 1) from RDB$DATABASE"));
        q.open();
        const int id = q.field(0).asInt();
        for (const QString& t : tables) {
            q.setSql(QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, "
                                    "FELCONT, NIVEL, ALTTIP, SOLDID, SOLDIC, RULAJPD, RULAJPC, CONTINCHIDSOLD, RELATIECONT, "
                                    "SINTETIC, OPERATOR, DATAOP, ORAOP, CODSAFT, ISSAFT) values (:ID, :DEN, 'Cheltuieli', "
                                    "'Activ', 6, 60, 0, 0, 'F', 0, '', 0, 0, 0, 0, 0, 0, null, 'Ion Pop', :D, :T, :DEN, 1)")
                         .arg(t));
            q.set(QStringLiteral("ID"), id);
            q.set(QStringLiteral("DEN"), simbol);
            q.set(QStringLiteral("D"), QDate::currentDate());
            q.set(QStringLiteral("T"), QTime::currentTime());
            q.execute();
        }
        // Matches on IDCONT alone: a new id inserts a row, while an id already present would have
        // its currency updated.
        q.setSql(QStringLiteral("update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (:ID, 'RON') matching (IDCONT)"));
        q.set(QStringLiteral("ID"), id);
        q.execute();
        q.close();
        // commitRetaining makes the account rows permanent but keeps the transaction going; the
        // commit after it ends it. The audit row therefore has a commit of its own.
        wTr.commitRetaining();
        wTr.commit();   // the audit row restarts the transaction
        q.setSql(QStringLiteral("insert into LOGINREGISTRARI (UTILIZATOR, STATIADELUCRU, MODUL, REFERIRE, DESCRIERE, OPERATIE, "
                                "DATAOP, ORAOP) values ('Ion Pop', '', 'Planul de conturi', :DEN, 'Cheltuieli Cont parinte ', "
                                "'Adaugare', :D, :T)"));
        q.set(QStringLiteral("DEN"), simbol);
        q.set(QStringLiteral("D"), QDate::currentDate());
        q.set(QStringLiteral("T"), QTime::currentTime());
        q.execute();
        q.close();
        wTr.commitRetaining();
        wTr.commit();
    }
}

} // namespace

// Fixed iteration counts let both sides of a pair grow their tables equally: 5 ranges make 100,000
// number rows, and 50 accounts make 1,850 chart rows.
BENCHMARK(BM_SeriesRangeGenerated)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeriesRangeBareInserts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AccountSavedToEveryMonth)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AccountBareStatements)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
