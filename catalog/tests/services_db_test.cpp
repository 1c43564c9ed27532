// Invoiced and purchase services, service sources, commercial groups and item types.

#include "catalog/services.h"
#include "catalog/tests/item_card_fixture.h"

namespace {

// Exercises the save and delete operations of the small service registers against the database
// prepared by the item card fixture. The operations write through w and report refusals to mesaje,
// and the tests then compare the last message or read the stored row back. The class adds nothing
// to the fixture and only gives these tests their own group name.
class ServicesDb : public catalog::test::FisaArticolDb {};

TEST_F(ServicesDb, AnInvoicedServiceWithoutCodeTakesItsKey)
{
    // No id means a new row. The save writes the generated key back into s.id, which the later
    // saves of the same object rely on to update that row.
    catalog::ServiciuFacturat s{std::nullopt, QString(), QStringLiteral(" Transport "), QStringLiteral("km"), QStringLiteral("KMT"), 12.3456, 51};
    ASSERT_TRUE(catalog::SalveazaServiciuFacturat(s, QStringLiteral("Ion Pop"), t.db, w, mesaje)) << mesaje.lastText().toStdString();
    ASSERT_TRUE(s.id);
    EXPECT_EQ(t.scalar("select CODSERVICIU || '/' || DENUMIRE || '/' || cast(COST as decimal(18,4)) || '/' || OPERATOR from SERVICIIFACTURATE"),
              QStringLiteral("%1/Transport/12.3456/Ion Pop").arg(*s.id));
    // With an id already set, an empty code is stored as empty: the key stands in for a missing
    // code only when the row is created.
    s.cod.clear();
    ASSERT_TRUE(catalog::SalveazaServiciuFacturat(s, QStringLiteral("Ion Pop"), t.db, w, mesaje));
    EXPECT_EQ(t.scalar("select CODSERVICIU from SERVICIIFACTURATE"), "");
    s.denumire = QStringLiteral(" ");
    EXPECT_FALSE(catalog::SalveazaServiciuFacturat(s, QStringLiteral("Ion Pop"), t.db, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Introduceti denumirea prestarii/serviciului ");
}

TEST_F(ServicesDb, DefaultsUniquenessAndTypes)
{
    EXPECT_FALSE(catalog::StergeServiciuAchizitie(0, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Nu pot sterge o inregistrare implicita!");
    EXPECT_EQ(mesaje.log.size(), 1u);   // refused before any question

    ASSERT_TRUE(catalog::SalveazaSursa({std::nullopt, {}, QStringLiteral("S1"), QStringLiteral("Sursa 1")}, "Ion Pop", r, w, mesaje));
    // Codes are compared without regard to case, so s1 is refused while S1 exists.
    EXPECT_FALSE(catalog::SalveazaSursa({std::nullopt, {}, QStringLiteral("s1"), QStringLiteral("Alta")}, "Ion Pop", r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Codul introdus exista in baza de date ");
    const int id = t.scalar("select ID from SURSE where CODSURSA = 'S1'").toInt();
    // An edit passes the former code beside the new one; an unchanged code is not reported as a
    // duplicate of its own row.
    EXPECT_TRUE(catalog::SalveazaSursa({id, "S1", QStringLiteral("S1"), QStringLiteral("Sursa unu")}, "Ion Pop", r, w, mesaje));
    // Changing only the case counts as a new code, and the search then finds S1. The edit's
    // message has no trailing space, unlike the one for a new row.
    EXPECT_FALSE(catalog::SalveazaSursa({id, "S1", QStringLiteral("s1"), QStringLiteral("Sursa unu")}, "Ion Pop", r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Codul introdus exista in baza de date");

    ASSERT_TRUE(catalog::SalveazaGrupaProduse(std::nullopt, {}, QStringLiteral(" Usi "), r, w, mesaje));
    // The stored name lost its spaces, and the comparison ignores case, so USI equals " Usi ".
    EXPECT_FALSE(catalog::SalveazaGrupaProduse(std::nullopt, {}, QStringLiteral("USI"), r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Grupa introdusa exista in baza de date ");
    // Item types have no uniqueness rule: the same name is accepted twice and leaves two rows.
    EXPECT_TRUE(catalog::SalveazaTipArticol(std::nullopt, QStringLiteral("Ambalaje"), QString(), w, mesaje));
    EXPECT_TRUE(catalog::SalveazaTipArticol(std::nullopt, QStringLiteral("Ambalaje"), QStringLiteral("a doua"), w, mesaje));
    EXPECT_EQ(numar("select count(*) from TIPARTICOL"), 2);
}

} // namespace
