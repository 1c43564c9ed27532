#include "admin/tests/users_fixture.h"
#include "platform/db/steps.h"
#include "shell/core/login.h"
#include "shell/core/passwords.h"
#include "shell/core/rights.h"
#include "shell/core/write_pattern.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

using namespace admin;
using admin::test::UsersDb;

namespace {

bool drept(UsersDb& f, int op, int user)
{
    platform::db::Transaction tr(f.t.db);
    const bool r = shell::VerificaDrept(op, user, f.t.db, tr);
    tr.commit();
    return r;
}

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
    const int p = f.profil(QStringLiteral("Vanzari"), {461});
    const int r = f.rol(QStringLiteral("Agenti"), 1, {p});
    const int u = f.utilizator(QStringLiteral("ion"), QStringLiteral("secret"), r);
    EXPECT_TRUE(drept(f, 461, u));
    EXPECT_FALSE(drept(f, 466, u));
    // the stored password is a salted hash, never the text
    EXPECT_NE(f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(u)), QStringLiteral("secret"));
    EXPECT_EQ(login(f, QStringLiteral("ion"), QStringLiteral("secret")), shell::RezultatVerificare::Acceptat);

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
    EXPECT_EQ(f.s(QStringLiteral("select ACTIV from UTILIZATORI where ID = 0")), QStringLiteral("1"));
}

TEST(UsersDb, CardValidationInOrder)
{
    UsersDb f;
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
        // a changed login is tested against the other users, not against the user's own
        {ModCard::Modificare, QStringLiteral("A"), QStringLiteral("maria"), QStringLiteral("p"), 1, QString()},
        {ModCard::Modificare, QStringLiteral("A"), QStringLiteral(" Admin"), QStringLiteral("p"), 1, kMesajUtilizatorExistent},
    };
    for (const auto& c : cazuri) {
        DateUtilizatorCard d;
        d.id = 1;
        d.numePren = c.nume;
        d.username = c.login;
        d.parola = c.parola;
        d.idRol = c.rol;
        platform::db::Transaction tr(f.t.db);
        const auto e = ValidareUtilizator(f.t.db, tr, c.mod, d);
        EXPECT_EQ(e ? e->mesaj : QString(), c.mesaj) << c.login.toStdString();
    }
}

TEST(UsersDb, ModifyKeepsOrReplacesThePasswordAndRewritesTheRow)
{
    UsersDb f;
    const int r2 = f.rol(QStringLiteral("Contabili"), 1, {});
    const int u = f.utilizator(QStringLiteral("dan"), QStringLiteral("vechi"), 1, true);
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
        EXPECT_FALSE(ValidareUtilizator(f.t.db, tr, ModCard::Modificare, d));
        SalveazaUtilizator(f.t.db, tr, ModCard::Modificare, d);
        tr.commit();
    }
    EXPECT_EQ(f.s(QStringLiteral("select NUMEPREN || '|' || coalesce(OBSERVATII, '-') || '|' || coalesce(CHANGEPASWD, '') "
                                 "|| '|' || trim(iif(DATALOGARE = current_date, 'azi', 'alta')) from UTILIZATORI where ID = %1")
                      .arg(u)),
              QStringLiteral("Dan Pop|||azi"));
    // unticked is null, not an empty text: the login would ask for a change on any non-null value
    EXPECT_EQ(f.s(QStringLiteral("select coalesce(CHANGEPASWD, 'NULL') from UTILIZATORI where ID = %1").arg(u)),
              QStringLiteral("NULL"));
    EXPECT_EQ(f.s(QStringLiteral("select IDROLURI from LEG_USER_ROLURI where IDUSER = %1").arg(u)), QString::number(r2));
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("vechi")), shell::RezultatVerificare::Acceptat);

    d.parola = QStringLiteral("nou");
    f.scrie([&](platform::db::Transaction& tr) { return SalveazaUtilizator(f.t.db, tr, ModCard::Modificare, d); });
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("vechi")), shell::RezultatVerificare::Respins);
    EXPECT_EQ(login(f, QStringLiteral("dan"), QStringLiteral("nou")), shell::RezultatVerificare::Acceptat);

    // a user with no stored password cannot be saved with an empty field
    f.t.exec(QStringLiteral("update UTILIZATORI set PAROLA = null where ID = %1").arg(u));
    d.parola.clear();
    platform::db::Transaction tr(f.t.db);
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
    f.t.exec(QStringLiteral("delete from LEG_USER_ROLURI where IDUSER = %1").arg(b));
    f.t.exec(QStringLiteral("insert into FIRMENEW (ID, DENUMIRE) values (1, 'F')"));
    f.t.exec(QStringLiteral("insert into DREPTURIFIRME (IDFIRMA, IDUSER) values (1, %1)").arg(a));

    f.scrie([&](platform::db::Transaction& tr) { AplicaRolUtilizatori(f.t.db, tr, {a, b}, r2); return 0; });
    EXPECT_EQ(f.s(QStringLiteral("select IDROLURI from LEG_USER_ROLURI where IDUSER = %1").arg(a)), QString::number(r2));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER = %1").arg(b)), QStringLiteral("0"));

    f.scrie([&](platform::db::Transaction& tr) { StergeUtilizator(f.t.db, tr, a); return 0; });
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from UTILIZATORI where ID = %1").arg(a)), QStringLiteral("0"));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER = %1").arg(a)), QStringLiteral("0"));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from DREPTURIFIRME where IDUSER = %1").arg(a)), QStringLiteral("1"));
}

TEST(UsersDb, ImportedUserMustChangeThePasswordAtFirstLogin)
{
    UsersDb f;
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
    EXPECT_TRUE(d.schimbaParola);
}

TEST(UsersDb, TheLoginKeyDecidesBetweenSavesThatPassedTheCheckTogether)
{
    UsersDb f;
    const int maria = f.utilizator(QStringLiteral("maria"), QStringLiteral("p"), 1);
    platform::db::Database alta(f.t.path);   // a second workstation
    platform::db::Transaction trAlta(alta);
    DateUtilizatorCard d;
    d.numePren = QStringLiteral("Ion");
    d.parola = QStringLiteral("p");
    d.idRol = 1;
    const auto salveaza = [&](platform::db::Database& db, platform::db::Transaction& tr, ModCard mod, const QString& login) {
        shell::ScriptedMessages mesaje;
        d.username = login;
        shell::ScrieInBaza(tr, mesaje, QStringLiteral("Korvane"), [&] { d.id = SalveazaUtilizator(db, tr, mod, d); });
        return mesaje.lastText();
    };

    // both cards checked "ion" before either saved; the first save is not committed yet
    platform::db::Transaction primul(f.t.db);
    d.username = QStringLiteral("ion");
    SalveazaUtilizator(f.t.db, primul, ModCard::Nou, d);
    EXPECT_EQ(salveaza(alta, trAlta, ModCard::Nou, QStringLiteral(" ION")), kMesajUtilizatorExistent);
    primul.commit();
    EXPECT_EQ(salveaza(alta, trAlta, ModCard::Nou, QStringLiteral("Ion")), kMesajUtilizatorExistent);
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from UTILIZATORI where lower(USERNAME) = 'ion'")), QStringLiteral("1"));

    // a rename onto a login taken after the card's check
    d.id = maria;
    EXPECT_EQ(salveaza(alta, trAlta, ModCard::Modificare, QStringLiteral("ION")), kMesajUtilizatorExistent);
    EXPECT_EQ(f.s(QStringLiteral("select USERNAME from UTILIZATORI where ID = %1").arg(maria)), QStringLiteral("maria"));
    EXPECT_EQ(salveaza(alta, trAlta, ModCard::Modificare, QStringLiteral("Maria")), QString());
}

TEST(UsersDb, LoginsStoredTwiceAreRenamedBeforeTheKeyIsCreated)
{
    UsersDb f;
    // a users database from before the key, holding the same login three times
    f.t.exec(QStringLiteral("drop index UX_UTILIZATORI_LOGIN"));
    f.t.exec(QStringLiteral("delete from KORVANE_STRUCTURA where PASUL in "
                            "('0600_users_duplicate_logins.sql', '0610_users_login_key.sql')"));
    f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (7, 'ION')"));
    f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (5, 'ion')"));
    f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (9, ' Ion ')"));
    f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (8, 'ADMIN')"));
    f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (6, 'dan')"));

    const auto applied = platform::db::applySteps(f.t.db, QStringLiteral("users"));
    EXPECT_EQ(applied, (std::vector<QString>{"0600_users_duplicate_logins.sql", "0610_users_login_key.sql"}));
    EXPECT_EQ(f.s(QStringLiteral("select list(ID || '=' || USERNAME, ' ') from (select ID, USERNAME from UTILIZATORI "
                                 "order by ID)")),
              QStringLiteral("0=admin 5=ion 6=dan 7=ION#7 8=ADMIN#8 9=Ion#9"));
    EXPECT_THROW(f.t.exec(QStringLiteral("insert into UTILIZATORI (ID, USERNAME) values (10, 'Dan ')")), platform::db::DbError);
}

TEST(UsersDb, RepeatedImportReportsEachCollidingRowAndGoesOn)
{
    UsersDb f;
    const QList<RandImportUtilizator> foaie{{1, QStringLiteral("Ana Pop"), {}}, {2, QStringLiteral("Dan Ionescu"), {}}};
    platform::db::Transaction tr(f.t.db);
    shell::ScriptedMessages prima;
    EXPECT_EQ(ImportaUtilizatori(f.t.db, tr, prima, foaie, 1, QStringLiteral("init")), 2);
    ASSERT_EQ(prima.log.size(), 1u);
    EXPECT_EQ(prima.lastText(), "Gata");

    // the sheet again with one row more: "user1" and "user2" exist, "user3" is new
    shell::ScriptedMessages aDoua;
    EXPECT_EQ(ImportaUtilizatori(f.t.db, tr, aDoua, foaie + QList<RandImportUtilizator>{{3, QStringLiteral("Eva"), {}}},
                                 1, QStringLiteral("init")),
              1);
    ASSERT_EQ(aDoua.log.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(aDoua.log[i].titlu, QString());
        EXPECT_EQ(aDoua.log[i].text, kMesajUtilizatorExistent);
    }
    EXPECT_EQ(aDoua.log[2].text, "Gata");
    EXPECT_EQ(f.s(QStringLiteral("select list(USERNAME || ':' || NUMEPREN, ' ') from (select USERNAME, NUMEPREN from "
                                 "UTILIZATORI where ID > 0 order by ID)")),
              QStringLiteral("user1:Ana Pop user2:Dan Ionescu user3:Eva"));
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI where IDUSER > 0")), QStringLiteral("3"));
}
