// Rows go into the temporary file and come back as they went in, by row number in
// any order, also while rows are still being added.
#include "platform/report/report.h"
#include "platform/report/row_buffer.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// Computes a row from its number alone, so the expected row can be rebuilt instead of stored. The
// values include edge cases: a null variant in every seventh row, ids that need more than 32 bits,
// byte arrays of length 0 to 4, and a null string.
QVector<QVariant> rowOf(int i)
{
    return {QString::fromUtf8("Șurub ț%1").arg(i),
            i % 7 == 0 ? QVariant() : QVariant(1000.5 * i - 3e9),
            i - 500,
            QVariant(qlonglong(i) << 40),
            i % 2 == 0,
            QDate(2024, 1, 1).addDays(i),
            QByteArray(i % 5, char(i)),
            QDateTime(QDate(2026, 3, 1), QTime(8, i % 60)),
            QString()};
}

} // namespace

TEST(RowBuffer, ValuesComeBackWithTheirTypesInAnyOrder)
{
    const int n = 3 * RowBuffer::kRowsPerBlock + 17;   // three blocks in the file, one still open
    RowBuffer rows({"denumire", "valoare", "cantitate", "id", "activ", "data", "blob", "moment", "gol"});
    for (int i = 0; i < n; ++i)
        rows.addRow(rowOf(i));
    ASSERT_EQ(rows.rowCount(), n);
    // The column was declared in lower case, so the lookup has to ignore case.
    EXPECT_EQ(rows.fieldIndex("VALOARE"), 1);

    auto expectRow = [&](int i) {
        const QVector<QVariant> expected = rowOf(i);
        for (int f = 0; f < expected.size(); ++f) {
            const QVariant got = rows.value(i, f);
            EXPECT_EQ(got, expected[f]) << "row " << i << " field " << f;
            // QVariant equality can hold between different numeric types, such as an int and a
            // double, so the type is compared as well.
            EXPECT_EQ(got.typeId(), expected[f].typeId()) << "row " << i << " field " << f;
        }
    };
    // Starts in the block still open and goes back through the file; the second pass goes
    // forwards, returning to blocks after others were read.
    for (int i = n - 1; i >= 0; i -= 37)
        expectRow(i);
    for (int i = 0; i < n; i += 11)
        expectRow(i);
    // One past the last row, then one past the last column.
    EXPECT_FALSE(rows.value(n, 0).isValid());
    EXPECT_FALSE(rows.value(0, 9).isValid());
}

TEST(RowBuffer, ARowAddedAfterAReadIsSeen)
{
    RowBuffer rows({"n"});
    rows.addRow({1});
    EXPECT_EQ(rows.value(0, 0), 1);
    rows.addRow({2});
    EXPECT_EQ(rows.value(1, 0), 2);
    // Row r holds r + 1, so the first block ends with the value kRowsPerBlock and the second
    // begins with kRowsPerBlock + 1.
    for (int i = 3; i <= RowBuffer::kRowsPerBlock + 1; ++i)
        rows.addRow({i});
    EXPECT_EQ(rows.value(RowBuffer::kRowsPerBlock - 1, 0), RowBuffer::kRowsPerBlock);
    EXPECT_EQ(rows.value(RowBuffer::kRowsPerBlock, 0), RowBuffer::kRowsPerBlock + 1);
}

TEST(RowBuffer, ATemporaryFolderThatCannotBeWrittenIsAReportError)
{
    // qgetenv gives an empty array for an unset variable and for an empty one, so presence is
    // saved apart.
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray saved = qgetenv("TMPDIR");
    for (const char* folder : {"/proc", "/nonexistent-folder"}) {
        qputenv("TMPDIR", folder);
        RowBuffer rows({"n"});
        try {
            // The error may come as late as the row that completes the first block.
            for (int i = 0; i < RowBuffer::kRowsPerBlock; ++i)
                rows.addRow({i});
            ADD_FAILURE() << folder << ": no error";
        } catch (const ReportError& e) {
            EXPECT_NE(std::string(e.what()).find("Nu pot crea fisierul temporar al raportului"), std::string::npos)
                << e.what();
        }
    }
    if (wasSet)
        qputenv("TMPDIR", saved);
    else
        qunsetenv("TMPDIR");
}
