// A grid filled from a real query: typed values, undeclared columns kept hidden,
// and no cursor left open afterwards.
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QDate>
#include <QHeaderView>
#include <gtest/gtest.h>

using namespace platform::ui;

// Fills one grid twice: first to check typed values, hidden columns, the footer and the closed
// query, then to check that a narrower query replaces the rows.
TEST(GridFillDb, EveryRowTypedThenTheCursorIsClosed)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    t.exec(QStringLiteral("create table GRILA (ID integer, NUME varchar(40), SUMA numeric(15,2), DATA date, "
                          "ACTIV char(1), OBS blob sub_type text)"));
    t.exec(QStringLiteral("insert into GRILA values (1, 'Țesătoria Șiret', 1234.56, '2024-03-05', 'T', 'a')"));
    // The second row brings nulls and a negative sum, so that null handling and a footer of mixed
    // signs are covered.
    t.exec(QStringLiteral("insert into GRILA values (2, 'ăla', -0.5, null, null, null)"));

    // ID and OBS are in the query but not declared here; they have to arrive with data and yet ID
    // must stay hidden.
    Grid g(nullptr, {GridColumn("NUME", "Nume"), GridColumn("SUMA", "Suma", ValueKind::Number).sum(",0.00"),
                     GridColumn("DATA", "Data", ValueKind::Date), GridColumn("ACTIV", "Activ", ValueKind::Boolean)});
    platform::db::Query q(t.tr);
    q.setSql(QStringLiteral("select ID, NUME, SUMA, DATA, ACTIV, OBS from GRILA order by ID"));
    q.open();
    g.fill(q);
    EXPECT_FALSE(q.isOpen());
    t.tr.commit();   // nothing holds the transaction any more

    ASSERT_EQ(g.data().rowCount(), 2);
    // The field name is in lower case here, so this also needs a lookup that ignores case.
    EXPECT_EQ(g.value(0, QStringLiteral("nume")).toString(), QStringLiteral("Țesătoria Șiret"));
    EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("SUMA")).toDouble(), 1234.56);
    EXPECT_EQ(g.value(0, QStringLiteral("DATA")).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(g.value(0, QStringLiteral("ACTIV")), QVariant(true));
    // A null tick stays null and does not turn into false.
    EXPECT_TRUE(g.value(1, QStringLiteral("ACTIV")).isNull());
    EXPECT_EQ(g.value(1, QStringLiteral("ID")).toLongLong(), 2);
    EXPECT_EQ(g.value(0, QStringLiteral("OBS")).toString(), QStringLiteral("a"));
    const int id = g.data().columnIndex(QStringLiteral("ID"));
    EXPECT_TRUE(g.view()->header()->isSectionHidden(id));
    EXPECT_FALSE(g.data().column(id).offered);
    // Column 1 is SUMA: 1234.56 - 0.50 = 1234.06, written with a point for thousands and a comma
    // for decimals.
    EXPECT_EQ(g.footerText(1), QStringLiteral("1.234,06"));
    EXPECT_EQ(g.currentRow(), 0);

    // filled again: the rows are replaced, not added
    platform::db::Query again(t.tr);
    // Picks the row that was second before, so row 0 must now hold "ăla".
    again.setSql(QStringLiteral("select ID, NUME from GRILA where ID = 2"));
    again.open();
    g.fill(again);
    EXPECT_EQ(g.data().rowCount(), 1);
    EXPECT_EQ(g.value(0, QStringLiteral("NUME")).toString(), QStringLiteral("ăla"));
}
