// The dictionaries the item card draws texts from, and what their pickers
// write into the open card.

#include "item_fixture.h"

#include "catalog/item_dictionaries.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_card_window.h"

#include <QLineEdit>

namespace {

// Both transactions are constructed before ItemFixture::SetUp sets the path of dgest and opens it,
// since gtest calls SetUp after the constructors. They can be used from the test bodies on, not in
// a constructor.
class ItemDictionariesDb : public catalog::test::ItemFixture {
protected:
    platform::db::Transaction r{ts.tg.dgest}, w{ts.tg.dgest};
};

TEST_F(ItemDictionariesDb, OutsideServicesAndTheirUse)
{
    // A unit made of spaces counts as missing.
    EXPECT_FALSE(catalog::SalveazaServiciuTerti({std::nullopt, "Vopsire", " ", 3}, ts.tg.dgest, w, ts.mesaje));
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti unitatea de masura!");
    // The name is stored trimmed: the select below finds it without the leading space.
    ASSERT_TRUE(catalog::SalveazaServiciuTerti({std::nullopt, " Vopsire ", "mp", 12.5}, ts.tg.dgest, w, ts.mesaje));
    ASSERT_TRUE(catalog::SalveazaServiciuTerti({std::nullopt, "Sablare", "mp", 4}, ts.tg.dgest, w, ts.mesaje));
    const int vopsire = scalar("select ID from SERVTERTI where DENUMIRE = 'Vopsire'").toInt();
    const int sablare = scalar("select ID from SERVTERTI where DENUMIRE = 'Sablare'").toInt();
    EXPECT_NE(vopsire, sablare);
    // One item now uses the service, which is enough to block its deletion.
    run({QStringLiteral("insert into SERVARTICOLE (IDSERV, IDPROD, VALOARE) values (%1, 'A100', 1)").arg(vopsire)});
    EXPECT_FALSE(catalog::StergeServiciuTerti(vopsire, r, w, ts.mesaje));
    EXPECT_EQ(ts.mesaje.lastText(), "Nu pot sterge serviciul! Este folosit in articole!");
    // Deleting an unused service asks for confirmation, so the answer has to be queued before the
    // call.
    ts.mesaje.answers = {true};
    EXPECT_TRUE(catalog::StergeServiciuTerti(sablare, r, w, ts.mesaje));
    EXPECT_EQ(count("select count(*) from SERVTERTI"), 1);
}

// The first argument chooses the list, stored as TIPATRIBUT. Inside one list a text is compared
// trimmed and without regard to case, so "s235" collides with " S235 ", while list 1 accepts the
// same text.
TEST_F(ItemDictionariesDb, AttributeListsAreUniqueEachOnItsOwn)
{
    ASSERT_TRUE(catalog::SalveazaAtribut(0, std::nullopt, {}, QStringLiteral(" S235 "), r, w, ts.mesaje));
    EXPECT_FALSE(catalog::SalveazaAtribut(0, std::nullopt, {}, QStringLiteral("s235"), r, w, ts.mesaje));
    EXPECT_EQ(ts.mesaje.lastText(), "Atributul introdus exista in baza de date ");
    EXPECT_TRUE(catalog::SalveazaAtribut(1, std::nullopt, {}, QStringLiteral("S235"), r, w, ts.mesaje));
    // List 0 holds a single row at this point, so the select needs no condition on the text.
    const int id = scalar("select ID from ATRIBUTEPROD where TIPATRIBUT = 0").toInt();
    // only the letter case changed: the look-up finds the row itself
    EXPECT_FALSE(catalog::SalveazaAtribut(0, id, QStringLiteral("S235"), QStringLiteral("s235"), r, w, ts.mesaje));
    // The refusal of a change starts with a space, unlike the refusal of a new attribute above.
    EXPECT_EQ(ts.mesaje.lastText(), " Atributul introdus exista in baza de date ");
    EXPECT_TRUE(catalog::SalveazaAtribut(0, id, QStringLiteral("S235"), QStringLiteral("S355"), r, w, ts.mesaje));
    // parameter names may repeat
    EXPECT_TRUE(catalog::SalveazaParametruArticol(std::nullopt, QStringLiteral("Culoare"), w, ts.mesaje));
    EXPECT_TRUE(catalog::SalveazaParametruArticol(std::nullopt, QStringLiteral("Culoare"), w, ts.mesaje));
    EXPECT_EQ(count("select count(*) from PARAMETRII where DENUMIRE = 'Culoare'"), 2);
}

// The card has to be open before the picks, since they are written into its controls. It is read
// back both through the controls and through citesteFisa, because the ID of a pick is not visible
// in the text.
TEST_F(ItemDictionariesDb, PicksLandInTheOpenCard)
{
    auto* c = ts.registry.sharedWindow<catalog::TForm2>();
    ASSERT_TRUE(c);
    shell::PickedRow a, b;
    a.set("ID", 5);
    a.set("DENUMIRE", "Vopsire");
    a.set("UM", "mp");
    b.set("ID", 6);
    b.set("DENUMIRE", "Sablare");
    b.set("UM", "mp");
    // The window name and the mode number together select what happens to the picked rows;
    // registerWindows has set these up in SetUp.
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm633"), 1, {a, b}));
    catalog::GrilaFisa* serv = c->grila(QStringLiteral("serv"));
    // Two picked rows become two grid rows in the order of the pick, so row 1 is Sablare.
    ASSERT_EQ(serv->rowCount(), 2);
    EXPECT_EQ(serv->text(1, "servDEN"), "Sablare");
    // The pick carries no value, so the new row starts at 0.
    EXPECT_DOUBLE_EQ(serv->valoare(1, "servVALUM").toDouble(), 0);

    shell::PickedRow cpv;
    cpv.set("ID", 7);
    cpv.set("COD", "03000000");
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm470"), 1, {cpv}));
    EXPECT_EQ(c->cxButtonEdit8->text(), "03000000");
    // The edit shows the code, while the record keeps the ID that came with it.
    EXPECT_EQ(c->citesteFisa().idCodCpv, 7);

    shell::PickedRow grupa;
    grupa.set("ID", 3);
    grupa.set("DENUMIRE", " Metale ");
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm742"), 3, {grupa}));
    // The group's name is trimmed on its way into the card.
    EXPECT_EQ(c->cxButtonEdit4->text(), "Metale");
    EXPECT_EQ(c->citesteFisa().idGrupaP, 3);
    c->close();
}

} // namespace
