// The VAT-on-receipt register: archives downloaded from a fake server on
// 127.0.0.1, unpacked by base name, loaded one transaction per file.

#include "catalog/vat_receipt_import.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "platform/files/zip_extract.h"
#include "platform/files/tests/zip_fixture.h"
#include "platform/net/http.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/testing/test_databases.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace catalog::test {
namespace {

using platform::files::test::writeZip;

// Follows the register from a downloaded archive to database rows: a local server hands out a zip,
// its entries are unpacked into one folder, and the two text files are imported. Each test works
// on its own copy of the documents database in a temporary directory. The helpers write an input
// file and read back one value. The line parsers, the text decoding and the archive name are
// checked separately without a database.
class VatReceiptDb : public ::testing::Test {
protected:
    VatReceiptDb()
    {
        path = dir.filePath(QStringLiteral("doc.fdb"));
        QFile::copy(platform::testing::templateDatabase(QStringLiteral("documents")), path);
        // QFile::copy carries the permissions over, so a read-only template would give a copy that
        // cannot be written. This has to happen before the database is opened.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db.setPath(path);
        db.open();
    }
    QString file(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        // The file is closed, and its buffer written out, when f goes out of scope on return, so
        // the caller gets the path of a complete file.
        return f.fileName();
    }
    QString scalar(const QString& sql)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        // A query without rows reads as an empty string, which callers cannot tell from an empty
        // value.
        return q.eof() ? QString() : q.field(0).asString();
    }

    // Declared before the database so that it is destroyed after it; the directory is then removed
    // once the database object is gone.
    QTemporaryDir dir;
    QString path;
    platform::db::Database db;
};

TEST(VatReceiptLines, FieldsDatesAndErrors)
{
    // A full line has six separators. The start date is the third field, the end date the fourth,
    // here empty and so unset, and the processing date the sixth.
    const IstoricLine l = parseIstoricLine(QStringLiteral("17#14399840#20130101##20121220#20121221#D"));
    EXPECT_EQ(l.id, 17);
    EXPECT_EQ(l.inceput, QDate(2013, 1, 1));
    EXPECT_FALSE(l.sfarsit);
    EXPECT_EQ(l.prelucrare, QDate(2012, 12, 21));
    EXPECT_EQ(parseAgentLine(QStringLiteral(" 19 #ALFA SRL#x")).codFiscal, QStringLiteral(" 19 "));   // only "#" separates
    // In order: an id that is no number, a date with dashes, month 13, a line with just two
    // separators, and one with an empty start date and five separators.
    for (const char* bad : {"x#1#20130101####", "1#2#2013-01-01####", "1#2#20131301####", "1#2#20130101", "1#2####"})
        EXPECT_THROW(parseIstoricLine(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    EXPECT_THROW(parseAgentLine(QStringLiteral("19")), std::invalid_argument);
    // C8 98 is valid UTF-8 for one letter. In the next check E2 followed by "n" is not, so the
    // text falls back to a single-byte reading where E2 is "â". The literal is split before "A"
    // because the hex escape would otherwise swallow it.
    EXPECT_EQ(decodeRegisterText("S\xc8\x98" "A"), QString::fromUtf8("SȘA"));
    EXPECT_EQ(decodeRegisterText("\xe2ncea"), QString::fromLatin1("\xe2ncea"));
    // The flag adds the "ultim_" prefix; with false the name is the bare date, as the download
    // test uses it.
    EXPECT_EQ(vatReceiptArchiveName(true, QDate(2024, 3, 5)), QStringLiteral("ultim_20240305.zip"));
}

TEST_F(VatReceiptDb, ArchiveDownloadedUnpackedByBaseNameAndLoaded)
{
    const QString zip = dir.filePath(QStringLiteral("src.zip"));
    // The entries cover a parent path, a subfolder and a bare folder, which yields no file. Line
    // ends differ between the two texts, so the import has to accept both CRLF and LF.
    writeZip(zip, {{"../agenti.txt", "19#ALFA SRL\r\n27#BETA SA\r\n19#ALFA NOU SRL\r\n"},
                   {"sub/istoric.txt", "1#19#20130101##20121220#20121221#D\n2#27#20140201#20150101###\n"},
                   {"folder/", ""}});
    QFile z(zip);
    z.open(QIODevice::ReadOnly);
    platform::net::testing::LocalHttpServer server;
    server.route("/static/10/Anaf/TVA_incasare/20240305.zip",
                 platform::net::testing::Reply{200, z.readAll(), {{"Content-Type", "application/zip"}}});
    platform::net::Request r;
    r.url = server.url(QStringLiteral("/static/10/Anaf/TVA_incasare/") + vatReceiptArchiveName(false, QDate(2024, 3, 5)));
    const QString local = dir.filePath(QStringLiteral("dl/20240305.zip"));
    QDir().mkpath(dir.filePath(QStringLiteral("dl")));
    platform::net::download(r, local);

    const QString folder = dir.filePath(QStringLiteral("dl/20240305"));
    EXPECT_EQ(platform::files::extractZipByBaseName(local, folder),
              (QStringList{QStringLiteral("agenti.txt"), QStringLiteral("istoric.txt")}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("dl/agenti.txt"))));   // never outside the folder

    platform::db::Transaction w(db);
    int last = -1;
    // The return value counts lines, not rows: code 19 appears twice, giving 3 lines but 2 rows.
    // The progress index starts at zero, so it ends at 2.
    EXPECT_EQ(ImportAgenti(w, QDir(folder).filePath(QStringLiteral("agenti.txt")), [&](int i, int) { last = i; }), 3);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(ImportIstoric(w, QDir(folder).filePath(QStringLiteral("istoric.txt"))), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from AGENTI_TAB")), QStringLiteral("2"));
    // The later line for the same tax code replaces the name from the earlier one.
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from AGENTI_TAB where COD_FISCAL = '19'")), QStringLiteral("ALFA NOU SRL"));
    // An empty operation type is stored as null, which the coalesce makes visible.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(TIP_OPERATIE, 'null') || DATA_SFARSIT from ISTORIC_TAB where ID = 2")),
              QStringLiteral("null2015-01-01"));
}

TEST_F(VatReceiptDb, ABadLineRollsItsFileBackAndADamagedArchiveIsRefused)
{
    platform::db::Transaction w(db);
    ImportAgenti(w, file(QStringLiteral("a.txt"), "1#Vechi\n"));
    try {
        // The first line would rename code 1 and the second add code 2 before the third, lacking a
        // separator, fails. Both must be undone, so the checks below expect the old name and a
        // single row.
        ImportAgenti(w, file(QStringLiteral("b.txt"), "1#Nou\n2#Doi\n3\n"));
        ADD_FAILURE();
    } catch (const VatReceiptLineError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Linia 3")));
    }
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from AGENTI_TAB where COD_FISCAL = '1'")), QStringLiteral("Vechi"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from AGENTI_TAB")), QStringLiteral("1"));
    // A missing file raises an error instead of passing for an empty one with 0 lines.
    EXPECT_THROW(ImportAgenti(w, dir.filePath(QStringLiteral("lipsa.txt"))), std::runtime_error);

    // The content opens with the zip signature, so the refusal has to come from reading the
    // structure and not from the first bytes.
    const QString damaged = file(QStringLiteral("rupt.zip"), "PK\x03\x04 not really a zip");
    EXPECT_THROW(platform::files::extractZipByBaseName(damaged, dir.filePath(QStringLiteral("x"))),
                 platform::files::SpreadsheetError);
}

} // namespace
} // namespace catalog::test
