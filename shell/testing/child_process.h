#pragma once
// What a child process that a crash test runs needs: messages written on
// standard output (every question answered "Da") and the working context of
// a user on the company's first or last month.

#include "platform/db/query.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QTextStream>

namespace shell {

class PrintedMessages : public Mesaje {
public:
    void eroare(const QString& titlu, const QString& text) override
    {
        QTextStream(stdout) << titlu << ": " << text << Qt::endl;
    }
    bool confirma(const QString&, const QString&, int) override { return true; }
};

enum class LunaFirmei { Prima, Ultima };

inline WorkingContext contextPeLuna(platform::db::Database& db, LunaFirmei care)
{
    WorkingContext ctx;
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 idluna, trim(simbol) as simbol, trim(anul) as anul, trim(luna) as luna "
                            "from idluna order by idluna ")
             + (care == LunaFirmei::Ultima ? QStringLiteral("desc") : QString()));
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

} // namespace shell
