// The partner groupings' save and delete, and the counties by name.

#include "partner_fixture.h"

#include "catalog/county_list.h"
#include "catalog/partner_groups.h"

namespace {

// Checks saving and deleting partner groupings and finding counties against a fixture database.
// Each save runs on its own pair of transactions, one to read and one to write, so a later step
// can rely only on what the earlier save left in the database. Outcomes are judged three ways: by
// the returned result, by the last scripted message, and by reading the tables back.
class PartnerGroupsDb : public catalog::test::PartnerFixture {
protected:
    catalog::GroupingSaveResult save(const catalog::GroupingEdit& e)
    {
        platform::db::Transaction r(db), w(db);
        return catalog::SalveazaGrupa(e, r, w, mesaje);
    }
    // Passes the result through toInt, which gives 0 for anything that is not a number, so an id
    // above 0 shows that the name was found.
    int idOf(const QString& name) { return scalar(QStringLiteral("select IDGRUPAP from GRUPAREPART where DENUMIRE = '%1'").arg(name)).toInt(); }
};

TEST_F(PartnerGroupsDb, ANameMustBeGivenAndUniqueWhateverItsCase)
{
    using R = catalog::GroupingSaveResult;
    EXPECT_EQ(save({1, 0, {}, QStringLiteral("  ")}), R::Refused);
    EXPECT_EQ(mesaje.last().titlu, u"Grupa noua");
    EXPECT_EQ(mesaje.lastText(), u"Introduceti grupa noua");
    // The name is trimmed and compared without regard to case, so " furnizori " collides with the
    // fixture's "Furnizori", and the message quotes the trimmed text.
    EXPECT_EQ(save({1, 0, {}, QStringLiteral(" furnizori ")}), R::Refused);
    EXPECT_EQ(mesaje.lastText(), u"Grupa cu denumirea furnizori exista in baza de date");
    EXPECT_EQ(save({1, 0, {}, QStringLiteral(" Export ")}), R::Written);
    EXPECT_EQ(idOf(QStringLiteral("Export")) > 0, true);

    // renaming to its own name writes without a lookup; to another's name is refused
    const int id = idOf(QStringLiteral("Furnizori"));
    EXPECT_EQ(save({2, id, QStringLiteral("Furnizori"), QStringLiteral("Furnizori")}), R::Written);
    EXPECT_EQ(save({2, id, QStringLiteral("Furnizori"), QStringLiteral("EXPORT")}), R::Refused);
    EXPECT_EQ(save({2, id, QStringLiteral("Furnizori"), QStringLiteral("Furnizori interni")}), R::Written);
    EXPECT_EQ(idOf(QStringLiteral("Furnizori interni")), id);
}

TEST_F(PartnerGroupsDb, DeletingAGroupingTakesItsMembershipsAlong)
{
    partner(5, QStringLiteral("Alfa"));
    const int id = idOf(QStringLiteral("Furnizori"));
    exec(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) values (%1, 5)").arg(id));
    platform::db::Transaction w(db);
    // No answer is scripted yet, so the question counts as declined and the delete returns false.
    // The second call has a "yes" waiting and goes through.
    EXPECT_FALSE(catalog::StergeGrupa(id, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), u"Sigur sterg inregistrarea din baza de date ? ");
    mesaje.answer(true);
    EXPECT_TRUE(catalog::StergeGrupa(id, w, mesaje));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI where IDPARTENER = 5")), 1);
}

TEST_F(PartnerGroupsDb, ACountyIsFoundByItsNameWithOrWithoutDiacritics)
{
    platform::db::Transaction tr(db);
    // The spellings cover both forms of the Romanian s, with a comma below and with a cedilla, as
    // well as plain letters, capitals and surrounding blanks.
    for (const char* name : {"Iași", "IASI", " iasi ", "Iaşi", "IAȘI"}) {
        SCOPED_TRACE(name);
        const auto c = catalog::countyByName(tr, QString::fromUtf8(name));
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->codJudet, u"IS");
        EXPECT_EQ(c->codD394, u"22");
        EXPECT_GT(c->id, 0);
    }
    EXPECT_EQ(catalog::countyByName(tr, QStringLiteral("Bucuresti"))->codD394, u"40");
    // The whole name has to match: extra text after a known county finds nothing.
    EXPECT_FALSE(catalog::countyByName(tr, QStringLiteral("Iasi 2")).has_value());

    platform::db::Query q(tr);
    catalog::prepareCounties(q, QStringLiteral(" a"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("CODD394").asString(), u"01");
}

} // namespace
