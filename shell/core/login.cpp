/*
 * Checks a typed login against the users database and, as a separate step, publishes the accepted
 * user. VerificaUtilizator fills a DateUtilizator and returns one of three outcomes; the caller
 * passes that record to InregistreazaAutentificarea only after Acceptat. The second step writes
 * the ini file first and the shared WorkingContext after it.
 */
#include "shell/core/login.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ini/ini_file.h"
#include "shell/core/passwords.h"
#include "shell/text/small_routines.h"


namespace shell {

// These constants are visible to other units only because login.h declares them extern; a
// namespace-scope const is otherwise local to its file.
const QString kMesajLoginGresit = QStringLiteral("Numele de utilizator sau parola nu sunt valide !!! ");
const QString kMesajFaraConexiune = QStringLiteral("Nu ma pot conecta la baza de date !!! ");

RezultatVerificare VerificaUtilizator(const QString& caleBazaUseri, const platform::db::Credentials& credentiale,
                                      const QString& login, const QString& parola, DateUtilizator& gasit)
{
    // The whole check sits in the try, so a DbError from the query or from reading a field also
    // gives FaraConexiune, not just a failed open.
    try {
        platform::db::Database db(caleBazaUseri, credentiale);
        db.open();
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select * from UTILIZATORI where USERNAME = :logon and ACTIV = 1"));
        q.set(QStringLiteral("logon"), login.trimmed());
        // The password is compared here and not in the SQL, because the column holds a salted
        // hash. If several active rows share the name, the first whose password fits wins; gasit
        // stays untouched until then.
        for (q.open(); !q.eof(); q.next()) {
            if (!VerificaParola(parola, q.field(QStringLiteral("PAROLA")).asString()))
                continue;
            gasit.id = q.field(QStringLiteral("ID")).asInt();
            gasit.username = q.field(QStringLiteral("USERNAME")).asString().trimmed();
            gasit.numePren = q.field(QStringLiteral("NUMEPREN")).asString().trimmed();
            gasit.email = q.field(QStringLiteral("EMAIL")).asString().trimmed();
            gasit.idSalariat = q.field(QStringLiteral("IDSALARIAT")).asInt();
            gasit.salariat = q.field(QStringLiteral("SALARIAT")).asString();
            // Any value in the column, even 0, asks for a password change; only null means no.
            // Acting on it is left to the caller.
            gasit.schimbaParola = !q.field(QStringLiteral("CHANGEPASWD")).isNull();
            return RezultatVerificare::Acceptat;
        }
        return RezultatVerificare::Respins;
    } catch (const platform::db::DbError&) {
        return RezultatVerificare::FaraConexiune;
    }
}

void InregistreazaAutentificarea(WorkingContext& ctx, const DateUtilizator& u, const QString& folderProgram,
                                 int versiuneMajora)
{
    platform::ini::IniFile ini(ctx.CaleIni);
    const QString s = QStringLiteral("CALE");
    ini.writeString(s, QStringLiteral("user"), u.username);
    ini.writeString(s, QStringLiteral("korvane"), folderProgram);
    ini.writeString(s, QStringLiteral("Versiune"), QString::number(versiuneMajora));
    ini.writeString(s, QStringLiteral("VerificaUpdate"), QStringLiteral("1"));
    ini.writeString(s, QStringLiteral("UpdateKorvane"), QStringLiteral("1"));

    ctx.Autentificat = true;
    ctx.NumeUtilizator = u.username;
    ctx.EmailUtilizator = u.email;
    ctx.IdSalariatUtilizator = u.idSalariat;
    ctx.SalariatUtilizator = u.salariat;
    ctx.NumePrenumeUtilizator = u.numePren;
    ctx.NumeCalculator = CitesteNumeCalculator();
    ctx.IdUtilizator = u.id;
}

} // namespace shell
