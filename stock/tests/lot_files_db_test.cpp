// Files attached to lots (documents database) and events typed for lots.

#include "stock/lot_files.h"
#include "stock/tests/stock_fixture.h"

#include <QFile>

namespace stock::test {

// Runs the lot file and lot event functions against test databases and checks the rows they leave.
// SetUp adds a copy of the documents database to the base fixture and creates lots 1 to 3 for the
// tests to work on. Stored files are read back from the documents database and the lots' file
// marks from the main one, so attaching needs a transaction on both, and both are committed before
// the counts are read.
class LotFilesDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        ts.tg.dbDoc.setPath(platform::testing::copyDatabase(QStringLiteral("documents"), dir));
        ts.tg.dbDoc.open();
        for (int id : {1, 2, 3})
            lot(id, QStringLiteral("SURUB"), 10);
    }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        // f is closed and flushed when it goes out of scope, so the bytes are on disk by the time
        // a caller opens the path.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QString docScalar(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dbDoc);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        return q.field(0).asString();
    }
};

TEST_F(LotFilesDb, TwoFilesForThreeLots)
{
    const QList<LotFileLine> lines = {{file(QStringLiteral("cert.pdf"), "%PDF-1")}, {file(QStringLiteral("nota"), "abc")}};
    ASSERT_EQ(lineWithoutFile(lines), std::nullopt);
    platform::db::Transaction docTr(ts.tg.dbDoc), tr(ts.tg.dgest);
    attachLotFiles(docTr, tr, lines, {1, 2, 3}, QStringLiteral("Ion Pop"));
    docTr.commit();
    tr.commit();
    EXPECT_EQ(docScalar(QStringLiteral("select count(*) from LEGSTOCURI")), QStringLiteral("2"));
    // Two files linked to three lots give 2 x 3 = 6 link rows, while LEGSTOCURI holds one row per
    // file.
    EXPECT_EQ(docScalar(QStringLiteral("select count(*) from LEGSTOCURIP")), QStringLiteral("6"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INART where ISFISIER = 'X'")), QStringLiteral("3"));
    platform::db::Query q(docTr);
    prepareLotFiles(q, 2);
    QStringList names;
    for (q.execute(); !q.eof(); q.next())
        names << q.field("NUMEFISIER").asString() + u'|' + q.field("EXTENSIE").asString();
    // a file without an extension keeps an empty one
    EXPECT_EQ(names, (QStringList{QStringLiteral("cert.pdf|.pdf"), QStringLiteral("nota|")}));
    EXPECT_EQ(lotFileBytes(docTr, docScalar(QStringLiteral("select min(ID) from LEGSTOCURI")).toInt()), QByteArray("%PDF-1"));
}

TEST_F(LotFilesDb, AnUnreadableFileStoresNothing)
{
    platform::db::Transaction docTr(ts.tg.dbDoc), tr(ts.tg.dgest);
    EXPECT_ANY_THROW(attachLotFiles(docTr, tr, {{dir.filePath(QStringLiteral("lipsa.pdf"))}}, {1}, QString()));
    EXPECT_EQ(lineWithoutFile({{file(QStringLiteral("a.txt"), "x")}, {QString()}}), 2);
}

TEST_F(LotFilesDb, EventsForEveryLot)
{
    const QList<LotEventLine> lines = {{QStringLiteral("Ambalaj deteriorat"), QStringLiteral("Ana Ionescu")},
                                       {QStringLiteral("Verificare CTC"), QString()}};
    EXPECT_EQ(lineWithoutMotivation({lines[0], {QStringLiteral("  "), QString()}}), 2);
    platform::db::Transaction tr(ts.tg.dgest);
    addLotEvents(tr, {1, 2, 3}, lines, QStringLiteral("Ion Pop"));
    tr.commit();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INARTMOTIV")), QStringLiteral("6"));
    // The second line names no responsible person; its empty text is stored as null, which gives
    // one such row for each of the 3 lots.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INARTMOTIV where RESPONSABIL is null")), QStringLiteral("3"));
    platform::db::Query q(tr);
    prepareLotEvents(q, 3);
    q.execute();
    EXPECT_EQ(q.field("MOTIVATIE").asString(), QStringLiteral("Ambalaj deteriorat"));
    EXPECT_EQ(q.field("OPERATOR").asString(), QStringLiteral("Ion Pop"));
}

} // namespace stock::test
