// The process the crash tests kill: runs one operation on the databases named
// on its command line and exits 0 when it completed, 3 when it refused (its
// messages on standard output), 1 on an error.

#include "admin/month_create.h"

#include "platform/db/query.h"
#include "platform/db/steps.h"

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

// The working context of a user on the company's last month.
shell::WorkingContext lastMonth(platform::db::Database& db)
{
    shell::WorkingContext ctx;
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 idluna, trim(simbol) as simbol, trim(anul) as anul, trim(luna) as luna "
                            "from idluna order by idluna desc"));
    q.open();
    if (!q.eof()) {
        ctx.IdLunaCurenta = q.field("IDLUNA").asInt();
        ctx.LunaCurenta = q.field("SIMBOL").asString();
        ctx.AnulCurent = q.field("ANUL").asString();
        ctx.LunaStr = q.field("LUNA").asString();
    }
    q.close();
    q.setSql(QStringLiteral("select first 1 idfirma from datefirma"));
    q.open();
    if (!q.eof())
        ctx.IdFirma = q.field("IDFIRMA").asInt();
    q.close();
    tr.commit();
    return ctx;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    try {
        if (a.size() == 3 && a[1] == u"month") {
            platform::db::Database db(a[2]);
            db.open();
            shell::WorkingContext ctx = lastMonth(db);
            PrintedMessages mesaje;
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
