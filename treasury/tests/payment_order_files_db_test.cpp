// Files attached to a payment order in a real documents database.

#include "platform/testing/test_databases.h"
#include "treasury/payment_order_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// "extras.pdf" in `dir` holding `continut`.
QString fisier(const QTemporaryDir& dir, const char* continut)
{
    const QString cale = dir.filePath(QStringLiteral("extras.pdf"));
    QFile f(cale);
    if (f.open(QIODevice::WriteOnly))
        f.write(continut);
    return cale;
}

TEST(PaymentOrderFilesDb, AFileIsStoredListedAndReadBackForItsOrderOnly)
{
    platform::testing::TestDb t(QStringLiteral("documents"));
    QTemporaryDir dir;
    const QString cale = fisier(dir, "%PDF-1.4 extras");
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

// The files of the orders chosen are written into one folder per order: the
// plannings' files with the order's own, a stored name reduced to a plain
// name, and a name that cannot be written replaced by the order's id, "_ID_",
// the file's count and its extension.
TEST(PaymentOrderFilesDb, TheSelectedOrdersFilesAreSavedIntoAFolderEach)
{
    platform::testing::TestDb t(QStringLiteral("documents"));
    QTemporaryDir dir;
    const QString cale = fisier(dir, "extras");
    platform::db::Transaction tr(t.db);
    ataseazaFisierOP(t.db, tr, 42, cale, QStringLiteral("Ion Pop"));
    ataseazaFisierOP(t.db, tr, 43, cale, QStringLiteral("Ion Pop"));
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into POZAPROVIZPLATAFISIER (IDDOC, NUMEFISIER, EXTENSIE, DOCUMENT, OPERATOR) "
                            "values (42, '..\\..\\plan.txt', '.txt', :DOCUMENT, 'Ana')"));
    q.setBlob("DOCUMENT", QByteArray("plan"));
    q.execute();
    tr.commit();

    interogFisiere(q, 42);
    QStringList listate;
    for (; !q.eof(); q.next())
        listate << q.field("SURSA").asString().trimmed() + u':' + q.field("NUMEFISIER").asString().trimmed();
    q.close();
    EXPECT_EQ(listate, QStringList({QStringLiteral("LEG_TREZ:extras.pdf"), QStringLiteral("POZAPROVIZPLATAFISIER:..\\..\\plan.txt")}));

    QTemporaryDir tinta;
    // order 43's stored name is taken by a folder: its file goes under the replacement name
    ASSERT_TRUE(QDir(tinta.path()).mkpath(QStringLiteral("OP_43/extras.pdf")));
    salveazaFisiereleOrdinelor(t.db, tr, {42, 43}, tinta.path());
    const auto citeste = [&](const QString& relativ) {
        QFile f(QDir(tinta.path()).filePath(relativ));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(lipsa)");
    };
    EXPECT_EQ(citeste(QStringLiteral("OP_42/extras.pdf")), QByteArray("extras"));
    EXPECT_EQ(citeste(QStringLiteral("OP_42/plan.txt")), QByteArray("plan"));
    EXPECT_EQ(citeste(QStringLiteral("OP_43/43_ID_1.pdf")), QByteArray("extras"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plan.txt"))));
}

} // namespace
} // namespace treasury::test
