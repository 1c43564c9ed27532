#pragma once
// A company database behind the shared connections, with the links of the
// mail, SMS, token and update windows and a scripted message answerer.

#include "admin/ui/network_commands.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/scripted_messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace network_test {

class CompanyLinks : public ::testing::Test {
protected:
    CompanyLinks()
    {
        tg.dgest.setPath(kt::copyDatabase(QStringLiteral("company"), dir, QStringLiteral("firma.fdb")));
        tg.dgest.open();
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    }

    // Runs one statement and commits it.
    void exec(const QString& sql)
    {
        kdb::Transaction tr(tg.dgest);
        kdb::Query q(tg.dgest, tr);
        q.setSql(sql, true);
        q.execute();
        q.close();
        tr.commit();
    }
    QString scalar(const QString& sql)
    {
        kdb::Transaction tr(tg.dgest);
        kdb::Query q(tg.dgest, tr);
        q.setSql(sql, true);
        q.execute();
        return q.eof() ? QString() : q.field(0).asString();
    }

    QTemporaryDir dir;
    shell::Tg tg;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
    admin::LegaturiRetea links{ctx, tg, mesaje, {}};
};

} // namespace network_test
