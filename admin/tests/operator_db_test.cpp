/*
 * Exercises the change of an operator's login and password directly on the users database, without
 * a window. Each refused request runs in its own transaction, and afterwards the stored password
 * and the forced-change flag must be as before. One accepted request then shows what is trimmed,
 * what is kept and that the flag is cleared.
 */
#include "admin/operator_password.h"
#include "admin/tests/users_fixture.h"
#include "shell/core/passwords.h"

#include <gtest/gtest.h>

using namespace admin;
using admin::test::UsersDb;

TEST(OperatorDb, RefusalsWriteNothingAndASaveClearsTheForcedChange)
{
    UsersDb f;
    const int u = f.utilizator(QStringLiteral("ion"), QStringLiteral("vechi"), 1, true);
    // A second operator, so that one of the requests below can ask for a login already taken.
    f.utilizator(QStringLiteral("vasile"), QStringLiteral("x"), 1);
    const QString inainte = f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(u));
    struct Caz {
        QString login, veche, noua, confirmare;
        RezultatSchimbare r;
    } refuzuri[] = {
        {QStringLiteral("ion"), QStringLiteral("vechi"), QStringLiteral("Nou"), QStringLiteral("nou"),
         RezultatSchimbare::ConfirmareGresita},
        {QStringLiteral("   "), QStringLiteral("vechi"), QStringLiteral("n"), QStringLiteral("n"), RezultatSchimbare::LoginGol},
        {QStringLiteral(" vasile "), QStringLiteral("vechi"), QStringLiteral("n"), QStringLiteral("n"),
         RezultatSchimbare::LoginExistent},
        {QStringLiteral("ion"), QStringLiteral("gresit"), QStringLiteral("n"), QStringLiteral("n"),
         RezultatSchimbare::ParolaVecheGresita},
    };
    for (const auto& c : refuzuri) {
        platform::db::Transaction tr(f.t.db);
        EXPECT_EQ(SchimbaParolaOperator(f.t.db, tr, {u, c.login, c.veche, c.noua, c.confirmare}), c.r)
            << c.login.toStdString();
        EXPECT_FALSE(MesajSchimbareParola(c.r).isEmpty());
        // The call may have ended the transaction itself, so it is committed only if still open.
        // Committing, not rolling back, lets a stray write show up in the two checks below.
        if (tr.inTransaction())
            tr.commit();
    }
    EXPECT_EQ(f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(u)), inainte);
    EXPECT_EQ(f.s(QStringLiteral("select CHANGEPASWD from UTILIZATORI where ID = %1").arg(u)), QStringLiteral("T"));

    // keeping one's own login and changing only the password is accepted
    {
        platform::db::Transaction tr(f.t.db);
        // The login " ion " is trimmed and matches the operator's own row, which does not count as
        // taken. The password is not trimmed: " nou " is stored with its spaces, so "nou" fails
        // the verification below.
        EXPECT_EQ(SchimbaParolaOperator(f.t.db, tr,
                                        {u, QStringLiteral(" ion "), QStringLiteral("vechi"), QStringLiteral(" nou "),
                                         QStringLiteral(" nou ")}),
                  RezultatSchimbare::Salvata);
        tr.commit();
    }
    // CHANGEPASWD is null after a save, and joining text with null gives null in SQL, hence the
    // coalesce.
    EXPECT_EQ(f.s(QStringLiteral("select USERNAME || '|' || coalesce(CHANGEPASWD, 'null') from UTILIZATORI where ID = %1")
                      .arg(u)),
              QStringLiteral("ion|null"));
    const QString dupa = f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(u));
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral(" nou "), dupa));
    EXPECT_FALSE(shell::VerificaParola(QStringLiteral("nou"), dupa));
}
