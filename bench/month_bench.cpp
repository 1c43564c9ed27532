// A new month (the new-month operation, lock and checks included) against
// isql running the same statements on the same database, each on a fresh
// copy of a company with one month. Goal: the operation within 1.05x isql.

#include "admin/month_create.h"
#include "admin/month_template.h"

#include "platform/db/query.h"
#include "platform/db/steps.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

// Times the creation of December 2024 in two ways, by the operation run in this process and by an
// isql process reading a script, both on a company that already holds November. One shared company
// is built on first use: its base database is filled and closed, then the script is written. Each
// pass copies the base over a work file with the timer paused and changes only that copy, so it
// starts from the same state as the pass before. The base must therefore stay closed and unchanged
// once it is built.
class NoMessages : public shell::Mesaje {
public:
    void eroare(const QString&, const QString&) override {}
    // Answers yes, so an operation that asks for confirmation goes on with nobody at the screen.
    bool confirma(const QString&, const QString&, int) override { return true; }
};

struct Company {
    Company()
    {
        base = dir.filePath(QStringLiteral("base.fdb"));
        work = dir.filePath(QStringLiteral("work.fdb"));
        platform::db::createFromSteps(base, QStringLiteral("company"));
        platform::db::Database db(base);
        db.open();
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        // The base month has no month before it, so the second argument is empty here; the script
        // passes 112024 there.
        for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), false)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        tr.commit();
        for (const char* s : {"insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) "
                              "values (gen_id(GIDLUNA, 1), 'Noiembrie', '11', '2024', 'T', 10000)",
                              "insert into DATEFIRMA (IDFIRMA, LUNACUR, ANULCUR, LUNASTR) values (7, '11', '2024', 'Noiembrie')"}) {
            q.setRawSql(QString::fromLatin1(s));
            q.execute();
            q.close();
        }
        tr.commit();
        // Closed before a copy is taken: QFile::copy reads the bytes on disk, and an open
        // connection could still hold pages it has not written.
        db.close();
        writeScript();
    }

    // What the operation runs, as an isql script: the objects, then the records.
    void writeScript()
    {
        script = dir.filePath(QStringLiteral("luna.sql"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        QTextStream out(&f);
        // With AUTODDL off, isql does not commit after each object it creates, only at the
        // explicit COMMIT lines. The terminator becomes ^ because the semicolons inside a trigger
        // or procedure body would otherwise cut it into pieces.
        out << "SET AUTODDL OFF;\nSET TERM ^ ;\n";
        for (const auto& st : admin::monthStatements(QStringLiteral("122024"), QStringLiteral("112024"), false))
            out << st.sql << "^\n";
        // This COMMIT has to come before the inserts into contributii122024 and ncont122024, since
        // Firebird takes rows into a new table only after its creation is committed. The
        // luni_in_creare row is committed with the objects and deleted with the records, so a run
        // broken off in between leaves it behind.
        out << "insert into luni_in_creare (sufix, idluna) values ('122024', 2)^\nCOMMIT^\n"
            << "update constfirm set valnumar=12,valstr1='2024',valstr='Decembrie' where denumire='ultima'^\n"
            << "insert into idluna(luna,simbol,anul,idluna,isprima,seria) values ('Decembrie','12','2024',2,null,20000)^\n"
            << "update datefirma set lunacur='12',anulcur='2024',lunastr='Decembrie' where idfirma=7^\n"
            << "insert into contributii122024 select * from contributii112024^\n"
            << "insert into ncont122024 select * from ncont112024^\n"
            << "update ncont122024 set RULAJPD=0,RULAJPC=0,RULAJCD=0,RULAJCC=0,TOTRULD=0,TOTRULC=0,"
               "TOTSUMED=0,TOTSUMEC=0,SOLDFD=0,SOLDFC=0^\n"
            << "delete from luni_in_creare where sufix='122024'^\nCOMMIT^\n";
    }

    void freshCopy()
    {
        // QFile::copy refuses to overwrite, so the last pass's file must go first.
        QFile::remove(work);
        QFile::copy(base, work);
    }

    QTemporaryDir dir;
    QString base, work, script;
};

Company& company()
{
    static Company c;
    return c;
}

void isqlScript(benchmark::State& state)
{
    Company& c = company();
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    for (auto _ : state) {
        state.PauseTiming();
        c.freshCopy();
        state.ResumeTiming();
        QProcess p;
        p.start(isql, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"), QStringLiteral("-bail"),
                       QStringLiteral("-i"), c.script, c.work});
        // The -1 lifts QProcess's default limit of 30 seconds. With -bail, isql stops at the first
        // failing statement and exits with a non-zero code, which the next check reads.
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            state.SkipWithError(p.readAllStandardError().constData());
    }
}

void newMonth(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        c.freshCopy();
        state.ResumeTiming();
        // Opening and closing the connection are timed, as isql's run also includes its own
        // connection.
        platform::db::Database db(c.work);
        db.open();
        shell::WorkingContext ctx;
        // These values repeat the November records inserted in the base, so the month that follows
        // is the script's 122024.
        ctx.IdFirma = 7;
        ctx.LunaCurenta = QStringLiteral("11");
        ctx.AnulCurent = QStringLiteral("2024");
        ctx.LunaStr = QStringLiteral("Noiembrie");
        ctx.IdLunaCurenta = 1;
        NoMessages mesaje;
        admin::CreareLunaNoua op(db, ctx, mesaje);
        if (!op.executa())
            state.SkipWithError("luna nu a fost creata");
        db.close();
    }
}

} // namespace

BENCHMARK(isqlScript)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(newMonth)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
