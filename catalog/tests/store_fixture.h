#pragma once
// A company with this area's windows and picker modes registered, the user
// holding every right unless a test takes some away, and a write transaction
// for the operations under test.

#include "catalog/ui/catalog_commands.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/test_services.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace catalog::test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts.tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), dir));
        ts.tg.dgest.open();
        ts.tg.useri.setPath(platform::testing::copyDatabase(QStringLiteral("users"), dir));
        ts.tg.useri.open();
        ts.ctx.IdUtilizator = 7;
        ts.ctx.NumeUtilizator = QStringLiteral("ion");
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.services.setRightsCheck([this](int op) { return !denied.contains(op); });
        catalog::registerWindows(ts.registry, ts.services);
        write.emplace(ts.tg.dgest);
    }

    void exec(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        q.close();
        tr.commit();
    }
    QString scalar(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // The first column of every row, as text.
    QStringList column(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << q.field(0).asString().trimmed();
        return out;
    }
    void partner(int id, const QString& name)
    {
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (%1, '%2')").arg(id).arg(name));
    }
    void warehouse(int id, const QString& name, int archived = 0)
    {
        partner(id, name);
        exec(QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (%1, '%2', %3)").arg(id).arg(name).arg(archived));
    }

    QTemporaryDir dir;
    shell::TestServices ts;
    QSet<int> denied;                      // operations the user lacks
    std::optional<platform::db::Transaction> write;   // the operations' write transaction
    platform::db::Transaction& wTr() { return *write; }
};

} // namespace catalog::test
