// The process the re-closing crash test kills: re-closes the company's first
// month with every section and exits 0 when the run went through, 3 when it
// was refused or stopped (its messages on standard output), 1 on an error.

#include "ledger/month_reclose_run.h"

#include "platform/db/query.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

class PrintedMessages : public shell::Mesaje {
public:
    void eroare(const QString& titlu, const QString& text) override
    {
        QTextStream(stdout) << titlu << ": " << text << Qt::endl;
    }
    bool confirma(const QString&, const QString&, int) override { return true; }
};

shell::WorkingContext firstMonth(platform::db::Database& db)
{
    shell::WorkingContext ctx;
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 idluna, trim(simbol) as simbol, trim(anul) as anul, trim(luna) as luna "
                            "from idluna order by idluna"));
    q.open();
    if (!q.eof()) {
        ctx.IdLunaCurenta = q.field("IDLUNA").asInt();
        ctx.LunaCurenta = q.field("SIMBOL").asString();
        ctx.AnulCurent = q.field("ANUL").asString();
        ctx.LunaStr = q.field("LUNA").asString();
    }
    q.close();
    tr.commit();
    ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    return ctx;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3 || a[1] != u"reclose") {
        std::fprintf(stderr, "utilizare: ledger_kill_child reclose <baza>\n");
        return 2;
    }
    try {
        platform::db::Database db(a[2]);
        db.open();
        const shell::WorkingContext ctx = firstMonth(db);
        platform::db::Transaction wTrans(db), rTrans(db);
        PrintedMessages mesaje;
        ledger::SectiuniReinchidere s;
        s.mijloaceFixe = s.salarizare = true;
        const auto r = ledger::ReinchideLuna(db, wTrans, rTrans, ctx, mesaje, s);
        return r.stare == ledger::StareReinchidere::Terminata ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stdout, "Eroare: %s\n", e.what());
        return 1;
    }
}
