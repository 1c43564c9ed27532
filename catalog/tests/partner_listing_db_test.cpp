// The partner register's listing: the row cap, partner 0, the picker modes that
// narrow it, the search columns and the grouping.

#include "partner_fixture.h"

#include "catalog/partner_listing.h"

namespace {

using catalog::PartnerListing;
using catalog::PartnerSearch;

// Runs the partner listing query against the fixture database and compares the names that come
// back. A test fills PARTENERI, sets the fields of a PartnerListing and passes it to names, which
// prepares the query, reads it to the end and returns a sorted list; search is the short way in
// for one column and one text. names reads in a transaction of its own, so the rows inserted
// before it must be committed by then.
class PartnerListingDb : public catalog::test::PartnerFixture {
protected:
    QStringList names(const PartnerListing& l)
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        catalog::prepareListing(q, l);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.field("DENUMIRE").asString();
        // Sorting drops the order the query gave, so these tests prove which rows are listed but
        // not their sequence.
        out.sort();
        return out;
    }

    QStringList search(PartnerSearch criteriu, const QString& text)
    {
        PartnerListing l;
        l.criteriu = static_cast<int>(criteriu);
        l.text = text;
        return names(l);
    }
};

TEST_F(PartnerListingDb, AtMost2000RowsUnlessAllAreAskedForAndNeverPartnerZero)
{
    // Inserts partners 1 to 2003, three more than the cap, so a capped listing and a full one give
    // different counts.
    exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 2003) do begin "
                        "insert into PARTENERI (IDPARTENER, DENUMIRE) values (:i, 'P' || :i); i = i + 1; end end"));
    PartnerListing l;
    EXPECT_EQ(names(l).size(), 2000);
    l.totiPartenerii = true;
    const QStringList all = names(l);
    // The count equals the rows inserted above; any further row, partner 0 included, would make it
    // 2004.
    EXPECT_EQ(all.size(), 2003);
    EXPECT_FALSE(all.contains(u"-"));
}

TEST_F(PartnerListingDb, ModesFourAndFiveOfferOnlyTheD394TypesBelowFiveAndSix)
{
    // Key, name and TIPPARTINT all take the same number, so an expected name such as T4 also tells
    // the type.
    for (int t = 1; t <= 6; ++t)
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, TIPPARTINT) values (%1, 'T%1', %1)").arg(t));
    partner(7, QStringLiteral("Fara tip"));
    PartnerListing l;
    l.modAlegere = 4;
    EXPECT_EQ(names(l), (QStringList{"T1", "T2", "T3", "T4"}));
    l.modAlegere = 5;
    EXPECT_EQ(names(l), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
    // Mode 13 narrows nothing: the six typed partners and the one without a type make seven.
    l.modAlegere = 13;
    EXPECT_EQ(names(l).size(), 7);
}

TEST_F(PartnerListingDb, EachSearchColumnMatchesABeginningInAnyLetterCase)
{
    partner(1, QString::fromUtf8("Ștefan Construct SRL"), QStringLiteral("RO123"));
    partner(2, QStringLiteral("Constructii Stefan SA"), QStringLiteral("456"));
    // The quote is doubled for the SQL literal; the stored name has a single one, as the expected
    // "O'Brien Ltd" shows.
    partner(3, QStringLiteral("O''Brien Ltd"));
    partner(4, QStringLiteral("Alfa_Beta"));
    partner(5, QStringLiteral("AlfaXBeta"));
    // Only partner 2 gets a town, county and address, so the last three cases can find nobody
    // else.
    exec(QStringLiteral("update PARTENERI set LOCALITATEA = 'Iasi', JUDET = 'Iasi', ADRESA = 'Str. Mare 1' where IDPARTENER = 2"));

    // Blanks around the text are ignored, as the first case shows. An empty text on the fiscal
    // code still leaves out partners 3 to 5, which were given no code.
    const struct {
        PartnerSearch criteriu;
        const char* text;
        QStringList expected;
    } cases[] = {
        {PartnerSearch::Denumire, "  ștefan", {QString::fromUtf8("Ștefan Construct SRL")}},
        {PartnerSearch::Denumire, "CONSTR", {QStringLiteral("Constructii Stefan SA")}},   // not further on in the name
        {PartnerSearch::Denumire, "o'b", {QStringLiteral("O'Brien Ltd")}},                  // a quote is only a letter
        {PartnerSearch::Denumire, "alfa_b", {QStringLiteral("AlfaXBeta"), QStringLiteral("Alfa_Beta")}},   // "_" is any letter
        {PartnerSearch::Denumire, "%beta", {QStringLiteral("AlfaXBeta"), QStringLiteral("Alfa_Beta")}},    // "%" any text
        {PartnerSearch::CodFiscal, "ro1", {QString::fromUtf8("Ștefan Construct SRL")}},
        {PartnerSearch::CodFiscal, "", {QString::fromUtf8("Ștefan Construct SRL"), QStringLiteral("Constructii Stefan SA")}},
        {PartnerSearch::Localitatea, "ia", {QStringLiteral("Constructii Stefan SA")}},
        {PartnerSearch::Judetul, "IASI", {QStringLiteral("Constructii Stefan SA")}},
        {PartnerSearch::Adresa, "str. m", {QStringLiteral("Constructii Stefan SA")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList expected = c.expected;
        // names returns a sorted list, so the expected names need the same order.
        expected.sort();
        EXPECT_EQ(search(c.criteriu, QString::fromUtf8(c.text)), expected);
    }
}

TEST_F(PartnerListingDb, ABankAccountListsItsPartnerOnceAndAGroupingOnlyItsMembers)
{
    partner(1, QStringLiteral("Alfa"));
    partner(2, QStringLiteral("Beta"));
    exec(QStringLiteral("insert into PBCONT (IDPART, NRCONT) values (1, 'RO49AAAA1')"));
    // Two accounts of partner 1 begin with the searched text when case is ignored, so a plain join
    // would list Alfa twice.
    exec(QStringLiteral("insert into PBCONT (IDPART, NRCONT) values (1, 'ro49aaaa2')"));
    exec(QStringLiteral("insert into PBCONT (IDPART, NRCONT) values (2, 'RO50BBBB')"));
    EXPECT_EQ(search(PartnerSearch::ContBancar, QStringLiteral("RO49a")), QStringList{"Alfa"});

    exec(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) select IDGRUPAP, 2 from GRUPAREPART where DENUMIRE = 'Furnizori'"));
    PartnerListing l;
    // The blanks around the grouping's name must not keep it from being found.
    l.grupare = QStringLiteral(" Furnizori ");
    EXPECT_EQ(names(l), QStringList{"Beta"});
    // Nobody was put in this grouping, and the result is an empty list, not the whole register.
    l.grupare = QStringLiteral("Clienti mari");
    EXPECT_EQ(names(l), QStringList());
}

TEST_F(PartnerListingDb, TheNameSearchNarrowsByTheLowerCasedNameIndex)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    // RDB$EXPRESSION_SOURCE is filled only for indexes on an expression, so indexes on plain
    // columns stay out of the result. The test checks that the indexes exist, not that a query
    // plan uses them.
    q.setSql(QStringLiteral("select rdb$index_name from rdb$indices where rdb$relation_name = 'PARTENERI' and "
                            "rdb$expression_source is not null order by 1"));
    QStringList indexes;
    for (q.open(); !q.eof(); q.next())
        indexes << q.field(0).asString().trimmed();
    EXPECT_EQ(indexes, (QStringList{"IX_PARTENERI_CODFISC_LOWER", "IX_PARTENERI_DENUMIRE_LOWER"}));
}

} // namespace
