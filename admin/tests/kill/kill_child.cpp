// The process the crash tests kill: runs one operation on the databases named
// on its command line and exits 0 when it completed, 3 when it refused (its
// messages on standard output), 1 on an error.

#include "admin/month_create.h"

#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "shell/testing/child_process.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    try {
        if (a.size() == 3 && a[1] == u"month") {
            platform::db::Database db(a[2]);
            db.open();
            shell::WorkingContext ctx = shell::contextPeLuna(db, shell::LunaFirmei::Ultima);
            shell::PrintedMessages mesaje;
            admin::CreareLunaNoua op(db, ctx, mesaje);
            return op.executa() ? 0 : 3;
        }
        if (a.size() == 4 && a[1] == u"steps") {
            platform::db::Database db(a[3]);
            platform::db::applySteps(db, a[2]);
            db.close();
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stdout, "Eroare: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "utilizare: admin_kill_child month <baza> | steps <scope> <baza>\n");
    return 2;
}
