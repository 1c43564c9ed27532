/*
 * Tests the user, role and profile operations directly on the database, without windows, and
 * confirms their effect through the shell's own login and rights checks. Data is written in
 * committed transactions first, because the login reads the file through a connection of its own.
 * Where a test needs old or unusual values, it sets them with plain SQL before calling the
 * operation.
 */
#include "admin/tests/users_fixture.h"
#include "shell/core/login.h"
#include "shell/core/passwords.h"
#include "shell/core/rights.h"

#include <gtest/gtest.h>

using namespace admin;
using admin::test::UsersDb;

namespace {

// Asks for the right in a short transaction of its own and ends it before returning, so none is
// left open when login() later closes the connection.
bool drept(UsersDb& f, int op, int user)
{
    platform::db::Transaction tr(f.t.db);
    const bool r = shell::VerificaDrept(op, user, f.t.db, tr);
    tr.commit();
    return r;
}

// Closes the fixture's connection for the time of the check and opens it again afterwards, so call
// it only with no transaction open on f.t.db. The user's data is copied to out whatever the
// result, so read it only after Acceptat.
shell::RezultatVerificare login(UsersDb& f, const QString& u, const QString& p, shell::DateUtilizator* out = nullptr)
{
    f.t.db.close();   // the login opens its own connection
    shell::DateUtilizator d;
    const auto r = shell::VerificaUtilizator(f.t.path, {}, u, p, d);
    f.t.db.open();
    if (out)
        *out = d;
    return r;
}

} // namespace

TEST(UsersDb, RoleProfileOperationGrantTheCommandAndDeactivationStopsTheLogin)
{
    UsersDb f;
    // The right reaches the user in three steps: the profile holds operation 461, the role holds
    // the profile and the user holds the role. Operation 466 is in no profile of this role, so it
    // is refused.
    const int p = f.profil(QStringLiteral("Vanzari"), {461});
    const int r = f.rol(QStringLiteral("Agenti"), 1, {p});
    const int u = f.utilizator(QStringLiteral("ion"), QStringLiteral("secret"), r);
    EXPECT_TRUE(drept(f, 461, u));
    EXPECT_FALSE(drept(f, 466, u));
    // the stored password is a salted hash, never the text
    EXPECT_NE(f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(u)), QStringLiteral("secret"));
    EXPECT_EQ(login(f, QStringLiteral("ion"), QStringLiteral("secret")), shell::RezultatVerificare::Acceptat);

    // The callback returns 0 only because scrie stores and returns its result, which a void
    // callback would not allow.
    f.scrie([&](platform::db::Transaction& tr) { AplicaActivUtilizatori(f.t.db, tr, {u}, false); return 0; });
    EXPECT_EQ(login(f, QStringLiteral("ion"), QStringLiteral("secret")), shell::RezultatVerificare::Respins);
    f.scrie([&](platform::db::Transaction& tr) { AplicaActivUtilizatori(f.t.db, tr, {u}, true); return 0; });
    EXPECT_EQ(login(f, QStringLiteral("ion"), QStringLiteral("secret")), shell::RezultatVerificare::Acceptat);

    // the built-in administrator is never deactivated or deleted
    f.scrie([&](platform::db::Transaction& tr) {
        AplicaActivUtilizatori(f.t.db, tr, {0}, false);
        StergeUtilizator(f.t.db, tr, 0);
        return 0;
    });
    // One query covers both calls: a deactivated user would not give 1, and a deleted one would
    // give no row.
    EXPECT_EQ(f.s(QStringLiteral("select ACTIV from UTILIZATORI where ID = 0")), QStringLiteral("1"));
}

TEST(UsersDb, CardValidationInOrder)
{
    UsersDb f;
    // Stored with a capital M, so that the ' mARIA ' case below matches only if the check trims
    // the login and ignores case.
    f.utilizator(QStringLiteral("Maria"), QStringLiteral("p"), 1);
    struct Caz {
        ModCard mod;
        QString nume, login, parola;
        int rol;
        QString mesaj;
    } cazuri[] = {
        {ModCard::Nou, QStringLiteral("  "), QStringLiteral("x"), QStringLiteral("p"), 1, kMesajFaraNume},
        {ModCard::Nou, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("p"), 0, kMesajFaraRol},
        {ModCard::Nou, QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("p"), 1, kMesajFaraLogin},
        {ModCard::Nou, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("   "), 1, kMesajFaraParola},
        {ModCard::Nou, QStringLiteral("A"), QStringLiteral(" mARIA "), QStringLiteral("p"), 1, kMesajUtilizatorExistent},
        {ModCard::Nou, QStringLiteral("A"), QStringLiteral("ana"), QStringLiteral("p"), 1, QString()},
        // a change of login is not tested against the others
        {ModCard::Modificare, QStringLiteral("A"), QStringLiteral("maria"), QStringLiteral("p"), 1, QString()},
    };
    // Each refused case has a single bad field and the others valid, so the message can come only
    // from that field. Text made only of spaces counts as empty, for the password too, and role 0
    // means none chosen.
    for (const auto& c : cazuri) {
        DateUtilizatorCard d;
        d.id = 1;
        d.numePren = c.nume;
        d.username = c.login;
        d.parola = c.parola;
        d.idRol = c.rol;
        platform::db::Transaction tr(f.t.db);
        // An empty result means the card is valid; it is turned into an empty text so that one
        // comparison serves both kinds of case.
        const auto e = ValidareUtilizator(f.t.db, tr, c.mod, d);
        EXPECT_EQ(e ? e->mesaj : QString(), c.mesaj) << c.login.toStdString();
    }
}

TEST(UsersDb, ModifyKeepsOrReplacesThePasswordAndRewritesTheRow)
{
    UsersDb f;
    const int r2 = f.rol(QStringLiteral("Contabili"), 1, {});
    const int u = f.utilizator(QStringLiteral("dan"), QStringLiteral("vechi"), 1, true);
    // Puts in a note and an old date, so that the save below visibly replaces both.
    f.t.exec(QStringLiteral("update UTILIZATORI set OBSERVATII = 'nota', DATALOGARE = '2020-01-01' where ID = %1").arg(u));

    DateUtilizatorCard d;
    d.id = u;
    d.numePren = QStringLiteral(" Dan Pop ");
    d.username = QStringLiteral("dan");
    d.idRol = r2;
    d.schimbaParola = false;
    {
        // an empty password field keeps the stored password
        platform::db::Transaction tr(f.t.db);
        // The card brings no password, and the check passes because the row already has one; the
        // end of the test shows the opposite case.
        EXPECT_FALSE(ValidareUtilizator(f.t.db, tr, ModCard::Modificare, d));
        SalveazaUtilizator(f.t.db, tr, ModCard::Modificare, d);
        tr.commit();
    }
    // The expected text splits into 'Dan Pop', an empty note, an empty flag and 'azi'. A null note
    // would show as '-', so the note is stored as empty text. The trim is needed because iif gives
    // both words the length of 'alta', which pads 'azi' with a space.
    EXPECT_EQ(f.s(QStringLiteral("select NUMEPREN || '|' || coalesce(OBSERVATII, '-') || '|' || coalesce(CHANGEPASWD, '') "
                                 "|| '|' || trim(iif(DATALOGARE = current_date, 'azi', 'alta')) from UTILIZATORI where ID = %1")
                      .arg(u)),
              QStringLiteral("Dan Pop|||azi"));
    // unticked is null, not an empty text: the login would ask for a change on any non-null value
    EXPECT_EQ(f.s(QStringLiteral("select coalesce(CHANGEPASWD, 'NULL') from UTILIZATORI where ID = %1").arg(u)),
              QStringLiteral("NULL"));
    // The user had role 1; the save must leave the new role in its place.
    EXPECT_EQ(f.s(QStringLiteral("select IDROLURI from LEG_USER_ROLURI where IDUSER = %1").arg(u)), QString::number(r2));
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("vechi")), shell::RezultatVerificare::Acceptat);

    d.parola = QStringLiteral("nou");
    // Only the password differs from the first save, so the two logins below test just its
    // replacement.
    f.scrie([&](platform::db::Transaction& tr) { return SalveazaUtilizator(f.t.db, tr, ModCard::Modificare, d); });
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("vechi")), shell::RezultatVerificare::Respins);
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("nou")), shell::RezultatVerificare::Acceptat);

    // a user with no stored password cannot be saved with an empty field
    f.t.exec(QStringLiteral("update UTILIZATORI set PAROLA = null where ID = %1").arg(u));
    d.parola.clear();
    platform::db::Transaction tr(f.t.db);
    // Same card and mode as the check that passed above; only the stored password is gone, so the
    // empty field is now refused.
    const auto e = ValidareUtilizator(f.t.db, tr, ModCard::Modificare, d);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->mesaj, kMesajFaraParola);
}

TEST(UsersDb, DeleteAndRoleChangeTouchOnlyTheirLinks)
{
    UsersDb f;
    const int r2 = f.rol(QStringLiteral("Depozit"), 1, {});
    const int a = f.utilizator(QStringLiteral("a"), QStringLiteral("p"), 1);
    const int b = f.utilizator(QStringLiteral("b"), QStringLiteral("p"), 1);
    // Leaves b with no role link, to show that the role change updates links that exist and does
    // not create new ones.
    f.t.exec(QStringLiteral("delete from LEG_USER_ROLURI where IDUSER = %1").arg(b));
    f.t.exec(QStringLiteral("insert into FIRMENEW (ID, DENUMIRE) values (1, 'F')"));
    f.t.exec(QStringLiteral("insert into DREPTURIFIRME (IDFIRMA, IDUSER) values (1, %1)").arg(a));

    // Both users are passed, but only a still has a link: a moves from role 1 to r2 and b stays at
    // zero links.
    f.scrie([&](platform::db::Transaction& tr) { AplicaRolUtilizatori(f.t.db, tr, {a, b}, r2); return 0; });
    EXPECT_EQ(f.s(QStringLiteral("select IDROLURI from LEG_USER_ROLURI where IDUSER = %1").arg(a)), QString::number(r2));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER = %1").arg(b)), QStringLiteral("0"));

    f.scrie([&](platform::db::Transaction& tr) { StergeUtilizator(f.t.db, tr, a); return 0; });
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from UTILIZATORI where ID = %1").arg(a)), QStringLiteral("0"));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER = %1").arg(a)), QStringLiteral("0"));
    // Deleting the user removes the row and its role link, but the company right stays in
    // DREPTURIFIRME, so code reading that table can meet ids of deleted users.
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from DREPTURIFIRME where IDUSER = %1").arg(a)), QStringLiteral("1"));
}

TEST(UsersDb, ImportedUserMustChangeThePasswordAtFirstLogin)
{
    UsersDb f;
    // The 2 is appended to both the login and the initial password, giving 'user2' and 'init2'.
    // The employee's name fills NUMEPREN and SALARIAT, 17 goes to IDSALARIAT and 123 to CODACCES.
    const int id = f.scrie([&](platform::db::Transaction& tr) {
        return ImportaUtilizator(f.t.db, tr, {17, QStringLiteral("Ana Pop"), QStringLiteral("123")}, 2, 1,
                                 QStringLiteral("init"));
    });
    EXPECT_EQ(f.s(QStringLiteral("select USERNAME || '|' || NUMEPREN || '|' || SALARIAT || '|' || IDSALARIAT || '|' || "
                                 "CODACCES || '|' || CHANGEPASWD from UTILIZATORI where ID = %1")
                      .arg(id)),
              QStringLiteral("user2|Ana Pop|Ana Pop|17|123|T"));
    shell::DateUtilizator d;
    ASSERT_EQ(login(f, QStringLiteral("user2"), QStringLiteral("init2"), &d), shell::RezultatVerificare::Acceptat);
    // The T stored by the import comes back from the login as a request to change the password.
    EXPECT_TRUE(d.schimbaParola);
}
