// The register's list: a lower-cased prefix of the chosen column, LIKE only
// for a typed pattern, never the placeholder "-", and the group restriction of
// users without right 1189.

#include "item_fixture.h"

#include "catalog/item_search.h"

namespace {

using catalog::ItemListFilter;

// Runs the item list query against the fixture's items and compares the codes it returns. Tests
// describe a search as an ItemListFilter of column, text and optional group restriction, and
// listed() opens it in a transaction of its own. The restriction comes from itemGroupRestriction,
// which depends on the user's right and on a company setting, and is then passed on in the filter.
// Two checks look at the SQL text instead, because the choice between a prefix and a pattern
// search does not show in the rows.
class ItemSearchDb : public catalog::test::ItemFixture {
protected:
    QStringList listed(const ItemListFilter& f)
    {
        QStringList out;
        // A new transaction for each call, so the list reflects what run() changed just before,
        // such as the grants and the setting in the last test.
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        for (catalog::openItemList(q, f); !q.eof(); q.next())
            out << q.field("IDPROD").asString();
        q.close();
        tr.commit();
        return out;
    }

    // Shorthand for a search without a group restriction; nullopt means that the list is not
    // limited, which is different from a restriction that grants nothing.
    QStringList listed(int column, const QString& text) { return listed(ItemListFilter{column, text, std::nullopt}); }
};

TEST_F(ItemSearchDb, EachColumnMatchesALowerCasedTrimmedPrefix)
{
    struct Case {
        int column;
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {catalog::CautaCod, "a10", {"A100", "A101", "a102"}},
        {catalog::CautaCod, " A1 ", {"A100", "A101", "a102"}},
        {catalog::CautaCod, "b2", {"B200", "B201"}},
        {catalog::CautaCod, "100", {}},   // a prefix, not a part
        {catalog::CautaDenumire, "SURUB m", {"A100", "A101"}},
        {catalog::CautaDenumire, "ștergător", {"B201"}},
        {catalog::CautaDenumire, "ȘTERG", {"B201"}},
        {catalog::CautaCodIntern, "din 93", {"A100", "A101", "a102"}},
        {catalog::CautaCodIntern, "din 934", {"a102"}},
        {catalog::CautaCodIntern, "ral", {"B200"}},
    };
    for (const Case& c : cases) {
        // Sorted because only the set of matches is checked here. The sort is case-sensitive,
        // which puts "a102" after "A101" and explains the order in the expected lists.
        QStringList got = listed(c.column, QString::fromUtf8(c.text));
        got.sort();
        EXPECT_EQ(got, c.expected) << c.column << " " << c.text;
    }
}

TEST_F(ItemSearchDb, OnlyATypedPatternIsMatchedWithLike)
{
    // "_" is a code's own character until it is taken as a pattern: it matches
    // one character anywhere, here "C_1" and nothing else has a second letter "_"
    EXPECT_EQ(listed(catalog::CautaCod, QStringLiteral("c_")), QStringList{QStringLiteral("C_1")});
    // The pattern is open at its end: in A100 the "_" takes the "1", the "0" matches, and the last
    // "0" is left over.
    EXPECT_EQ(listed(catalog::CautaCod, QStringLiteral("a_0")), (QStringList{QStringLiteral("A100"), QStringLiteral("A101"),
                                                                            QStringLiteral("a102")}));
    // The leading "%" lets the match begin inside the name, so "%m10" finds "Surub M10x50", while
    // "Surub M8x40" has no "m10" in it.
    EXPECT_EQ(listed(catalog::CautaDenumire, QStringLiteral("%m10")), QStringList{QStringLiteral("A101")});
    EXPECT_TRUE(catalog::itemListSql({catalog::CautaDenumire, QStringLiteral("sur"), std::nullopt}).contains(u"starting with"));
    EXPECT_TRUE(catalog::itemListSql({catalog::CautaDenumire, QStringLiteral("%ur"), std::nullopt}).contains(u" like "));
}

TEST_F(ItemSearchDb, AnEmptySearchListsEveryItemButThePlaceholder)
{
    const QStringList all = listed(catalog::CautaCod, QString());
    EXPECT_EQ(all.size(), 6);
    EXPECT_FALSE(all.contains(QStringLiteral("-")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSE where IDPROD = '-'")), 1);
}

TEST_F(ItemSearchDb, ARestrictedUserSeesTheItemsOfTheGroupsGrantedToHim)
{
    // User 7 gets group 2 in one table and group 3 in the other, and user 8 gets group 1. The
    // items of group 1 must stay out of the lists of user 7.
    run({QStringLiteral("insert into PERMISIUNIGRUPE (NUMEGRUPA, IDGRUPA, IDUSER, NUMEOPERATOR) values ('Vopsele', 2, 7, 'Ion Pop')"),
         QStringLiteral("insert into PERMISIUNIGRUPE (NUMEGRUPA, IDGRUPA, IDUSER, NUMEOPERATOR) values ('Feronerie', 1, 8, 'Ana')"),
         QStringLiteral("insert into PERMISIUNIGRUPEMATPRIME (NUMEGRUPA, IDGRUPA, IDUSER, NUMEOPERATOR) values ('Cabluri', 3, 7, 'Ion Pop')")});
    // Works out the restriction anew on each call, so the calls after the update of CONSTANTE see
    // the new setting. The commit is only for a transaction that the call left open.
    const auto restriction = [&](bool seesAll) {
        platform::db::Transaction tr(ts.tg.dgest);
        auto r = catalog::itemGroupRestriction(seesAll, ts.tg.dgest, tr, catalog::kVizibilitateAchizitii, 7);
        if (tr.inTransaction())
            tr.commit();
        return r;
    };
    // right 1189: no restriction at all
    EXPECT_FALSE(restriction(true).has_value());
    EXPECT_EQ(listed({catalog::CautaCod, QString(), restriction(true)}).size(), 6);

    // the setting is "Nu" in a new company: by secondary group
    ASSERT_TRUE(restriction(false).has_value());
    EXPECT_FALSE(restriction(false)->byMainGroup);
    // The same user and grants give different items under the two settings: C_1 by secondary
    // group, and B200 with B201 by main group.
    EXPECT_EQ(listed({catalog::CautaCod, QString(), restriction(false)}), QStringList{QStringLiteral("C_1")});

    run({QStringLiteral("update CONSTANTE set VALOARE = 'Da' where DENUMIRE = 'Visibilitate achizitii dupa grupa principala'")});
    EXPECT_TRUE(restriction(false)->byMainGroup);
    EXPECT_EQ(listed({catalog::CautaCod, QStringLiteral("b"), restriction(false)}),
              (QStringList{QStringLiteral("B200"), QStringLiteral("B201")}));

    // a user granted nothing sees nothing
    EXPECT_TRUE(listed({catalog::CautaCod, QString(), catalog::ItemGroupRestriction{true, 99}}).isEmpty());
}

} // namespace
