// The item picker's mode table: one caller per mode, and each row readable.

#include "catalog/item_picker_modes.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

// Reads the mode table straight from disk, checks its rows, then compares the number of data rows
// with what the library reports, so a row its reader drops or adds shows up as a difference.
TEST(ItemPickerModes, EveryModeBelongsToOneCallerAndSaysHowManyRowsItTakes)
{
    QFile f(QStringLiteral(KORVANE_TEST_DIR "/../item_picker_modes.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<int> seen;
    int rows = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(QStringLiteral("mode\t")))
            continue;
        const QStringList c = line.split(u'\t');
        // A fatal check, because c[0] to c[3] are indexed right below and a shorter row would be
        // read past its end.
        ASSERT_EQ(c.size(), 4) << line.toStdString();
        bool number = false;
        const int mode = c[0].toInt(&number);
        EXPECT_TRUE(number && mode > 0) << line.toStdString();
        EXPECT_FALSE(seen.contains(mode)) << "mode " << mode << " twice";
        seen.insert(mode);
        EXPECT_TRUE(c[2] == u"one" || c[2] == u"all") << line.toStdString();
        EXPECT_FALSE(c[1].isEmpty() || c[3].isEmpty()) << line.toStdString();
        ++rows;
    }
    // the program reads the same table
    EXPECT_EQ(catalog::itemPickerModes().size(), rows);
    // Stops here on a null result, since the next line dereferences the pointer; mode 12 at the
    // end pins null as the answer for a mode without a row.
    ASSERT_NE(catalog::itemPickerMode(82), nullptr);
    EXPECT_TRUE(catalog::itemPickerMode(82)->allRows);
    EXPECT_EQ(catalog::itemPickerMode(95)->caller, u"TForm779");
    EXPECT_FALSE(catalog::itemPickerMode(95)->allRows);
    EXPECT_EQ(catalog::itemPickerMode(12), nullptr);
}
