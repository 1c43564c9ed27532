// Romanian order, the filter row, grouping with group totals and the footer.
#include "platform/ui/grid_model.h"
#include "platform/ui/romanian_collation.h"
#include "platform/testing/qt_printers.h"

#include <QDate>
#include <gtest/gtest.h>
#include <algorithm>

using namespace platform::ui;

TEST(RomanianCollation, OrderAndFolding)
{
    QStringList words = {"zebra", "Tudor",  "țară", "şase", "Sorin", "Ștefan", "iarna", "îndemn",
                         "Bob",   "âlt",    "ăla",  "Ana",  "2 mere", "éclair", "Eva",  " spatiu"};
    std::stable_sort(words.begin(), words.end(),
                     [](const QString& a, const QString& b) { return collationKey(a) < collationKey(b); });
    // ă, â, î, ș and ț are letters of their own after a, i, s and t: "ăla" follows "Ana" although
    // l comes before n. The é of "éclair" is no such letter and counts as e, which puts it before
    // "Eva".
    const QStringList expected = {" spatiu", "2 mere", "Ana",  "ăla", "âlt",   "Bob",  "éclair", "Eva",
                                  "iarna",   "îndemn", "Sorin", "şase", "Ștefan", "Tudor", "țară", "zebra"};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(compareRomanian(u"ȘTEFAN", u"ştefan"), 0);   // case and cedilla alike
    EXPECT_LT(compareRomanian(u"mar", u"măr"), 0);
    EXPECT_LT(compareRomanian(u"ab", u"abc"), 0);

    struct Case {
        const char16_t* text;
        const char16_t* filter;
        bool match;
    };
    // A filter without wildcards matches from the start of the text, so "cel" fails and "1.2"
    // finds "1.234,50". With % or * (a run of characters) or ? (one character) the pattern has to
    // cover the whole text, which is why "%cel" fails on a text ending in "Mare". The underscore
    // is an ordinary character here.
    const Case cases[] = {
        {u"Ștefan cel Mare", u"ştef", true},   {u"Ștefan cel Mare", u"ȘTEFAN", true},
        {u"Ștefan cel Mare", u"cel", false},   {u"Ștefan cel Mare", u"%cel%", true},
        {u"Ștefan cel Mare", u"*mare", true},  {u"Ștefan cel Mare", u"%cel", false},
        {u"măr", u"mar", false},               {u"1.234,50", u"1.2", true},
        {u"abc", u"a_c", false},               {u"abc", u"a?c%", true},
    };
    // matchesFilter() is given both sides already folded, which is what makes case and the two
    // forms of ș equal. Folding keeps ă apart from a, so "mar" misses "măr".
    for (const Case& c : cases)
        EXPECT_EQ(matchesFilter(foldForMatch(QStringView(c.text)), foldForMatch(QStringView(c.filter))), c.match)
            << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.filter).toStdString();
}

namespace {

// Roles, users and amounts, as a users register would show them.
void fill(GridModel& m)
{
    m.data().setColumns({GridColumn("ROL", "Rol"), GridColumn("NUME", "Nume"),
                         GridColumn("SUMA", "Suma", ValueKind::Number).sum(",0.00").formatted(",0.00"),
                         GridColumn("BUC", "Buc", ValueKind::Integer).count(),
                         GridColumn("DATA", "Data", ValueKind::Date)});
    // Three spellings of one role, a row with neither role nor date, and two rows sharing role and
    // date: the grouping tests below depend on these.
    const QVariantList rows[] = {
        {"Contabil", "Ion", 10.5, 1, QDate(2024, 1, 5)},   {"admin", "Ana", 100.0, 2, QDate(2024, 2, 1)},
        {QVariant(), "Vasile", 1.25, 3, QVariant()},       {"Admin", "Ștefan", 1000.0, 4, QDate(2023, 12, 31)},
        {"Contabil", "ăla", 0.25, 5, QDate(2024, 1, 5)},   {"ADMIN", "Bogdan", 2.0, 6, QDate(2024, 3, 1)},
    };
    for (const QVariantList& r : rows) {
        const int row = m.data().appendRow();
        for (int c = 0; c < r.size(); ++c)
            m.data().setValue(row, c, r[c]);
    }
    m.rebuild();
}

// The lines as shown with groups expanded: "level:caption" for groups, names for rows.
QStringList lines(const GridModel& m)
{
    QStringList out;
    m.forEachLine([&](const GridModel::Group* g, int row, int level) {
        out << (g ? QStringLiteral("%1:%2").arg(level).arg(m.groupCaption(*g)) : m.data().displayText(row, 1));
    });
    return out;
}

} // namespace

TEST(GridModel, GroupsWithTheirTotalsAndTheFooter)
{
    GridModel m;
    fill(m);
    EXPECT_EQ(m.totalText(2), QStringLiteral("1.114,00"));
    // BUC is counted, not summed: its values 1 to 6 would add up to 21.
    EXPECT_EQ(m.totalText(3), QStringLiteral("6"));
    EXPECT_EQ(m.totalText(1), QString());

    m.sort(1);   // by name, in Romanian order, inside the groups
    m.groupBy(0);
    // Groups come in the order of their value, the empty role first, and roles differing in case
    // share one group. Its caption takes the spelling of its first row, here Ana's "admin".
    const QStringList expected = {"0:Rol:  (1)",  "Vasile",  "0:Rol: admin (3)", "Ana", "Bogdan", "Ștefan",
                                  "0:Rol: Contabil (2)", "ăla", "Ion"};
    EXPECT_EQ(lines(m), expected);
    const auto& groups = m.root().children;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(m.groupTotalText(*groups[1], 2), QStringLiteral("1.102,00"));
    EXPECT_EQ(m.groupTotalText(*groups[1], 3), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(groups[2]->totals[2], 10.75);

    // a second level under the first, and the sort turned round
    m.groupBy(4);
    m.sort(2, Qt::DescendingOrder);
    // The descending sort acts on the rows inside a group, while the date groups still run from
    // the oldest to the newest. Ștefan now comes first in his role, so the caption reads "Admin";
    // Ion with 10.5 stands before ăla with 0.25.
    const QStringList nested = {"0:Rol:  (1)",         "1:Data:  (1)",           "Vasile",
                                "0:Rol: Admin (3)",    "1:Data: 31.12.2023 (1)", "Ștefan",
                                "1:Data: 01.02.2024 (1)", "Ana",                 "1:Data: 01.03.2024 (1)",
                                "Bogdan",              "0:Rol: Contabil (2)",    "1:Data: 05.01.2024 (2)",
                                "Ion",                 "ăla"};
    EXPECT_EQ(lines(m), nested);

    // the filter row keeps fewer rows: footer and groups follow
    m.setFilter(0, QStringLiteral("ADM"));
    EXPECT_EQ(m.totalText(2), QStringLiteral("1.102,00"));
    EXPECT_EQ(m.root().children.size(), 1u);
    m.setFilter(1, QStringLiteral("ș"));
    // arrangedRows() holds row numbers of data(), so Ștefan is 3 however the view is sorted.
    EXPECT_EQ(m.arrangedRows(), std::vector<int>{3});
    m.clearFilters();
    m.setGrouping({});
    EXPECT_EQ(m.rowCount(), 6);
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Ștefan"));   // 1000 first
    EXPECT_EQ(m.data(m.index(0, 2), GridModel::TypedValueRole), QVariant(1000.0));
}

TEST(GridModel, TreeIndexesMapToRowsAndGroups)
{
    GridModel m;
    fill(m);
    m.groupBy(0);
    // Top level rows are the groups in shown order: the empty role is 0, admin 1, Contabil 2.
    const QModelIndex admin = m.index(1, 0);
    ASSERT_NE(m.groupOf(admin), nullptr);
    EXPECT_EQ(m.rowCount(admin), 3);
    EXPECT_EQ(m.data(admin, Qt::DisplayRole).toString(), QStringLiteral("Rol: admin (3)"));
    // On a group line column 0 carries the caption and a summed column the total of the group.
    EXPECT_EQ(m.data(m.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("1.102,00"));
    const QModelIndex child = m.index(2, 1, admin);
    // A child in column 1 still has its parent in column 0, the column under which Qt's tree
    // models keep children.
    EXPECT_EQ(m.parent(child), admin.sibling(1, 0));
    const int row = m.dataRowOf(child);
    EXPECT_EQ(m.indexOfDataRow(row, 1), child);
    EXPECT_EQ(m.dataRowOf(admin), -1);
}
