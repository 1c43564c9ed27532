// Which font file a report really prints with: the layouts' families resolve to the chosen
// Liberation files, not to whatever else is installed under the same names.
#include "platform/report/font_family_rename.h"
#include "platform/report/print_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

const QString kV1 = QStringLiteral("/usr/share/fonts/truetype/liberation/");
const QString kV2 = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The font a layout family prints with is the expected file when its tables are that file's.
void expectPrintsWith(const QString& family, bool bold, bool italic, const QString& file)
{
    SCOPED_TRACE((family + (bold ? " bold" : "") + (italic ? " italic" : "")).toStdString());
    EXPECT_EQ(printFontFile(family, bold, italic), file);
    const QRawFont used = QRawFont::fromFont(printFont(Font{family, 9, bold, italic}));
    const QRawFont expected(file, 9);
    ASSERT_TRUE(used.isValid());
    ASSERT_TRUE(expected.isValid()) << file.toStdString();
    // 'head' carries each file's revision and dates, 'hmtx' its widths
    for (const char* table : {"head", "hmtx"})
        EXPECT_TRUE(used.fontTable(table) == expected.fontTable(table)) << table;
}

void expectTheTable()
{
    const struct {
        const char* family;
        QString stem;
    } table[] = {
        {"Arial Narrow", kV1 + "LiberationSansNarrow"},   // version 1 is the only one with Narrow
        {"Arial", kV2 + "LiberationSans"},
        {"times new roman", kV2 + "LiberationSerif"},      // Windows names ignore case
        {"Courier New", kV2 + "LiberationMono"},
    };
    const char* styles[] = {"-Regular.ttf", "-Bold.ttf", "-Italic.ttf", "-BoldItalic.ttf"};
    for (const auto& row : table)
        for (int s = 0; s < 4; ++s)
            expectPrintsWith(row.family, s % 2 == 1, s >= 2, row.stem + styles[s]);
}

} // namespace

TEST(PrintFonts, EachLayoutFamilyPrintsWithItsChosenFile)
{
    // the two versions really are told apart
    ASSERT_NE(QRawFont(kV1 + "LiberationSans-Regular.ttf", 9).fontTable("head"),
              QRawFont(kV2 + "LiberationSans-Regular.ttf", 9).fontTable("head"));
    expectTheTable();
    EXPECT_EQ(printFont(Font{"DejaVu Serif", 9}).family(), "DejaVu Serif");
    EXPECT_TRUE(printFontFile("DejaVu Serif", false, false).isEmpty());
}

TEST(PrintFonts, FontsInstalledUnderTheSameNamesDoNotTakeOver)
{
    // another version under the same family name, and a wide font calling itself "Arial Narrow"
    ASSERT_GE(QFontDatabase::addApplicationFont(kV1 + "LiberationSans-Regular.ttf"), 0);
    ASSERT_GE(QFontDatabase::addApplicationFont(kV1 + "LiberationSerif-Regular.ttf"), 0);
    for (const char* name : {"Arial Narrow", "Liberation Sans Narrow", "Arial"})
        ASSERT_GE(QFontDatabase::addApplicationFontFromData(
                      withFamilyName(fileBytes(kV2 + "LiberationMono-Bold.ttf"), QString::fromLatin1(name))),
                  0);
    expectTheTable();
}

TEST(PrintFonts, ReportsPrintAlikeWithNoSystemFontAtAll)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("fonts.conf");
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir><cachedir>%1</cachedir></fontconfig>")
                .arg(dir.path())
                .toUtf8());
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FONTCONFIG_FILE", config);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ReportGolden.*:PrintFonts.EachLayoutFamilyPrintsWithItsChosenFile"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[       OK ] ReportGolden.JournalWithDayTotalsAndCarriedForwardOverThreePages"))
        << out.toStdString();
}
