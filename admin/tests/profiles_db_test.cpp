/*
 * Tests profiles and operations on a real users database, where rights run from operator to role
 * to profile to operation. Validation is separate from saving: ValidareProfil only returns the
 * message to show, and SalveazaProfil writes whatever it is given. The later tests delete a
 * profile and look at the right that hung on it, then create, search and try to delete an
 * operation. Writes go through the fixture's scrie, which runs a callback with a transaction and
 * returns its result.
 */
#include "admin/tests/users_fixture.h"
#include "platform/db/db_error.h"
#include "shell/core/rights.h"

#include <gtest/gtest.h>

using namespace admin;
using admin::test::UsersDb;

TEST(ProfilesDb, CardValidationAndSaveRewritesTheGrants)
{
    UsersDb f;
    const int p = f.profil(QStringLiteral("Vanzari"), {461});
    // In order: a blank name, a name equal to the existing one once trimmed and compared without
    // case, an empty operation list, and an edit that keeps its own name, which is accepted.
    struct Caz {
        ModProfil mod;
        QString denumire;
        QList<int> operatii;
        QString mesaj;
    } cazuri[] = {
        {ModProfil::Nou, QStringLiteral(" "), {1}, kMesajFaraDenumireProfil},
        {ModProfil::Nou, QStringLiteral(" VANZARI"), {1}, kMesajProfilExistent},
        {ModProfil::Nou, QStringLiteral("Altul"), {}, kMesajFaraOperatii},
        {ModProfil::Modificare, QStringLiteral("Vanzari"), {1}, QString()},
    };
    for (const auto& c : cazuri) {
        platform::db::Transaction tr(f.t.db);
        const auto e = ValidareProfil(f.t.db, tr, c.mod, {p, c.denumire, QString(), c.operatii});
        // No error is compared as an empty text, so the accepted case fits the same table.
        EXPECT_EQ(e ? e->mesaj : QString(), c.mesaj) << c.denumire.toStdString();
    }

    // an operation listed twice is written twice; mode 2 keeps the name as typed
    f.scrie([&](platform::db::Transaction& tr) {
        // The name keeps its spaces but the description is trimmed, " d " becoming "d". The list
        // replaces the old grants instead of adding to them.
        return SalveazaProfil(f.t.db, tr, ModProfil::Modificare, {p, QStringLiteral(" Vanzari "), QStringLiteral(" d "),
                                                                   {466, 466, 1}});
    });
    EXPECT_EQ(f.s(QStringLiteral("select DENUMIRE || '|' || DESCRIERE from PROFILE where ID = %1").arg(p)),
              QStringLiteral(" Vanzari |d"));
    // The inner select orders by ID, so the list shows the grants as they were written. Operation
    // 461, granted when the profile was made, must no longer appear.
    EXPECT_EQ(f.s(QStringLiteral("select list(IDOPERATIE || ':' || ACCESS, ',') from (select IDOPERATIE, ACCESS from "
                                 "LEG_OPERATII_PROFILE where IDPROFILE = %1 order by ID)")
                      .arg(p)),
              QStringLiteral("466:1,466:1,1:1"));
}

TEST(ProfilesDb, DeletingAProfileRemovesItsLinksAndItsRights)
{
    UsersDb f;
    // Builds the whole chain: operator u has role r, role r has profile p, and profile p grants
    // operation 461.
    const int p = f.profil(QStringLiteral("P"), {461});
    const int r = f.rol(QStringLiteral("R"), 1, {p});
    const int u = f.utilizator(QStringLiteral("u"), QStringLiteral("x"), r);
    // scrie passes on what the callback returns; the 0 is only a filler, as the deletion has no id
    // to hand back.
    f.scrie([&](platform::db::Transaction& tr) { StergeProfil(f.t.db, tr, p); return 0; });
    // Three counts added together: the profile, its links to roles and its grants. The sum is 0
    // only if each of them is 0.
    EXPECT_EQ(f.s(QStringLiteral("select (select count(*) from PROFILE where ID = %1) + (select count(*) from "
                                 "LEG_PROFIL_ROLURI where IDPROFIL = %1) + (select count(*) from LEG_OPERATII_PROFILE "
                                 "where IDPROFILE = %1) from RDB$DATABASE")
                      .arg(p)),
              QStringLiteral("0"));
    platform::db::Transaction tr(f.t.db);
    // The role and the operator still exist, but no profile leads from them to the operation any
    // more.
    EXPECT_FALSE(shell::VerificaDrept(461, u, f.t.db, tr));
}

TEST(ProfilesDb, OperationsFilterSaveAndDeleteInUse)
{
    UsersDb f;
    // Has the main group searched for below but a null group, so it must not turn up in the
    // results.
    f.t.exec(QStringLiteral("insert into OPERATII (ID, DENUMIRE, GRUPA, GRUPAPRINCIPALA) values (5000, 'Fara grupa', null, 'Gestiune')"));
    // Id 0 asks for a new operation; the call returns the id it was given.
    const int nou = f.scrie([&](platform::db::Transaction& tr) {
        return SalveazaOperatie(f.t.db, tr, {0, QStringLiteral(" Gestiune "), QStringLiteral(" Test "),
                                             QStringLiteral(" Operatie test "), QStringLiteral("Acces"),
                                             QStringLiteral("expl")});
    });
    EXPECT_GT(nou, 1317);   // past the operations that come with the database
    platform::db::Transaction tr(f.t.db);
    // The filters ignore case and outer spaces: " GEST" matches the main group "Gestiune" and "te"
    // the group "Test". An empty filter, as in the last argument, restricts nothing.
    const auto gasite = InterogOperatii(f.t.db, tr, QStringLiteral(" GEST"), QStringLiteral("te"), QString());
    ASSERT_EQ(gasite.size(), 1);
    EXPECT_EQ(gasite[0].id, nou);
    EXPECT_EQ(gasite[0].denumire, QStringLiteral("Operatie test"));
    // an operation with a null group is never listed; operation 0 neither
    for (const auto& o : InterogOperatii(f.t.db, tr, QString(), QString(), QString()))
        EXPECT_TRUE(o.id != 5000 && o.id != 0);
    // Ends the reading before the fixture writes the profile that grants the new operation.
    tr.commit();

    // an operation that a profile grants cannot be deleted: the error leaves everything in place
    f.profil(QStringLiteral("P"), {nou});
    platform::db::Transaction w(f.t.db);
    EXPECT_THROW(StergeOperatie(f.t.db, w, nou), platform::db::DbError);
    // The failed deletion is rolled back before the count, which then shows that the operation is
    // still there.
    w.rollback();
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from OPERATII where ID = %1").arg(nou)), QStringLiteral("1"));
}
