// Lists written to .xlsx: read back cell by cell, with their types; the format's
// limits refused with a message and no file; write failures named.
#include "platform/files/sheet_export.h"
#include "platform/files/workbook.h"
#include "platform/testing/qt_printers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace platform::files;

namespace {

// An in-memory source whose row count can be overstated, so the row limit is tested without
// building a million rows.
class Rows : public SheetSource {
public:
    QVector<SheetColumn> cols;
    QVector<SheetRow> rows;
    // A negative value means the real size of rows.
    qint64 claimedRows = -1;

    QVector<SheetColumn> columns() const override { return cols; }
    qint64 rowCount() const override { return claimedRows >= 0 ? claimedRows : rows.size(); }
    // value() gives a default row past the end, so an overstated count cannot read outside the
    // vector.
    void row(qint64 index, SheetRow& out) const override { out = rows.value(index); }
};

Rows sample()
{
    Rows s;
    s.cols = {{"Denumire", CellKind::Text}, {"Cantitate", CellKind::Integer}, {"Valoare", CellKind::Number, 12, 2},
              {"Data", CellKind::Date},     {"Ora", CellKind::DateTime},    {"Activ", CellKind::Boolean}};
    // The texts include one that looks like a formula, and the empty cells include both an untyped
    // null and a null date. 1234567890123 does not fit in 32 bits, and 1900-03-01 is the first day
    // after the false leap day of the 1900 system. The 2 closing the last row is the outline level
    // looked for in the XML.
    s.rows = {
        {{"Țesătoria Șiret", 3, 1234.5, QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)), true}},
        {{"=1+1", QVariant(), -0.25, QVariant(QMetaType(QMetaType::QDate)), QVariant(), false}, 1, true},
        {{QString(), 1234567890123LL, 0.1, QDate(1900, 3, 1), QVariant(), QVariant()}, 2},
    };
    return s;
}

// Goes through the module's own reader, so a value that comes back right has passed both the
// writer and the reader.
QStringList dump(const QString& path)
{
    Workbook book(path);
    Worksheet& s = book.firstSheet();
    QStringList rows;
    for (int r = 0; r < s.rowCount(); ++r)
        rows << s.row(r).join(u'|');
    return rows;
}

// The raw XML shows what the cell texts cannot: outline levels, and whether a cell was stored as a
// formula.
QByteArray sheetXml(const QString& path)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    zip_file_t* f = zip_fopen(z, "xl/worksheets/sheet1.xml", 0);
    QByteArray all;
    char buf[4096];
    // zip_fread gives 0 at the end and -1 on an error, and both end the loop.
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;)
        all.append(buf, n);
    zip_fclose(f);
    // Closes the archive without writing anything back to it.
    zip_discard(z);
    return all;
}

} // namespace

TEST(SheetExport, CellsComeBackWithTheirTypesInBothMemoryModes)
{
    QTemporaryDir dir;
    const Rows rows = sample();
    for (MemoryUse mode : {MemoryUse::Whole, MemoryUse::RowByRow}) {
        // The name ends in .xls although the content is a zip package, so the reader must go by
        // the content, not the extension. The mode's number keeps the two files apart.
        const QString path = dir.filePath(QStringLiteral("lista%1.xls").arg(int(mode)));
        ExportOptions o;
        o.memory = mode;
        o.sheetName = QStringLiteral("Utilizatori");
        const ExportResult r = exportSheet(path, rows, o);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // Booleans come back as 1 and 0. Empty values between filled cells leave empty places, but
        // those at the end of a row leave no cell, so the last row stops at its date.
        const QStringList expected = {
            "Denumire|Cantitate|Valoare|Data|Ora|Activ",
            "Țesătoria Șiret|3|1234.5|2024-03-05|2024-03-05 14:30:15|1",
            "=1+1||-0.25|||0",
            "|1234567890123|0.1|1900-03-01",
        };
        EXPECT_EQ(dump(path), expected);
        EXPECT_EQ(Workbook(path).sheetName(0), QStringLiteral("Utilizatori"));
        const QByteArray xml = sheetXml(path);
        EXPECT_TRUE(xml.contains("outlineLevel=\"2\"")) << int(mode);
        EXPECT_FALSE(xml.contains("<f>")) << "a text beginning with = stays a text";
        // Temporary files are commonly created for their owner alone, and a rename keeps those
        // rights, so the finished file must have been opened to the group. The check needs a umask
        // that lets the group read, such as 022.
        EXPECT_EQ(QFileInfo(path).permissions() & QFile::ReadGroup, QFile::ReadGroup);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
}

TEST(SheetExport, LimitsOfTheFormatAreRefusedNotCut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.xlsx"));
    // An earlier export already stands at the target path; it must survive each refusal below byte
    // for byte.
    QFile earlier(path);
    earlier.open(QIODevice::WriteOnly);
    earlier.write("fisierul de ieri");
    earlier.close();

    Rows tooMany = sample();
    // The header takes one of the sheet's 1048576 rows, which leaves 1048575 for data. One more
    // makes the 1048576 named in the message.
    tooMany.claimedRows = kMaxExportRows + 1;
    const ExportResult rows = exportSheet(path, tooMany);
    EXPECT_FALSE(rows.ok);
    EXPECT_TRUE(rows.error.contains(QLatin1String("1048576 randuri"))) << rows.error.toStdString();
    EXPECT_TRUE(rows.error.contains(QLatin1String("1.048.575")));

    Rows wide;
    wide.cols.resize(kMaxExportColumns + 1);
    const ExportResult columns = exportSheet(path, wide);
    EXPECT_FALSE(columns.ok);
    EXPECT_TRUE(columns.error.contains(QLatin1String("16.384 coloane"))) << columns.error.toStdString();

    Rows longText = sample();
    // The message counts data rows from 1 without the header, so index 2 is row 3. The letter
    // takes two bytes in UTF-8, so a limit counted in bytes would already refuse half this length.
    longText.rows[2].cells[0] = QString(kMaxCellCharacters + 1, u'ă');
    for (MemoryUse mode : {MemoryUse::Whole, MemoryUse::RowByRow}) {
        const ExportResult text = exportSheet(path, longText, {QStringLiteral("F"), mode});
        EXPECT_FALSE(text.ok);
        EXPECT_EQ(text.error, QStringLiteral("Textul din randul 3, coloana \"Denumire\" are 32768 caractere, iar o "
                                             "celula Excel primeste cel mult 32.767. Exportul nu a fost facut."));
    }
    // Exactly at the limit the text must pass and come back whole. Here the header is row 0, so
    // the third data row is read at index 3.
    longText.rows[2].cells[0] = QString(kMaxCellCharacters, u'ă');
    ASSERT_TRUE(exportSheet(dir.filePath(QStringLiteral("exact.xlsx")), longText).ok);
    EXPECT_EQ(Workbook(dir.filePath(QStringLiteral("exact.xlsx"))).firstSheet().cell(3, 0).size(), kMaxCellCharacters);

    earlier.open(QIODevice::ReadOnly);
    EXPECT_EQ(earlier.readAll(), QByteArray("fisierul de ieri")) << "a refused export leaves the earlier file";
    // The two files are lista.xlsx and exact.xlsx; hidden ones are listed too, to catch a
    // temporary file whose name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(SheetExport, WriteFailuresNameTheirCause)
{
    QTemporaryDir dir;
    const Rows rows = sample();
    const ExportResult missing = exportSheet(dir.filePath(QStringLiteral("nu/exista/lista.xlsx")), rows);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QLatin1String("nu exista"))) << missing.error.toStdString();

    // The target is itself an existing folder.
    const ExportResult folder = exportSheet(dir.path(), rows);
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.contains(QLatin1String("folder"))) << folder.error.toStdString();

    // An ordinary file stands where the path needs a folder; only the start of the message is
    // checked here.
    QFile file(dir.filePath(QStringLiteral("fisier")));
    file.open(QIODevice::WriteOnly);
    file.close();
    const ExportResult notFolder = exportSheet(dir.filePath(QStringLiteral("fisier/lista.xlsx")), rows);
    EXPECT_FALSE(notFolder.ok);
    EXPECT_TRUE(notFolder.error.startsWith(QLatin1String("Fisierul"))) << notFolder.error.toStdString();

    // An extension is added where there is none, and an existing .xls is kept.
    EXPECT_EQ(withSpreadsheetExtension(QStringLiteral("/tmp/Utilizatori")), QStringLiteral("/tmp/Utilizatori.xlsx"));
    EXPECT_EQ(withSpreadsheetExtension(QStringLiteral("/tmp/Utilizatori.xls")), QStringLiteral("/tmp/Utilizatori.xls"));
}
