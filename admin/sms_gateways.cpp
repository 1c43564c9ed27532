/*
 * Stores and loads the SMS gateway connections of SERVERSMS. The reading functions differ only in
 * their select and share rows() and fromRow() to build the result, while the write path expects
 * ValideazaConexiuneSms to have accepted the connection before SalveazaConexiuneSms stores it.
 * ISTOKEN runs through both paths: it selects which credentials are required and is stored as 0 or
 * 1. The caller owns the transaction and decides whether it is committed.
 */
#include "admin/sms_gateways.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace admin {

namespace {

// Fields are looked up by name, so the selects can use "select *" without depending on the column
// order of the table.
ConexiuneSms fromRow(const platform::db::Query& q)
{
    const auto text = [&](const char* c) { return q.field(QString::fromLatin1(c)).asString().trimmed(); };
    // a null number reads as 0
    const auto number = [&](const char* c) { return q.field(QString::fromLatin1(c)).asInt(); };
    ConexiuneSms c;
    c.id = number("ID");
    c.NUMEPROVIDER = text("NUMEPROVIDER");
    c.NRMOBILSMS = text("NRMOBILSMS");
    c.UTILIZATOR = text("UTILIZATOR");
    c.PAROLA = text("PAROLA");
    c.NUMESURSA = text("NUMESURSA");
    c.SERVERGATEWAY = text("SERVERGATEWAY");
    c.TOKEN = text("TOKEN");
    c.SECRETKEY = text("SECRETKEY");
    // Only a stored 1 switches a flag on; null or another number reads as false.
    c.ISACTIV = number("ISACTIV") == 1;
    c.ISPRINCIPAL = number("ISPRINCIPAL") == 1;
    // Kept as a number because the structure also needs -1 for "none chosen". A null column reads
    // as 0, that is, name and password.
    c.ISTOKEN = number("ISTOKEN");
    return c;
}

// Opens the query itself, so parameters must be bound before the call.
QList<ConexiuneSms> rows(platform::db::Query& q)
{
    QList<ConexiuneSms> out;
    for (q.open(); !q.eof(); q.next())
        out << fromRow(q);
    return out;
}

} // namespace

// An empty result means the connection may be saved. The checks run from the fields needed in
// every case to those that depend on the kind of authentication, and texts made only of blanks
// count as empty.
QString ValideazaConexiuneSms(const ConexiuneSms& c)
{
    const auto empty = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (empty(c.NUMEPROVIDER))
        return QStringLiteral("Introduceti denumirea conexiunii !!!");
    if (empty(c.NRMOBILSMS))
        return QStringLiteral("Introduceti nr.  telefon mobil SMS !!!");
    if (empty(c.SERVERGATEWAY))
        return QStringLiteral("Introduceti adresa server SMS - Gateway !!!");
    if (empty(c.NUMESURSA))
        return QStringLiteral("Introduceti Nume sursa !!!");
    // Must come before the credential checks: with ISTOKEN at -1 none of them would apply, and the
    // connection would pass without credentials.
    if (c.ISTOKEN != 0 && c.ISTOKEN != 1)
        return QStringLiteral("Selectati tipul de autentificare !!!");
    if (c.ISTOKEN == 0 && empty(c.UTILIZATOR))
        return QStringLiteral("Introduceti nume utilizator !!!");
    if (c.ISTOKEN == 0 && empty(c.PAROLA))
        return QStringLiteral("Introduceti parola!!!");
    // Only the credentials of the chosen kind are required. With ISTOKEN 1 and a token filled in,
    // an empty UTILIZATOR and PAROLA are accepted.
    if (c.ISTOKEN == 1 && empty(c.TOKEN))
        return QStringLiteral("Introduceti token!!!");
    return {};
}

int SalveazaConexiuneSms(platform::db::Database& db, platform::db::Transaction& wTrans, const ConexiuneSms& c, bool noua)
{
    // For a new connection c.id is ignored; the generated id is written to the row and returned.
    const int id = noua ? shell::UrmatoareaValoareGenerator(QStringLiteral("GEN_SERVERSMS_ID"), db, wTrans, 1) : c.id;
    platform::db::Query q(wTrans);
    // Insert and update name the same twelve parameters, so the bindings below serve both; a new
    // column has to be added in both statements, in the bindings and in fromRow().
    if (noua)
        q.setSql(QStringLiteral(
            "insert into SERVERSMS(id,NUMEPROVIDER,UTILIZATOR,PAROLA,NUMESURSA,SERVERGATEWAY,TOKEN,SECRETKEY,ISACTIV,"
            "ISTOKEN,ISPRINCIPAL,NRMOBILSMS) values  (:id,:NUMEPROVIDER,:UTILIZATOR,:PAROLA,:NUMESURSA,:SERVERGATEWAY,"
            ":TOKEN,:SECRETKEY,:ISACTIV,:ISTOKEN,:ISPRINCIPAL,:NRMOBILSMS) "));
    else
        q.setSql(QStringLiteral(
            "update SERVERSMS set NUMEPROVIDER=:NUMEPROVIDER,UTILIZATOR=:UTILIZATOR,PAROLA=:PAROLA,NUMESURSA=:NUMESURSA,"
            "SERVERGATEWAY=:SERVERGATEWAY,TOKEN=:TOKEN,SECRETKEY=:SECRETKEY,ISACTIV=:ISACTIV,ISTOKEN=:ISTOKEN,"
            "ISPRINCIPAL=:ISPRINCIPAL,NRMOBILSMS=:NRMOBILSMS where id=:id"));
    q.set(QStringLiteral("id"), id);
    q.set(QStringLiteral("NUMEPROVIDER"), c.NUMEPROVIDER.trimmed());
    q.set(QStringLiteral("UTILIZATOR"), c.UTILIZATOR.trimmed());
    q.set(QStringLiteral("PAROLA"), c.PAROLA.trimmed());
    q.set(QStringLiteral("NUMESURSA"), c.NUMESURSA.trimmed());
    q.set(QStringLiteral("SERVERGATEWAY"), c.SERVERGATEWAY.trimmed());
    q.set(QStringLiteral("TOKEN"), c.TOKEN.trimmed());
    q.set(QStringLiteral("SECRETKEY"), c.SECRETKEY.trimmed());
    q.set(QStringLiteral("ISACTIV"), c.ISACTIV ? 1 : 0);
    // Any value other than 1 is written as 0, so an unchosen -1 would be stored as name and
    // password. Validation has to reject it before this point.
    q.set(QStringLiteral("ISTOKEN"), c.ISTOKEN == 1 ? 1 : 0);
    q.set(QStringLiteral("ISPRINCIPAL"), c.ISPRINCIPAL ? 1 : 0);
    q.set(QStringLiteral("NRMOBILSMS"), c.NRMOBILSMS.trimmed());
    q.execute();
    return id;
}

// An id that matches no row deletes nothing and raises no error here.
void StergeConexiuneSms(platform::db::Database& db, platform::db::Transaction& wTrans, int id)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from SERVERSMS where id=:id "));
    q.set(QStringLiteral("id"), id);
    q.execute();
}

QList<ConexiuneSms> ConexiuniSms(platform::db::Database& db, platform::db::Transaction& tr, bool doarActive)
{
    platform::db::Query q(tr);
    q.setSql(doarActive ? QStringLiteral("select * from SERVERSMS where ISACTIV=1")
                        : QStringLiteral(" select * from  SERVERSMS  "));
    return rows(q);
}

// Both flags must be 1, so a main connection that is switched off is not returned; with no match
// the result is nullopt, which the caller has to handle.
std::optional<ConexiuneSms> ConexiuneSmsPrincipala(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from SERVERSMS where ISACTIV=1 and ISPRINCIPAL=1"));
    const auto r = rows(q);
    return r.isEmpty() ? std::nullopt : std::optional(r.first());
}

// Does not look at ISACTIV, so inactive connections are found as well; nullopt means the id does
// not exist.
std::optional<ConexiuneSms> ConexiuneSmsDupaId(platform::db::Database& db, platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from SERVERSMS where id=:id"));
    q.set(QStringLiteral("id"), id);
    const auto r = rows(q);
    return r.isEmpty() ? std::nullopt : std::optional(r.first());
}

} // namespace admin
