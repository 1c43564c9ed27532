// The process the re-closing crash test kills: re-closes the company's first
// month with every section and exits 0 when the run went through, 3 when it
// was refused or stopped (its messages on standard output), 1 on an error.

#include "ledger/month_reclose_run.h"

#include "platform/db/query.h"
#include "shell/testing/child_process.h"

#include <QCoreApplication>
#include <cstdio>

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
        shell::WorkingContext ctx = shell::contextPeLuna(db, shell::LunaFirmei::Prima);
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        platform::db::Transaction wTrans(db), rTrans(db);
        shell::PrintedMessages mesaje;
        ledger::SectiuniReinchidere s;
        s.mijloaceFixe = s.salarizare = true;
        const auto r = ledger::ReinchideLuna(db, wTrans, rTrans, ctx, mesaje, s);
        return r.stare == ledger::StareReinchidere::Terminata ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stdout, "Eroare: %s\n", e.what());
        return 1;
    }
}
