/*
 * Reads, checks and writes the users of the users database, each call working inside the
 * transaction its caller passes in. A user is a UTILIZATORI row plus a LEG_USER_ROLURI row that
 * links him to a role, so creating or deleting one takes two statements that belong in the same
 * transaction. The card is meant to pass ValidareUtilizator before SalveazaUtilizator, which
 * checks nothing itself. Inserts and card updates of the user row go through scrieUtilizator,
 * where the database key has the last word on duplicate logins. Passwords are written only as the
 * result of shell::HashParola.
 */
#include "admin/users.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/passwords.h"
#include "shell/core/write_pattern.h"

namespace admin {

// These constants are visible to other sources only because users.h declares them extern; a const
// at namespace scope would otherwise stay private to this one.
const QString kMesajFaraNume = QStringLiteral("Introduceti numele si prenumele utilizatorului!");
const QString kMesajFaraRol = QStringLiteral("Selectati rolul utilizatorului!");
const QString kMesajFaraLogin = QStringLiteral("Nu ati introdus numele de login!");
const QString kMesajFaraParola = QStringLiteral("Nu ati introdus parola de acces!");
const QString kMesajUtilizatorExistent = QStringLiteral("Utilizatorul exista deja in baza de date!");

namespace {

// the users database's unique key on lower(trim(USERNAME))
const QString kCheieLogin = QStringLiteral("UX_UTILIZATORI_LOGIN");

// Writes a UTILIZATORI row; a login another user holds comes back as the card's message,
// also when two saves passed the check together and the key decided.
void scrieUtilizator(platform::db::Query& q)
{
    // Both the error code and the key's name must match: a duplicate on some other key is rethrown
    // unchanged, so it is not reported as a taken login.
    try {
        q.execute();
    } catch (const platform::db::DbError& e) {
        if (e.hasCode(platform::db::codes::noDuplicate) && e.serverText().contains(kCheieLogin))
            throw platform::db::DbError(0, kMesajUtilizatorExistent);
        throw;
    }
}

// The role comes from a subselect, not a join, so a user without a role is still listed (ROL is
// null) and one with several links appears once, with the link of lowest ID. The text ends in a
// space because the callers append their own "where".
const QString kSelectUtilizatori = QStringLiteral(
    "select u.ID, u.NUMEPREN, u.USERNAME, u.PAROLA, u.DATALOGARE, u.SALARIAT, u.EMAIL, u.ACTIV, u.LOGAT, "
    "u.FOTO, u.CODACCES, u.IDSALARIAT, u.CHANGEPASWD, "
    "(select first 1 r.DENUMIRE from LEG_USER_ROLURI l join ROLURI r on r.ID = l.IDROLURI "
    "  where l.IDUSER = u.ID order by l.ID) as ROL "
    "from UTILIZATORI u ");

// Reads the current row, so the query must be open and not at its end. The column names are those
// of kSelectUtilizatori; a column dropped there must go here too.
RandUtilizator randDin(const platform::db::Query& q)
{
    RandUtilizator r;
    r.id = q.field(QStringLiteral("ID")).asInt();
    r.numePren = q.field(QStringLiteral("NUMEPREN")).asString();
    r.username = q.field(QStringLiteral("USERNAME")).asString();
    r.rol = q.field(QStringLiteral("ROL")).asString();
    r.dataLogare = q.field(QStringLiteral("DATALOGARE")).asDate();
    r.salariat = q.field(QStringLiteral("SALARIAT")).asString();
    r.email = q.field(QStringLiteral("EMAIL")).asString();
    r.activ = q.field(QStringLiteral("ACTIV")).asInt() == 1;
    r.logat = q.field(QStringLiteral("LOGAT")).asInt() == 1;
    r.foto = q.field(QStringLiteral("FOTO")).asBytes();
    r.codAcces = q.field(QStringLiteral("CODACCES")).asString();
    r.idSalariat = q.field(QStringLiteral("IDSALARIAT")).asInt();
    r.schimbaParola = q.field(QStringLiteral("CHANGEPASWD")).asString() == QLatin1String("T");
    // Only whether a password is stored leaves this function; the stored value itself is not
    // copied into the row.
    r.areParola = !q.field(QStringLiteral("PAROLA")).asString().isEmpty();
    return r;
}

// Stores an empty picture as null rather than as a blob of zero length.
void setOptional(platform::db::Query& q, const QString& name, const QByteArray& data)
{
    if (data.isEmpty())
        q.setNull(name);
    else
        q.setBlob(name, data);
}

} // namespace

// Skips user 0, unlike CitesteUtilizator, which returns any id it is asked for.
QList<RandUtilizator> CitesteUtilizatori(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(kSelectUtilizatori + QStringLiteral("where u.ID <> 0 order by u.NUMEPREN"));
    QList<RandUtilizator> out;
    for (q.open(); !q.eof(); q.next())
        out << randDin(q);
    return out;
}

std::optional<RandUtilizator> CitesteUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(kSelectUtilizatori + QStringLiteral("where u.ID = :id"));
    q.set(QStringLiteral("id"), id);
    q.open();
    if (q.eof())
        return std::nullopt;
    return randDin(q);
}

// Takes the link of lowest ID, the same choice as the ROL column of the register, so the two name
// the same role for a user with several links.
std::optional<RolUtilizator> InterogRoluri(platform::db::Database& db, platform::db::Transaction& tr, int idUtilizator)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 r.ID, r.DENUMIRE from LEG_USER_ROLURI l join ROLURI r on r.ID = l.IDROLURI "
                            "where l.IDUSER = :id order by l.ID"));
    q.set(QStringLiteral("id"), idUtilizator);
    q.open();
    if (q.eof())
        return std::nullopt;
    return RolUtilizator{q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("DENUMIRE")).asString()};
}

// Returns at the first failed check, together with the field it concerns, so the order of the
// checks decides which message comes first. The tests that need no database come before those that
// do.
std::optional<EroareValidare> ValidareUtilizator(platform::db::Database& db, platform::db::Transaction& tr, ModCard mod,
                                                 const DateUtilizatorCard& d)
{
    if (d.numePren.trimmed().isEmpty())
        return EroareValidare{kMesajFaraNume, CampUtilizator::NumePren};
    if (d.idRol == 0)
        return EroareValidare{kMesajFaraRol, CampUtilizator::Rol};
    if (d.username.trimmed().isEmpty())
        return EroareValidare{kMesajFaraLogin, CampUtilizator::Username};
    // Spaces alone are never a password. In Modificare an empty field passes if one is stored,
    // while "   " is refused, since the inner test looks at the untrimmed text. For a new user the
    // && skips the database read.
    if (d.parola.trimmed().isEmpty()) {
        // the card never shows the stored password: an empty field keeps it, when there is one
        const bool pastreaza = mod == ModCard::Modificare && [&] {
            const auto u = CitesteUtilizator(db, tr, d.id);
            return u && u->areParola && d.parola.isEmpty();
        }();
        if (!pastreaza)
            return EroareValidare{kMesajFaraParola, CampUtilizator::Parola};
    }
    {
        // a changed login is checked too, against every other user
        platform::db::Query q(tr);
        // Both sides are trimmed and in lower case, as in the unique key: " Ana " is compared as
        // "ana" and collides with a stored "ANA".
        q.setSql(QStringLiteral("select count(*) from UTILIZATORI where lower(trim(USERNAME)) = :u and ID <> :id"));
        q.set(QStringLiteral("u"), d.username.trimmed().toLower());
        // The user's own row is left out, else saving a card with its login unchanged would find
        // itself. A new card has no row yet, so -1 is used in place of an id.
        q.set(QStringLiteral("id"), mod == ModCard::Nou ? -1 : d.id);
        q.open();
        // A count returns one row even when nothing matches, so no eof test is needed.
        if (q.field(0).asInt() > 0)
            return EroareValidare{kMesajUtilizatorExistent, CampUtilizator::Username};
    }
    return std::nullopt;
}

// The user row and the role link are separate statements; if the second one throws, the first is
// already written in the transaction and the caller has to roll back.
int SalveazaUtilizator(platform::db::Database& db, platform::db::Transaction& tr, ModCard mod, const DateUtilizatorCard& d)
{
    platform::db::Query q(tr);
    // unticked is null: the login asks for a new password on any non-null value
    const QVariant schimba = d.schimbaParola ? QVariant(QStringLiteral("T")) : QVariant();
    if (mod == ModCard::Nou) {
        // The id is drawn before the insert because the role link and the return value need it
        // too.
        const int id = shell::ValoareGenerator(QStringLiteral("G_UTILIZATORI"), db, tr, 1);
        q.setSql(QStringLiteral(
            "insert into UTILIZATORI (ID, NUMEPREN, PAROLA, USERNAME, ACTIV, DATALOGARE, FOTO, IDSALARIAT, SALARIAT, "
            "EMAIL, CHANGEPASWD, CODACCES, OBSERVATII) values (:id, :n, :p, :u, 1, current_date, :foto, :ids, :s, "
            ":e, :c, :cod, '')"));
        q.set(QStringLiteral("id"), id);
        q.set(QStringLiteral("n"), d.numePren.trimmed());
        // The password is hashed exactly as typed, while name, login, employee and e-mail are
        // trimmed; a space at its end is part of it.
        q.set(QStringLiteral("p"), shell::HashParola(d.parola));
        q.set(QStringLiteral("u"), d.username.trimmed());
        setOptional(q, QStringLiteral("foto"), d.foto);
        q.set(QStringLiteral("ids"), d.idSalariat);
        q.set(QStringLiteral("s"), d.salariat.trimmed());
        q.set(QStringLiteral("e"), d.email.trimmed());
        q.setVariant(QStringLiteral("c"), schimba);
        q.set(QStringLiteral("cod"), d.codAcces);
        // The user row goes first, so a taken login stops the save before a role link is written.
        scrieUtilizator(q);
        q.setSql(QStringLiteral("insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (:u, :r)"));
        q.set(QStringLiteral("u"), id);
        q.set(QStringLiteral("r"), d.idRol);
        q.execute();
        return id;
    }
    // an empty password field keeps the stored password
    q.setSql(QStringLiteral(
        "update UTILIZATORI set NUMEPREN = :n, PAROLA = coalesce(:p, PAROLA), USERNAME = :u, "
        "DATALOGARE = current_date, FOTO = :foto, OBSERVATII = '', IDSALARIAT = :ids, SALARIAT = :s, "
        "CODACCES = :cod, EMAIL = :e, CHANGEPASWD = :c where ID = :id"));
    // ACTIV is not among the updated columns: a card save leaves it alone, and
    // AplicaActivUtilizatori is what changes it.
    q.set(QStringLiteral("n"), d.numePren.trimmed());
    // Null makes coalesce(:p, PAROLA) fall back to the column's present value. Hashing an empty
    // text instead would replace the stored password.
    if (d.parola.isEmpty())
        q.setNull(QStringLiteral("p"));
    else
        q.set(QStringLiteral("p"), shell::HashParola(d.parola));
    q.set(QStringLiteral("u"), d.username.trimmed());
    setOptional(q, QStringLiteral("foto"), d.foto);
    q.set(QStringLiteral("ids"), d.idSalariat);
    q.set(QStringLiteral("s"), d.salariat.trimmed());
    q.set(QStringLiteral("cod"), d.codAcces);
    q.set(QStringLiteral("e"), d.email.trimmed());
    q.setVariant(QStringLiteral("c"), schimba);
    q.set(QStringLiteral("id"), d.id);
    scrieUtilizator(q);
    q.setSql(QStringLiteral("update LEG_USER_ROLURI set IDROLURI = :r where IDUSER = :u"));
    q.set(QStringLiteral("r"), d.idRol);
    q.set(QStringLiteral("u"), d.id);
    q.execute();
    return d.id;
}

void StergeUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int id)
{
    if (id == 0)
        return;
    platform::db::Query q(tr);
    // The links go before the user they point at, so at no moment does a link name a missing user.
    q.setSql(QStringLiteral("delete from LEG_USER_ROLURI where IDUSER = :id"));
    q.set(QStringLiteral("id"), id);
    q.execute();
    q.setSql(QStringLiteral("delete from UTILIZATORI where ID = :id"));
    q.set(QStringLiteral("id"), id);
    q.execute();
}

void AplicaActivUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, bool activ)
{
    platform::db::Query q(tr);
    // The condition on ID 0 sits in the statement, so the built-in user keeps his state even when
    // his id is in the list. An empty list executes nothing.
    q.setSql(QStringLiteral("update UTILIZATORI set ACTIV = :a where ID = :id and ID <> 0"));
    for (int id : ids) {
        q.set(QStringLiteral("a"), activ ? 1 : 0);
        q.set(QStringLiteral("id"), id);
        q.execute();
    }
}

void AplicaRolUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, int idRol)
{
    platform::db::Query q(tr);
    // Matches by user, not by link: if a user has several links, they all get the new role.
    q.setSql(QStringLiteral("update LEG_USER_ROLURI set IDROLURI = :r where IDUSER = :u"));
    for (int id : ids) {
        q.set(QStringLiteral("r"), idRol);
        q.set(QStringLiteral("u"), id);
        q.execute();
    }
}

// Numbers, not the imported data, make the login: with n = 3 it is "user3" and the password is the
// given text followed by 3. A login already held raises the existing-user error from
// scrieUtilizator.
int ImportaUtilizator(platform::db::Database& db, platform::db::Transaction& tr, const RandImportUtilizator& r, int n, int idRol,
                      const QString& textParola)
{
    const int id = shell::ValoareGenerator(QStringLiteral("G_UTILIZATORI"), db, tr, 1);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "insert into UTILIZATORI (ID, NUMEPREN, SALARIAT, USERNAME, PAROLA, CHANGEPASWD, ACTIV, DATALOGARE, "
        "OBSERVATII, CODACCES, IDSALARIAT, EMAIL) values (:id, :n, :n, :u, :p, 'T', 1, current_date, :o, :o, :ids, '')"));
    q.set(QStringLiteral("id"), id);
    // The one parameter :n fills both NUMEPREN and SALARIAT.
    q.set(QStringLiteral("n"), r.numeUtilizator);
    q.set(QStringLiteral("u"), QStringLiteral("user%1").arg(n));
    q.set(QStringLiteral("p"), shell::HashParola(textParola + QString::number(n)));
    q.set(QStringLiteral("o"), r.observatii);
    q.set(QStringLiteral("ids"), r.codUtilizator);
    scrieUtilizator(q);
    q.setSql(QStringLiteral("insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (:u, :r)"));
    q.set(QStringLiteral("u"), id);
    q.set(QStringLiteral("r"), idRol);
    q.execute();
    return id;
}

int ImportaUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, shell::Mesaje& mesaje,
                       const QList<RandImportUtilizator>& randuri, int idRol, const QString& textParola)
{
    int importati = 0;
    // Each row is a separate ScrieInBaza call, and only calls that return true are counted. The
    // number follows the position in the list: if the second of three rows fails, the others are
    // still user1 and user3 and the result is 2.
    for (int i = 0; i < randuri.size(); ++i)
        if (shell::ScrieInBaza(tr, mesaje, QString(),
                               [&] { ImportaUtilizator(db, tr, randuri[i], i + 1, idRol, textParola); }))
            ++importati;
    mesaje.eroare(QStringLiteral("Korvane"), QStringLiteral("Gata"));
    return importati;
}

} // namespace admin
