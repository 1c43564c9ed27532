// The company's units and the mapping of the standard unit codes.

#include "catalog/units.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Exercises saving, changing and deleting a unit of measure, mapping standard codes to a unit, and
// finding a unit from typed text. Writes run through one transaction and are confirmed by SQL on
// the test database, while the scripted messages record the text of a refusal.
class UnitsDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    platform::db::Transaction w{t.db};
    shell::ScriptedMessages mesaje;
};

TEST_F(UnitsDb, NewModifiedAndDeletedUnits)
{
    // A null id asks for a new unit, an existing id for a change. A name of blanks is refused even
    // though a code is given.
    EXPECT_FALSE(catalog::SalveazaUm(w, mesaje, std::nullopt, QStringLiteral("  "), QStringLiteral("H87")));
    EXPECT_EQ(mesaje.last().titlu, "Unitate de masura");
    EXPECT_EQ(mesaje.lastText(), "Introduceti denumirea unitatii de masura");

    // Both texts are trimmed before they are stored, so the queries below look for "cutie" and
    // "XBX".
    ASSERT_TRUE(catalog::SalveazaUm(w, mesaje, std::nullopt, QStringLiteral(" cutie "), QStringLiteral(" XBX ")));
    const int id = t.scalar("select IDUM from UM where DENUMIRE = 'cutie'").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(t.scalar("select CODEFACTURA from UM where IDUM = " + QString::number(id)), "XBX");
    ASSERT_TRUE(catalog::SalveazaUm(w, mesaje, id, QStringLiteral("cutii"), QString()));
    // The missing code must be stored as an empty string: a null would make the whole
    // concatenation null instead of "cutii/".
    EXPECT_EQ(t.scalar("select DENUMIRE || '/' || CODEFACTURA from UM where IDUM = " + QString::number(id)), "cutii/");
    ASSERT_TRUE(catalog::StergeUm(w, mesaje, id));
    EXPECT_EQ(t.scalar("select count(*) from UM where IDUM = " + QString::number(id)), "0");
}

TEST_F(UnitsDb, StandardCodesTakeTheOwnUnit)
{
    t.exec("insert into UMEFACTURA (COD, ROMANA, ENGLEZA) values ('H87', 'bucata', 'piece')");
    t.exec("insert into UMEFACTURA (COD, ROMANA, ENGLEZA) values ('KGM', 'kilogram', 'kilogram')");
    t.exec("insert into UMEFACTURA (COD, ROMANA, ENGLEZA) values ('MTR', 'metru', 'metre')");
    // The two listed codes take unit 5 and the trimmed name. MTR is not listed and stays at unit
    // 0, which shows that the update keeps to its list.
    ASSERT_TRUE(catalog::AplicaUmKorvane(w, mesaje, {"H87", "KGM"}, 5, QStringLiteral(" buc ")));
    EXPECT_EQ(t.scalar("select list(COD || '=' || IDUM || ':' || coalesce(DEN, '')) from (select * from UMEFACTURA order by COD)"),
              "H87=5:buc,KGM=5:buc,MTR=0:");
    // Unit 0 with an empty name undoes a mapping.
    ASSERT_TRUE(catalog::AplicaUmKorvane(w, mesaje, {"H87"}, 0, QString()));
    EXPECT_EQ(t.scalar("select IDUM || ':' || DEN from UMEFACTURA where COD = 'H87'"), "0:");

    // the typed unit is the first whose name starts with the text, unit 0 included
    platform::db::Transaction r(t.db);
    const std::optional<catalog::UmGasita> u = catalog::CautaUm(r, QStringLiteral(" KG "));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->denumire, "kg");
    // Unit 0 is a real hit, so callers must test the optional itself and not whether the id is
    // nonzero.
    EXPECT_EQ(catalog::CautaUm(r, QStringLiteral("-"))->idUm, 0);
    EXPECT_FALSE(catalog::CautaUm(r, QStringLiteral("zzz")));
}

} // namespace
