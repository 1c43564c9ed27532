// Item groups and their grants: what a restricted user then sees of the items.

#include "item_fixture.h"

#include "catalog/item_groups.h"
#include "catalog/item_search.h"

namespace {

using catalog::FelGrupa;

class ItemGroupsDb : public catalog::test::ItemFixture {
protected:
    platform::db::Transaction r{ts.tg.dgest}, w{ts.tg.dgest};

    bool salveaza(FelGrupa fel, std::optional<int> id, const QString& nume, const QString& incarcata = {})
    {
        return catalog::SalveazaGrupa(fel, {id, incarcata, nume, false}, ts.tg.dgest, r, w, ts.mesaje);
    }

    int idGrupa(const char* tabela, const char* cheie, const QString& nume)
    {
        return scalar(QStringLiteral("select %1 from %2 where DENUMIRE = '%3'").arg(QLatin1String(cheie), QLatin1String(tabela), nume)).toInt();
    }

    // The item codes user 7 sees in the register's list.
    QStringList vazute(bool dupaGrupaPrincipala)
    {
        QStringList out;
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        for (catalog::openItemList(q, {catalog::CautaCod, QString(), catalog::ItemGroupRestriction{dupaGrupaPrincipala, 7}}); !q.eof(); q.next())
            out << q.field("IDPROD").asString();
        q.close();
        tr.commit();
        return out;
    }
};

TEST_F(ItemGroupsDb, GrantedGroupsAreWhatARestrictedUserSees)
{
    ASSERT_TRUE(salveaza(FelGrupa::Principala, std::nullopt, QStringLiteral(" Feronerie ")));
    ASSERT_TRUE(salveaza(FelGrupa::Principala, std::nullopt, QStringLiteral("Vopsele")));
    ASSERT_TRUE(salveaza(FelGrupa::Secundara, std::nullopt, QStringLiteral("Cabluri")));
    const int feronerie = idGrupa("GRUPA", "IDGRUPA", "Feronerie"), vopsele = idGrupa("GRUPA", "IDGRUPA", "Vopsele");
    const int cabluri = idGrupa("GRUPEMATPRIME", "ID", "Cabluri");
    EXPECT_GT(cabluri, 0);
    EXPECT_TRUE(vazute(true).isEmpty());

    ASSERT_TRUE(catalog::AcordaGrupe(FelGrupa::Principala, {{feronerie, "Feronerie"}, {vopsele, "Vopsele"}}, 7, " Ion Pop ", w, ts.mesaje));
    ASSERT_TRUE(catalog::AcordaGrupe(FelGrupa::Secundara, {{cabluri, "Cabluri"}}, 7, "Ion Pop", w, ts.mesaje));
    EXPECT_EQ(vazute(true), QStringList({"A100", "A101", "a102", "B200", "B201"}));
    EXPECT_EQ(vazute(false), QStringList({"C_1"}));
    EXPECT_EQ(scalar("select NUMEOPERATOR from PERMISIUNIGRUPE where IDGRUPA = " + QString::number(feronerie)), "Ion Pop");

    // a new name follows into the grants, not into the items: they drop out of sight
    ASSERT_TRUE(salveaza(FelGrupa::Principala, vopsele, QStringLiteral("Lacuri"), QStringLiteral("Vopsele")));
    EXPECT_EQ(scalar("select NUMEGRUPA from PERMISIUNIGRUPE where IDGRUPA = " + QString::number(vopsele)), "Lacuri");
    EXPECT_EQ(vazute(true), QStringList({"A100", "A101", "a102"}));

    // revoking the secondary grant leaves the main ones
    const int permisiune = scalar("select ID from PERMISIUNIGRUPEMATPRIME").toInt();
    ASSERT_TRUE(catalog::RevocaGrupe(FelGrupa::Secundara, {permisiune}, w, ts.mesaje));
    EXPECT_TRUE(vazute(false).isEmpty());
    EXPECT_EQ(count("select count(*) from PERMISIUNIGRUPE"), 2);

    // deleting a group deletes its grants, the items keep their group's name
    ASSERT_TRUE(catalog::StergeGrupa(FelGrupa::Principala, feronerie, w, ts.mesaje));
    EXPECT_EQ(count("select count(*) from PERMISIUNIGRUPE"), 1);
    EXPECT_EQ(count("select count(*) from PRODUSE where GRUPA = 'Feronerie'"), 3);
}

TEST_F(ItemGroupsDb, NamesAreUniqueWithoutRegardToCase)
{
    ASSERT_TRUE(salveaza(FelGrupa::Principala, std::nullopt, QStringLiteral("Metale")));
    EXPECT_FALSE(salveaza(FelGrupa::Principala, std::nullopt, QStringLiteral("METALE")));
    EXPECT_EQ(ts.mesaje.last().titlu, "Grupa noua");
    EXPECT_EQ(ts.mesaje.lastText(), "Grupa cu denumirea METALE exista in baza de date");
    // changing only the letter case of a group is refused: the look-up finds the group itself
    const int id = idGrupa("GRUPA", "IDGRUPA", "Metale");
    EXPECT_FALSE(salveaza(FelGrupa::Principala, id, QStringLiteral("metale"), QStringLiteral("Metale")));
    EXPECT_TRUE(salveaza(FelGrupa::Principala, id, QStringLiteral("Metale"), QStringLiteral("Metale")));
    // a main group may have an empty name, a secondary one may not
    EXPECT_TRUE(salveaza(FelGrupa::Principala, std::nullopt, QString()));
    EXPECT_FALSE(salveaza(FelGrupa::Secundara, std::nullopt, QStringLiteral(" ")));
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti denumirea grupei!");
}

} // namespace
