// The pivot of a grid's rows, and the editable sheet's typed and pasted cells.
#include "platform/testing/qt_printers.h"
#include "platform/ui/editable_sheet.h"
#include "platform/ui/pivot_fields.h"
#include "platform/ui/pivot_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::ui;

TEST(Pivot, SumsByRowAndColumnKeysWithTotals)
{
    GridModel m;
    m.data().setColumns({GridColumn("ZONA", "Zona"), GridColumn("LUNA", "Luna", ValueKind::Integer),
                         GridColumn("VALOARE", "Valoare", ValueKind::Number)});
    const QVariantList rows[] = {{"Sud", 2, 10.0}, {"Nord", 1, 5.0}, {"sud", 1, 2.5}, {"Nord", 2, 1.0},
                                 {"Nord", 2, 4.0}, {"Est", 12, 3.0}};
    for (const auto& r : rows) {
        const int row = m.data().appendRow();
        for (int c = 0; c < 3; ++c)
            m.data().setValue(row, c, r[c]);
    }
    m.rebuild();
    m.setFilter(0, QStringLiteral("%"));   // every row: the pivot reads the rows the filter keeps

    PivotView view;
    view.show(m, {{0}, 1, 2, Total::Sum});
    const PivotTable& t = view.table();
    EXPECT_EQ(t.columnKeys, (QStringList{"1", "2", "12"}));   // by value, not as text
    ASSERT_EQ(t.rowKeys.size(), 3);
    EXPECT_EQ(t.rowKeys[0], QStringList{"Est"});
    EXPECT_EQ(t.rowKeys[2], QStringList{"Sud"});   // "Sud" and "sud" are one key, as in the grid's groups
    // Sud has 2.5 in month 1 and 10 in month 2; a pair of keys without rows gives 0, as for month
    // 12.
    EXPECT_EQ(t.cells[2], (QVector<double>{2.5, 10.0, 0.0}));
    EXPECT_EQ(t.cells[1], (QVector<double>{5.0, 5.0, 0.0}));
    EXPECT_DOUBLE_EQ(t.grandTotal, 25.5);
    EXPECT_EQ(t.columnTotals, (QVector<double>{7.5, 15.0, 3.0}));
    EXPECT_EQ(view.items()->rowCount(), static_cast<int>(t.rowKeys.size()) + 1);
    // The last line holds the totals. Column 0 holds the zone, 1 to 3 the months and 4 the row
    // totals, so this cell is the grand total.
    EXPECT_EQ(view.items()->item(view.items()->rowCount() - 1, 4)->text(), QStringLiteral("25,50"));

    // -1 stands for no column field and no value field: one column named Total remains, and
    // counting needs no values.
    view.show(m, {{0}, -1, -1, Total::Count});
    EXPECT_EQ(view.table().columnKeys, QStringList{"Total"});
    EXPECT_DOUBLE_EQ(view.table().grandTotal, 6);
}

TEST(Pivot, UserArrangedFieldsWithTwoFieldsAcrossTheTop)
{
    GridModel m;
    const QVector<GridColumn> columns = {GridColumn("ZONA", "Zona"), GridColumn("AN", "Anul", ValueKind::Integer),
                                         GridColumn("LUNA", "Luna", ValueKind::Integer),
                                         GridColumn("VALOARE", "Valoare", ValueKind::Number),
                                         GridColumn("ID", "Id", ValueKind::Integer).hidden()};
    m.data().setColumns(columns);
    const QVariantList rows[] = {{"Sud", 2026, 2, 10.0, 1}, {"Sud", 2025, 12, 5.0, 2}, {"Nord", 2026, 2, 1.0, 3},
                                 {"Sud", 2026, 10, 4.0, 4}};
    for (const auto& r : rows) {
        const int row = m.data().appendRow();
        for (int c = 0; c < 5; ++c)
            m.data().setValue(row, c, r[c]);
    }
    m.rebuild();

    PivotFields fields;
    // The arrangement lists the row fields, the column fields and the data fields. It is set
    // before the counter is connected, so the three moves below are what is counted.
    fields.setFields(columns, {{"ZONA"}, {"AN", "LUNA"}, {"VALOARE"}});
    int changes = 0;
    QObject::connect(&fields, &PivotFields::changed, [&] { ++changes; });
    PivotTable t = computePivot(m, fields.setup(m.data()));
    // year, then month by value: 10 comes after 2
    EXPECT_EQ(t.columnKeys, (QStringList{"2025 / 12", "2026 / 2", "2026 / 10"}));
    EXPECT_EQ(t.cells[1], (QVector<double>{5, 10, 4}));   // Sud

    // the month moved away and the zone across the top; a text in the data area counts rows
    fields.moveField("LUNA", PivotArea::Filter);
    fields.moveField("ZONA", PivotArea::Columns);
    // The move to the data area takes ZONA off the top again. It lands before VALOARE, and the
    // pivot then counts the 4 rows, where the sum of VALOARE would be 20.
    fields.moveField("ZONA", PivotArea::Data);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(fields.arrangement().columns, QStringList{"AN"});
    EXPECT_EQ(fields.arrangement().data, (QStringList{"ZONA", "VALOARE"}));
    t = computePivot(m, fields.setup(m.data()));
    EXPECT_DOUBLE_EQ(t.grandTotal, 4);

    QTemporaryDir dir;
    const QString ini = dir.filePath("pivot.ini");
    fields.save(ini, "TForm571");
    PivotFields again;
    // This one starts with no field across the top, so the AN found after restore() comes from the
    // file.
    again.setFields(columns, {{"ZONA"}, {}, {"VALOARE"}});
    again.restore(ini, "TForm571");
    EXPECT_EQ(again.arrangement().columns, QStringList{"AN"});
    EXPECT_EQ(again.arrangement().data, (QStringList{"ZONA", "VALOARE"}));
    again.restore(dir.filePath("none.ini"), "TForm571");   // no file: the arrangement stays
    EXPECT_EQ(again.arrangement().columns, QStringList{"AN"});
}

TEST(EditableSheetUi, PastedRowsConvertByColumnKind)
{
    struct Case {
        ValueKind kind;
        const char* text;
        QVariant value;
    };
    // When point and comma both occur, the later one is the decimal sign, so both spellings give
    // 1234.56. Text that does not fit the kind gives a null QVariant and not 0 or an invalid date.
    const Case cases[] = {
        {ValueKind::Number, "1.234,56", 1234.56}, {ValueKind::Number, "1,234.56", 1234.56},
        {ValueKind::Number, "12,5", 12.5},        {ValueKind::Number, "12.5", 12.5},
        {ValueKind::Number, "abc", QVariant()},   {ValueKind::Integer, "42", qint64(42)},
        {ValueKind::Date, "05.03.2024", QDate(2024, 3, 5)}, {ValueKind::Date, "2024-03-05", QDate(2024, 3, 5)},
        {ValueKind::Date, "5 martie", QVariant()}, {ValueKind::Boolean, "Da", true},
        {ValueKind::Boolean, "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCellText(c.kind, QString::fromUtf8(c.text)), c.value) << c.text;

    EditableSheet sheet(nullptr, {GridColumn("COD", "Cod"), GridColumn("PRET", "Pret", ValueKind::Number),
                                  GridColumn("DATA", "Data", ValueKind::Date)});
    // Tabs separate cells and line ends separate rows; the final line end adds no fourth row. The
    // last line is shorter than the others and fills one cell of its row.
    QApplication::clipboard()->setText(QStringLiteral("A1\t12,5\t05.03.2024\r\nB2\tx\t\r\nC3\r\n"));
    sheet.pasteClipboard();
    SheetModel& m = sheet.sheet();
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.data().value(0, 1), QVariant(12.5));
    EXPECT_EQ(m.data().value(0, 2), QVariant(QDate(2024, 3, 5)));
    EXPECT_TRUE(m.data().isNull(1, 1)) << "a price that does not convert is left empty";
    EXPECT_EQ(m.data().value(2, 0), QVariant(QStringLiteral("C3")));

    // pasted again on the second row, second column: rows overwritten and added
    sheet.setCurrentIndex(m.index(1, 1));
    // The values go down column 1 from row 1: 7 over the empty price, 8 into row 2, and 9 into a
    // fourth row made for it. Cells outside the pasted block, such as B2, are left as they were.
    QApplication::clipboard()->setText(QStringLiteral("7\n8\n9"));
    sheet.pasteClipboard();
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.data().value(3, 1), QVariant(9.0));
    EXPECT_EQ(m.data().value(1, 0), QVariant(QStringLiteral("B2")));

    EXPECT_TRUE(m.setData(m.index(0, 1), QStringLiteral("3,75")));
    // A typed value that does not convert is refused and 3.75 stays, while a paste leaves such a
    // cell empty.
    EXPECT_FALSE(m.setData(m.index(0, 1), QStringLiteral("trei")));
    EXPECT_EQ(m.data().value(0, 1), QVariant(3.75));
    // One selected cell is enough to remove its row. Rows 0 and 2 are not adjacent; the row of B2
    // and the one with the pasted 9 remain.
    sheet.selectionModel()->select(m.index(0, 0), QItemSelectionModel::Select);
    sheet.selectionModel()->select(m.index(2, 0), QItemSelectionModel::Select);
    sheet.removeSelectedRows();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.data().value(0, 0), QVariant(QStringLiteral("B2")));
}
