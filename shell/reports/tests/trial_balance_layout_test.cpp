// The embedded one-pair trial balance bound to rows in memory, with the hooks the
// balance module registers: indentation by level, class totals of top-level accounts.
#include "platform/report/report.h"
#include "platform/report/tests/report_test_support.h"
#include "shell/reports/report_layouts.h"

#include <gtest/gtest.h>

using namespace platform::report;
using platform::report::test::textsOf;

namespace {

void registerBalanceHooks(Report& r)
{
    r.registerHook("indentareCont", [](HookContext& c) {
        static const double x[] = {1.32, 4.23, 8.47, 14.82};
        const int level = c.record.value("nivel").toInt();
        // Another level leaves the item where the layout put it; the check also keeps the index
        // inside the table.
        if (level >= 0 && level <= 3)
            c.item->rect.moveLeft(x[level]);
    });
    // Zeroes the lower levels so that a class total does not count an amount twice: 101 and its
    // detail 1012 both hold 5000, and the total stays 5.000,00.
    r.registerHook("doarNivel0", [](HookContext& c) {
        if (c.record.value("nivel").toInt() != 0)
            c.value = 0;
    });
    r.registerHook("captieTotalClasa", [](HookContext& c) {
        c.item->text = QStringLiteral("Total clasa %1").arg(c.record.value("clasa").toInt());
    });
}

// Detail columns and class totals must move together, or the totals would add up another pair than
// the one printed.
void pointColumns(Report& r, const QString& debit, const QString& credit)
{
    r.setField("col1", debit);
    r.setField("col2", credit);
    r.setField("totClasa1", debit);
    r.setField("totClasa2", credit);
}

} // namespace

TEST(TrialBalanceLayout, ClassTotalsCountTopLevelAccountsOfTheAssignedColumns)
{
    shell::initReportLayouts();
    Report report = Report::fromResource("bl", "rb1");
    registerBalanceHooks(report);
    TablePipeline rows({"clasa", "nivel", "dencont", "denumire", "soldfd", "soldfc", "rulajcd", "rulajcc"});
    rows.addRow({1, 0, "101", "Capital", 0.0, 5000.0, 0.0, 0.0});
    rows.addRow({1, 1, "1012", "Capital subscris varsat", 0.0, 5000.0, 0.0, 0.0});
    rows.addRow({3, 1, "3711", "Marfuri depozit", 700.0, 0.0, 300.0, 0.0});  // no level-0 line in class 3
    rows.addRow({4, 0, "401", "Furnizori", 0.0, 1234.5, 100.0, 1334.5});
    rows.addRow({4, 0, "4111", "Clienti", 2000.0, 0.0, 2000.0, 0.0});
    report.bind("pb1", &rows);

    pointColumns(report, "soldfd", "soldfc");
    Document doc = report.generate();
    EXPECT_EQ(textsOf(doc, "lblTotalClasa"), (QStringList{"Total clasa 1", "Total clasa 3", "Total clasa 4"}));
    // Class 3 has only a level 1 row, so its 700 does not count; class 4 gives 0 + 2000.
    EXPECT_EQ(textsOf(doc, "totClasa1"), (QStringList{"0,00", "0,00", "2.000,00"}));
    EXPECT_EQ(textsOf(doc, "totClasa2"), (QStringList{"5.000,00", "0,00", "1.234,50"}));

    QVector<double> indents;
    // The drawn x has an offset of 10 on top of the value set by indentareCont.
    for (const DrawOp& op : doc.pages[0].ops)
        if (op.item == "dencont")
            indents << op.rect.x() - 10;
    EXPECT_NEAR(indents[0], 1.32, 1e-9);
    EXPECT_NEAR(indents[1], 4.23, 1e-9);

    pointColumns(report, "rulajcd", "rulajcc");   // the window shows another pair
    // Printing again from the same bound rows must start the totals afresh: class 4 debit is 100 +
    // 2000, with nothing left from the first run.
    doc = report.generate();
    EXPECT_EQ(textsOf(doc, "totClasa1"), (QStringList{"0,00", "0,00", "2.100,00"}));
    // Index 3 is the fourth row, 401, whose rulajcc is 1334.5.
    EXPECT_EQ(textsOf(doc, "col2").value(3), "1.334,50");
}
