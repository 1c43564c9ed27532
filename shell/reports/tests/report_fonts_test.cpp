/*
 * Checks how a font and its colour turn into text and back, how a font is copied onto a report
 * item, and how a logo gets from the database into a report image. The font tests need no
 * database. The logo tests share a fixture that builds a new database and an empty cache folder
 * for each test, then go through IncarcaSiglaRave or the cache itself. The first read of a logo
 * takes it from the table and leaves a file behind, and later reads are answered by that file.
 */
#include "shell/reports/report_fonts.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "shell/text/conversion.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

// Writes a font as text and reads it back. A QFont holds no colour, so the colour travels
// separately: clBlack is written when none is given, and reading returns it through the optional
// pointer.
TEST(ReportFonts, TextAndFontRoundTrip)
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    font.setItalic(true);
    const QString text = TextDinFont(font);
    EXPECT_EQ(text, QStringLiteral("\"Arial\", 10, [Bold|Italic], [clBlack]"));

    QFont back;
    QColor culoare;
    FontDinText(text, back, &culoare);
    EXPECT_EQ(back.family(), "Arial");
    EXPECT_EQ(back.pointSize(), 10);
    EXPECT_TRUE(back.bold());
    EXPECT_TRUE(back.italic());
    EXPECT_FALSE(back.underline());
    EXPECT_EQ(culoare, QColor(Qt::black));

    QFont all(QStringLiteral("Tahoma"), 12);
    all.setUnderline(true);
    all.setStrikeOut(true);
    // A colour without a name is written in hex with blue first and red last, so red 12, green 34,
    // blue 56 becomes $00563412. Swapping the order would exchange red and blue on reading.
    EXPECT_EQ(TextDinFont(all, QColor(0x12, 0x34, 0x56)), "\"Tahoma\", 12, [Underline|Strikeout], [$00563412]");
    FontDinText("\"Tahoma\", 12, [Underline|Strikeout], [$00563412]", back, &culoare);
    EXPECT_TRUE(back.underline() && back.strikeOut() && !back.bold());
    EXPECT_EQ(culoare, QColor(0x12, 0x34, 0x56));
}

TEST(ReportFonts, DefaultAndUnreadableTexts)
{
    QFont font;
    FontDinText(kFontAntetImplicitText, font);
    EXPECT_EQ(font.family(), "Arial Narrow");
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut());

    // The texts fail in different ways, such as a size that is not a whole number or a colour name
    // that is not known. FontDinText reports each by throwing.
    for (const char* bad : {"\"Arial, Narrow\", 9, [], [clBlack]",   // read by position: a comma in the name
                            "\"Arial\", 9.5, [], [clBlack]", "\"Arial\", 9, [], [clNimic]", "Arial", ""}) {
        // A family found in none of the texts shows that a failed read leaves the caller's font
        // untouched, even when the fault comes in the last part.
        QFont f(QStringLiteral("Courier"), 7);
        EXPECT_THROW(FontDinText(QString::fromUtf8(bad), f), ConversionError) << bad;
        EXPECT_EQ(f.family(), "Courier") << bad;
        // FontAntet takes the same texts without throwing and falls back to the default header
        // font, so a bad setting does not stop a print.
        EXPECT_EQ(FontAntet(QString::fromUtf8(bad)).family(), "Arial Narrow") << bad;
    }
}

TEST(ReportFonts, CopiedOntoReportItems)
{
    platform::report::Item item;
    QFont font(QStringLiteral("DejaVu Serif"), 11);
    font.setUnderline(true);
    CopiazaFontRaport(item, font);
    EXPECT_EQ(item.font.family, "DejaVu Serif");
    EXPECT_EQ(item.font.size, 11);
    EXPECT_TRUE(item.font.underline);
    EXPECT_FALSE(item.font.bold);
}

namespace {

// A database with one table of logos: row 1 holds a PNG and row 2 a null logo.
class ReportLogoDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::db::Database::create(dir.filePath("firma.fdb"));
        db.setPath(dir.filePath("firma.fdb"));
        db.open();
        platform::db::Transaction setup(db);
        platform::db::Query q(setup);
        q.setRawSql("create table SIGLAFACT (ID integer not null primary key, SIGLA blob sub_type 0)");
        q.execute();
        // Firebird makes a new table usable only after the commit, so the inserts below must come
        // after it.
        setup.commit();
        // The 40 by 20 size is what the first test looks for in the report. The encoded bytes go
        // to the png member through the buffer, to be compared with the cached file.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        q.setSql("insert into SIGLAFACT (ID, SIGLA) values (1, :s)");
        q.setBlob("s", png);
        q.execute();
        q.setSql("insert into SIGLAFACT (ID) values (2)");
        q.execute();
        // Committed so that tr, a separate transaction, can see the rows.
        setup.commit();
    }

    platform::report::Report report()
    {
        return platform::report::Report(platform::report::parseLayout(R"({"name": "rfact", "pipeline": "p",
            "detail": {"height": 5, "items": [{"name": "Bitmap1", "kind": "image", "x": 0, "y": 0, "w": 10, "h": 5}]}})"));
    }

    // The order of the members matters: they are destroyed from last to first, so the transaction
    // ends before its database and the database goes before the folder that holds its file.
    QTemporaryDir dir;
    platform::db::Database db;
    platform::db::Transaction tr{db};
    QByteArray png;
};

} // namespace

TEST_F(ReportLogoDb, FirstReadCachesPerCompanyAndSecondReadSkipsTheDatabase)
{
    CacheSigle cache(dir.filePath("Temp"));
    platform::report::Report r = report();
    IncarcaSiglaRave(r, "Bitmap1", cache, db, tr, 7, 1, "sigla1.png");
    EXPECT_EQ(r.image("Bitmap1").size(), QSize(40, 20));
    EXPECT_TRUE(r.item("Bitmap1").visible);
    const QString cached = cache.CaleFisier(7, "sigla1.png");
    EXPECT_TRUE(cached.startsWith(dir.filePath("Temp/7/")));
    QFile f(cached);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The cache keeps the bytes as stored in the table, without encoding the image again.
    EXPECT_EQ(f.readAll(), png);

    // the row goes away: the cached file still answers, so the database is not read again
    platform::db::Query q(tr);
    q.setSql("delete from SIGLAFACT where ID = 1");
    q.execute();
    tr.commit();
    bool dinCache = false;
    EXPECT_FALSE(cache.Sigla(db, tr, 7, 1, "sigla1.png", &dinCache).isNull());
    EXPECT_TRUE(dinCache);
    // another company has its own cache
    EXPECT_TRUE(cache.Sigla(db, tr, 8, 1, "sigla1.png", &dinCache).isNull());
    EXPECT_FALSE(dinCache);
}

TEST_F(ReportLogoDb, EmptyLogoHidesTheImageAndWritesNoCache)
{
    CacheSigle cache(dir.filePath("Temp"));
    // A row with a null logo (2) and a missing row (99) must end the same way: image hidden, no
    // error, and no file that would later pass for a cached logo.
    for (int id : {2, 99}) {
        // A new report each time, as an item hidden in the first pass would stay hidden and prove
        // nothing in the second.
        platform::report::Report r = report();
        IncarcaSiglaRave(r, "Bitmap1", cache, db, tr, 7, id, "gol.png");
        EXPECT_FALSE(r.item("Bitmap1").visible) << id;
        EXPECT_FALSE(QFile::exists(cache.CaleFisier(7, "gol.png"))) << id;
    }
    // a name with folders stays inside the company's cache folder
    EXPECT_EQ(cache.CaleFisier(7, "../../x.png"), dir.filePath("Temp/7/x.png"));
}
