/*
 * Changes an operator's login name and password after a chain of checks, and turns each refusal
 * into the text to show. The cheap checks on the typed values come first, then the two reads from
 * UTILIZATORI, and the single update runs only when all have passed, so a refusal leaves the row
 * untouched.
 */
#include "admin/operator_password.h"
#include "platform/db/query.h"
#include "shell/core/passwords.h"

namespace admin {

const QString kTitluOperator = QStringLiteral("Operator program ");

RezultatSchimbare SchimbaParolaOperator(platform::db::Database& db, platform::db::Transaction& tr, const SchimbareParola& s)
{
    if (s.parolaNoua != s.confirmare)
        return RezultatSchimbare::ConfirmareGresita;
    const QString login = s.login.trimmed();
    if (login.isEmpty())
        return RezultatSchimbare::LoginGol;

    platform::db::Query q(tr);
    // The user's own row is excluded, so keeping the present login while changing the password is
    // not taken for a duplicate.
    q.setSql(QStringLiteral("select count(*) from UTILIZATORI where USERNAME = :u and ID <> :id"));
    q.set(QStringLiteral("u"), login);
    q.set(QStringLiteral("id"), s.idUtilizator);
    q.open();
    if (q.field(0).asInt() > 0)
        return RezultatSchimbare::LoginExistent;

    q.setSql(QStringLiteral("select PAROLA from UTILIZATORI where ID = :id"));
    q.set(QStringLiteral("id"), s.idUtilizator);
    q.open();
    // The end-of-rows test must come first, as there is no field to read without a row. An unknown
    // user id gets the same answer as a wrong password.
    if (q.eof() || !shell::VerificaParola(s.parolaVeche, q.field(0).asString()))
        return RezultatSchimbare::ParolaVecheGresita;

    q.setSql(QStringLiteral("update UTILIZATORI set USERNAME = :u, PAROLA = :p, CHANGEPASWD = null where ID = :id"));
    q.set(QStringLiteral("u"), login);
    q.set(QStringLiteral("p"), shell::HashParola(s.parolaNoua));
    q.set(QStringLiteral("id"), s.idUtilizator);
    q.execute();
    return RezultatSchimbare::Salvata;
}

QString MesajSchimbareParola(RezultatSchimbare r)
{
    switch (r) {
    case RezultatSchimbare::Salvata: return {};
    case RezultatSchimbare::ConfirmareGresita:
        return QStringLiteral("Parola introdusa la confirmare nu corespunde !!! Introduceti din nou parola !!!!");
    case RezultatSchimbare::LoginGol: return QStringLiteral("Introduceti numele de intrare in program !!!");
    case RezultatSchimbare::LoginExistent:
        return QStringLiteral("Numele pentru intrarea in program exista in baza de date !!! Folositi alt nume !!!");
    case RezultatSchimbare::ParolaVecheGresita:
        return QStringLiteral("Parola veche nu este corecta !!! Introduceti din nou parola veche !!!");
    }
    // Reached only by a value outside the enum's named ones.
    return {};
}

} // namespace admin
