// Files attached to a payment order in a real documents database.

#include "platform/testing/test_databases.h"
#include "treasury/payment_order_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

TEST(PaymentOrderFilesDb, AFileIsStoredListedAndReadBackForItsOrderOnly)
{
    platform::testing::TestDb t(QStringLiteral("documents"));
    QTemporaryDir dir;
    const QString cale = dir.filePath(QStringLiteral("extras.pdf"));
    {
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 extras");
    }
    platform::db::Transaction tr(t.db);
    const qint64 id = ataseazaFisierOP(t.db, tr, 42, cale, QStringLiteral("Ion Pop"));
    ataseazaFisierOP(t.db, tr, 43, cale, QStringLiteral("Ion Pop"));
    tr.commit();

    platform::db::Query q(tr);
    interogFisiere(q, 42);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("NUMEFISIER").asString(), "extras.pdf");
    EXPECT_EQ(q.field("EXTENSIE").asString(), ".pdf");
    EXPECT_EQ(q.field("OPERATOR").asString(), "Ion Pop");
    q.next();
    EXPECT_TRUE(q.eof());
    q.close();
    EXPECT_EQ(fisiereOP().content(t.db, tr, id), QByteArray("%PDF-1.4 extras"));
}

} // namespace
} // namespace treasury::test
