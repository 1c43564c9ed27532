/*
 * Tests the role functions on a users database: validation of the card, the tree of parents and
 * its ranks, deletion, and the links that give users their rights. UsersDb supplies the profiles,
 * roles and users, and the changes under test run inside f.scrie, which hands each one a
 * transaction. A right reaches a user through role, then profile, then operation, so after a link
 * is cut the tests look at the listings or at shell::VerificaDrept to see it gone. Role 1 is the
 * root that the database already contains.
 */
#include "admin/access_views.h"
#include "admin/tests/users_fixture.h"
#include "shell/core/rights.h"

#include <gtest/gtest.h>

using namespace admin;
using admin::test::UsersDb;

namespace {
QList<int> ids(const QList<Rol>& r)
{
    QList<int> out;
    for (const auto& x : r)
        out << x.id;
    return out;
}
} // namespace

TEST(RolesDb, CardValidationInOrder)
{
    UsersDb f;
    f.rol(QStringLiteral("Agenti"), 1, {});
    // An empty mesaj means that the card is accepted. "  aGENTI " clashes with "Agenti", so names
    // are compared trimmed and in any case. The fourth case pairs a missing parent with a
    // modification and still reports the parent.
    struct Caz {
        ModRol mod;
        std::optional<int> parinte;
        QString denumire, mesaj;
    } cazuri[] = {
        {ModRol::Nou, std::nullopt, QStringLiteral("X"), kMesajFaraParinte},
        {ModRol::Nou, 1, QStringLiteral("  aGENTI "), kMesajRolExistent},
        {ModRol::Nou, 1, QStringLiteral("  "), kMesajFaraDenumireRol},
        {ModRol::Modificare, std::nullopt, QStringLiteral("Agenti"), kMesajFaraParinte},
        {ModRol::Modificare, 1, QStringLiteral("Agenti"), QString()},
    };
    for (const auto& c : cazuri) {
        platform::db::Transaction tr(f.t.db);
        const auto e = ValidareRol(f.t.db, tr, c.mod, {2, c.parinte, c.denumire, QString(), {}});
        EXPECT_EQ(e ? e->mesaj : QString(), c.mesaj) << c.denumire.toStdString();
    }
}

TEST(RolesDb, ParentsOfferedNeverIncludeTheRoleOrItsSubtree)
{
    UsersDb f;
    // Builds the chain A, B, C below the root, with D beside A.
    const int a = f.rol(QStringLiteral("A"), 1, {});
    const int b = f.rol(QStringLiteral("B"), a, {});
    const int c = f.rol(QStringLiteral("C"), b, {});
    const int d = f.rol(QStringLiteral("D"), 1, {});
    platform::db::Transaction tr(f.t.db);
    // RANK is the depth in the tree: root 0, A 1, B 2, C 3, D 1. The inner query orders by ID so
    // that the joined text comes in the order the roles were made.
    EXPECT_EQ(f.s(QStringLiteral("select list(RANK, ',') from (select RANK from ROLURI order by ID)")),
              QStringLiteral("0,1,2,3,1"));
    // Choosing B or C as A's parent would close a loop, so the whole subtree is left out, not just
    // A itself. The root and D remain possible.
    auto oferite = ids(InterogareRoluriParinte(f.t.db, tr, false, a));
    EXPECT_FALSE(oferite.contains(a) || oferite.contains(b) || oferite.contains(c));
    EXPECT_TRUE(oferite.contains(1) && oferite.contains(d));
    tr.commit();

    // moving A under D moves its subtree down one level
    f.scrie([&](platform::db::Transaction& t) {
        // Only A is written, yet the ranks below it must follow: A goes from 1 to 2, B from 2 to 3
        // and C from 3 to 4, while D keeps 1.
        return SalveazaRol(f.t.db, t, ModRol::Modificare, {a, d, QStringLiteral("A"), QString(), {}});
    });
    EXPECT_EQ(f.s(QStringLiteral("select list(RANK, ',') from (select RANK from ROLURI order by ID)")),
              QStringLiteral("0,2,3,4,1"));
    // C was held back only as a descendant of A; with no such role named in the call it is offered
    // again.
    EXPECT_TRUE(ids(InterogareRoluriParinte(f.t.db, f.t.tr, true, 0)).contains(c));
}

TEST(RolesDb, DeleteRefusedForAParentAndLeavesItsUsersWithoutRights)
{
    UsersDb f;
    const int p = f.profil(QStringLiteral("P"), {461});
    const int parinte = f.rol(QStringLiteral("Sefi"), 1, {p});
    const int copil = f.rol(QStringLiteral("Agenti"), parinte, {});
    const int u = f.utilizator(QStringLiteral("sef"), QStringLiteral("x"), parinte);
    const int v = f.utilizator(QStringLiteral("agent"), QStringLiteral("x"), copil);
    platform::db::Transaction tr(f.t.db);
    EXPECT_TRUE(shell::VerificaDrept(461, u, f.t.db, tr));
    // rights do not pass down the tree
    EXPECT_FALSE(shell::VerificaDrept(461, v, f.t.db, tr));
    // The parent counts as used because it has a child. The child has a user of its own and still
    // does not, so users do not stand in the way of a deletion.
    EXPECT_TRUE(RolFolosit(f.t.db, tr, parinte));
    EXPECT_FALSE(RolFolosit(f.t.db, tr, copil));
    tr.commit();

    f.scrie([&](platform::db::Transaction& t) {
        // The order matters: while the child exists, its parent is in use.
        StergeRol(f.t.db, t, copil);
        // the parent, now childless, goes with its profile link and user link
        StergeRol(f.t.db, t, parinte);
        return 0;
    });
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER in (%1, %2)").arg(u).arg(v)),
              QStringLiteral("0"));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_PROFIL_ROLURI where IDPROFIL = %1").arg(p)), QStringLiteral("0"));
    // Opened after the deletion, so this check reads the state left by it: the user who had
    // operation 461 at the start no longer has it.
    platform::db::Transaction tr2(f.t.db);
    EXPECT_FALSE(shell::VerificaDrept(461, u, f.t.db, tr2));
}

TEST(RolesDb, AttachedProfilesAreRewrittenAndAccessPathsFollow)
{
    UsersDb f;
    // P1 brings two operations and P2 one, so the single user of role R has three access paths.
    // The counts below all start from this three.
    const int p1 = f.profil(QStringLiteral("P1"), {461, 466});
    const int p2 = f.profil(QStringLiteral("P2"), {467});
    const int r = f.rol(QStringLiteral("R"), 1, {p1, p2});
    const int u = f.utilizator(QStringLiteral("u"), QStringLiteral("x"), r);
    f.utilizator(QStringLiteral("fara"), QStringLiteral("x"), f.rol(QStringLiteral("Gol"), 1, {}));

    platform::db::Transaction tr(f.t.db);
    auto linii = InterogareProfileRoluri(f.t.db, tr, CampFiltruAcces::CodOperatie, QString(), 0);
    EXPECT_EQ(linii.size(), 3);   // the user of the empty role gives none
    // The blank before 46 is ignored and the code is matched by its beginning, so 461, 466 and 467
    // all stay in.
    EXPECT_EQ(InterogareProfileRoluri(f.t.db, tr, CampFiltruAcces::CodOperatie, QStringLiteral(" 46"), 0).size(), 3);
    EXPECT_EQ(InterogareProfileRoluri(f.t.db, tr, CampFiltruAcces::Profil, QStringLiteral("p2"), 0).size(), 1);
    EXPECT_EQ(InterogareProfileRoluri(f.t.db, tr, CampFiltruAcces::CodOperatie, QString(), 2).size(), 1);
    EXPECT_EQ(InterogareDrepturi(f.t.db, tr, u).size(), 3);
    EXPECT_EQ(InterogareUserOperatie(f.t.db, tr, 467), QStringList{QStringLiteral("Nume u")});
    // Two lines belong to P1. The loop ends with the last of them, which is enough: both share the
    // link between profile and role, and either right will do for the deletion.
    int legaturaP1 = 0, dreptP1 = 0;
    for (const auto& l : linii)
        if (l.idProfil == p1) {
            legaturaP1 = l.idProfilRol;
            dreptP1 = l.idDrept;
        }
    tr.commit();

    // Removes one of P1's two rights, so three paths become two. Detaching P1 from the role then
    // takes its other right away, and only P2's path is left.
    f.scrie([&](platform::db::Transaction& t) { StergeDreptDinProfil(f.t.db, t, dreptP1); return 0; });
    EXPECT_EQ(InterogareProfileRoluri(f.t.db, f.t.tr, CampFiltruAcces::Rol, QStringLiteral("r"), 0).size(), 2);
    f.scrie([&](platform::db::Transaction& t) { StergeProfilDinRol(f.t.db, t, legaturaP1); return 0; });
    EXPECT_EQ(InterogareProfileRoluri(f.t.db, f.t.tr, CampFiltruAcces::Rol, QStringLiteral("r"), 0).size(), 1);
    f.t.tr.commit();

    // "Atasare profile" with nothing ticked removes every profile of the role
    f.scrie([&](platform::db::Transaction& t) { SalveazaProfileRol(f.t.db, t, r, {}); return 0; });
    platform::db::Transaction tr3(f.t.db);
    EXPECT_TRUE(InterogareProfile(f.t.db, tr3, r).isEmpty());
    // Operation 467 came through P2 alone, so it is lost once the role has no profiles.
    EXPECT_FALSE(shell::VerificaDrept(467, u, f.t.db, tr3));
}
