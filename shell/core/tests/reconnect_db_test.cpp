#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/data_module.h"
#include "shell/core/main_window_setup.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace shell;

TEST(ReconnectDb, ReopensEachDatabaseAndReportsOnlyTheOnesThatFail)
{
    QTemporaryDir dir;
    WorkingContext ctx;
    ctx.CaleBazaUseri = platform::testing::copyDatabase(QStringLiteral("users"), dir);
    ctx.CaleBazaFirma = platform::testing::copyDatabase(QStringLiteral("company"), dir);
    ctx.CaleBazaDocumente = platform::testing::copyDatabase(QStringLiteral("documents"), dir);
    Tg tg;
    tg.useri.setPath(ctx.CaleBazaUseri);
    tg.dgest.setPath(ctx.CaleBazaFirma);
    tg.dbDoc.setPath(ctx.CaleBazaDocumente);
    tg.useri.open();
    tg.dgest.open();
    tg.dbDoc.open();
    tg.rTrans.start();

    EXPECT_TRUE(ReconecteazaBazele(tg, ctx).isEmpty());
    EXPECT_TRUE(tg.useri.isOpen() && tg.dgest.isOpen() && tg.dbDoc.isOpen());
    // the shared transactions survive and work on the new attachments
    platform::db::Query q(tg.rTrans);
    q.setSql(QStringLiteral("select count(*) from IDLUNA"));
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 0);

    // an unreachable company database fails alone; the others still reconnect
    ctx.CaleBazaFirma = QDir(dir.path()).filePath(QStringLiteral("lipsa.fdb"));
    EXPECT_EQ(ReconecteazaBazele(tg, ctx), QStringList{QStringLiteral("Conexiune esuata la serverul firmei")});
    EXPECT_TRUE(tg.useri.isOpen());
    EXPECT_TRUE(tg.dbDoc.isOpen());
    EXPECT_FALSE(tg.dgest.isOpen());

    // no company path: the company database is left as it is
    ctx.CaleBazaFirma.clear();
    EXPECT_TRUE(ReconecteazaBazele(tg, ctx).isEmpty());
}
