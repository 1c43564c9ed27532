// Files attached to records in a real documents database: stored, listed, read
// back, written out for opening under their base name only, and deleted.
#include "platform/db/db_error.h"
#include "platform/files/attachments.h"
#include "platform/testing/test_databases.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::files;

namespace {

// The local QFile flushes and closes when it goes out of scope, so the bytes are on disk by the
// time the caller has the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString p = dir.filePath(name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Two files go to owner 7 and one to owner 8, so the listing also proves that it is filtered by
// owner.
TEST(AttachmentsDb, StoredReadBackOpenedAndDeleted)
{
    platform::testing::TestDb t(QStringLiteral("documents"));
    t.exec(QStringLiteral("create table FISIERE_PROBA (ID bigint not null primary key, IDPARTENER integer, "
                          "NUMEFISIER varchar(255), EXTENSIE varchar(20), DOCUMENT blob, OBS varchar(500), "
                          "OPERATOR varchar(100), DATAOP date)"));
    const Attachments files({QStringLiteral("FISIERE_PROBA"), QStringLiteral("IDPARTENER"),
                             QStringLiteral("GEN_DOCUMENTE_ID")});
    QTemporaryDir dir;
    QByteArray binary(70000, '\0');
    // 31 is odd, so i * 31 cut to one byte runs through all 256 values (0, 31, 62, and 279 cut to
    // 23). A text conversion or a stop at a zero byte would show in the comparison. 70000 bytes is
    // also more than a 16-bit length can hold.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 31);
    const QString contract = writeFile(dir, QStringLiteral("contract semnat.pdf"), binary);
    // Without a dot in the name the stored extension must be empty, which the listing checks
    // below.
    const QString note = writeFile(dir, QStringLiteral("note"), "text");

    const qint64 a = files.add(t.db, t.tr, 7, contract,
                               {{QStringLiteral("OBS"), QStringLiteral("contract")},
                                {QStringLiteral("DATAOP"), QDate(2024, 3, 5)}});
    const qint64 b = files.add(t.db, t.tr, 7, note);
    files.add(t.db, t.tr, 8, note);
    // The same t.tr serves the reads and the delete below, so it has to stay usable after a
    // commit.
    t.tr.commit();

    const QVector<Attachment> listed = files.list(t.db, t.tr, 7);
    // An assertion that stops the test, because the lines below index both elements.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].id, a);
    EXPECT_EQ(listed[0].name, QStringLiteral("contract semnat.pdf"));
    EXPECT_EQ(listed[0].extension, QStringLiteral(".pdf"));
    EXPECT_EQ(listed[1].extension, QString());
    EXPECT_EQ(t.scalar(QStringLiteral("select OBS from FISIERE_PROBA where ID = %1").arg(a)), QStringLiteral("contract"));
    EXPECT_EQ(files.content(t.db, t.tr, a), binary);

    // opened twice: two folders of their own, the file under its stored name
    const QString first = files.writeForOpening(t.db, t.tr, a);
    const QString second = files.writeForOpening(t.db, t.tr, a);
    EXPECT_NE(QFileInfo(first).path(), QFileInfo(second).path());
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("contract semnat.pdf"));
    EXPECT_EQ(readFile(first), binary);
    // The whole parent folder goes, which is right only for a folder made for that one file.
    QDir(QFileInfo(first).path()).removeRecursively();
    QDir(QFileInfo(second).path()).removeRecursively();

    const QString out = dir.filePath(QStringLiteral("copie.pdf"));
    files.saveAs(t.db, t.tr, a, out);
    EXPECT_EQ(readFile(out), binary);
    // The folder "nu" was never created, so the target cannot be opened and the failure has to
    // surface as an AttachmentError.
    EXPECT_THROW(files.saveAs(t.db, t.tr, a, dir.filePath(QStringLiteral("nu/exista.pdf"))), AttachmentError);

    files.remove(t.db, t.tr, b);
    t.tr.commit();
    EXPECT_EQ(files.list(t.db, t.tr, 7).size(), 1);
    // A deleted id must throw; an empty result would look the same as an empty file.
    EXPECT_THROW(files.content(t.db, t.tr, b), AttachmentError);
    EXPECT_THROW(files.add(t.db, t.tr, 7, dir.filePath(QStringLiteral("lipsa.doc"))), AttachmentError);
    // Ends the work done on t.tr since the last commit, none of which is meant to stay.
    t.tr.rollback();
}

// Table and column names are checked in the constructor, before a database comes into play: a
// semicolon in the table name or a space in the optional kind column is refused with DbError.
TEST(AttachmentsDb, NamesAreCheckedAndStoredNamesStayInTheirFolder)
{
    EXPECT_THROW(Attachments({QStringLiteral("FISIERE; drop table X"), QStringLiteral("IDPARTENER")}), platform::db::DbError);
    AttachmentTable t{QStringLiteral("FISIEREARTICOLE"), QStringLiteral("IDPROD")};
    t.kind = QStringLiteral("TIP FISIER");
    EXPECT_THROW(Attachments{t}, platform::db::DbError);

    // Both slash kinds count as separators whatever the platform, and only the part after the last
    // one is kept. Where that part is empty, as after "dir/", or is "..", the name becomes
    // "fisier", so a stored name cannot lead out of the folder it is written to.
    const std::pair<const char*, const char*> names[] = {
        {"oferta.pdf", "oferta.pdf"}, {"..\\..\\Windows\\win.ini", "win.ini"}, {"../../etc/passwd", "passwd"},
        {"C:\\Docs\\plan.dwg", "plan.dwg"}, {"..", "fisier"}, {"", "fisier"}, {"dir/", "fisier"},
    };
    for (const auto& [stored, base] : names)
        EXPECT_EQ(baseFileName(QString::fromLatin1(stored)), QString::fromLatin1(base)) << stored;
}
