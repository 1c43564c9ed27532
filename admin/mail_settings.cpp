/*
 * Loads and stores two tables for the e-mail setup: the single server row and the list of
 * templates. Reading turns database nulls into values the entry form can hold, and saving turns
 * the entered text back into column values. The functions work inside the transaction they are
 * given and never commit, so a save lasts once the caller commits it.
 */
#include "admin/mail_settings.h"

#include "platform/db/query.h"

namespace admin {

namespace {

// A null column counts as off, like 0; other numbers count as on.
bool flag(const platform::db::Query& q, const char* column)
{
    const auto f = q.field(QString::fromLatin1(column));
    return !f.isNull() && f.asInt() != 0;
}

} // namespace

std::optional<SetariServerEmail> CitesteSetariServerEmail(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 a.*  from emailnew   a "));
    q.open();
    if (q.eof())
        return std::nullopt;
    SetariServerEmail s;
    s.ORGANIZATIE = q.field(QStringLiteral("ORGANIZATIE")).asString().trimmed();
    s.DOMENIU = q.field(QStringLiteral("DOMENIU")).asString().trimmed();
    s.IPSERVER = q.field(QStringLiteral("IPSERVER")).asString().trimmed();
    // A null port becomes empty text; saved unchanged, that is no number and turns into 25.
    s.port = q.field(QStringLiteral("PORT")).isNull() ? QString() : q.field(QStringLiteral("PORT")).asString();
    s.SENDER = q.field(QStringLiteral("SENDER")).asString().trimmed();
    s.PAROLA = q.field(QStringLiteral("PAROLA")).asString();
    s.activ = flag(q, "ACTIV");
    s.usesasl = flag(q, "USESASL");
    s.starttls = flag(q, "STARTTLS");
    const auto tls = q.field(QStringLiteral("USETLS"));
    // Null means 3, and the value is held to 0..3 so it stays a valid list position: 7 gives 3, -1
    // gives 0.
    s.usetls = tls.isNull() ? 3 : qBound(0, tls.asInt(), 3);
    return s;
}

void SalveazaSetariServerEmail(platform::db::Database& db, platform::db::Transaction& wTrans, const SetariServerEmail& s)
{
    platform::db::Query q(wTrans);
    // Delete and insert share wTrans, so a rollback by the caller brings the old row back if the
    // insert fails.
    q.setSql(QStringLiteral("delete from  emailnew "));
    q.execute();
    q.setSql(QStringLiteral(
        "insert into emailnew(ORGANIZATIE,DOMENIU,IPSERVER,PORT,SENDER,PAROLA,activ,usesasl,starttls,usetls) values  "
        "(:ORGANIZATIE,:DOMENIU,:IPSERVER,:PORT,:SENDER,:PAROLA,:activ,:usesasl,:starttls,:usetls) "));
    bool ok = false;
    // " 587 " gives 587; empty text or "abc" leaves ok false and 25 is stored below.
    const int port = s.port.trimmed().toInt(&ok);
    q.set(QStringLiteral("ORGANIZATIE"), s.ORGANIZATIE.trimmed());
    q.set(QStringLiteral("DOMENIU"), s.DOMENIU.trimmed());
    q.set(QStringLiteral("IPSERVER"), s.IPSERVER.trimmed());
    q.set(QStringLiteral("PORT"), ok ? port : 25);
    q.set(QStringLiteral("SENDER"), s.SENDER.trimmed());
    q.set(QStringLiteral("PAROLA"), s.PAROLA.trimmed());
    q.set(QStringLiteral("activ"), s.activ ? 1 : 0);
    q.set(QStringLiteral("usesasl"), s.usesasl ? 1 : 0);
    q.set(QStringLiteral("starttls"), s.starttls ? 1 : 0);
    q.set(QStringLiteral("usetls"), s.usetls);
    q.execute();
}

QList<SablonEmail> CitesteSabloaneEmail(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from sablonemail order by id "));
    q.open();
    QList<SablonEmail> out;
    for (; !q.eof(); q.next())
        out.append({q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("MODUL")).asString(),
                    q.field(QStringLiteral("ADRESE_EMAIL")).asString().trimmed(),
                    q.field(QStringLiteral("MESAJ")).asString().trimmed(), flag(q, "AUTOMAT")});
    return out;
}

void SalveazaSabloaneEmail(platform::db::Database& db, platform::db::Transaction& wTrans, const QList<SablonEmail>& sabloane)
{
    platform::db::Query q(wTrans);
    // A known id is updated, a new one inserted. MODUL is not in the column list, so an existing
    // row keeps its own.
    q.setSql(QStringLiteral("update or insert into sablonemail (id,adrese_email,mesaj,automat)"
                            " values  (:id,:adrese_email,:mesaj,:automat) matching (id)"));
    for (const SablonEmail& s : sabloane) {
        q.set(QStringLiteral("id"), s.id);
        q.set(QStringLiteral("adrese_email"), s.adrese);
        q.set(QStringLiteral("mesaj"), s.mesaj);
        q.set(QStringLiteral("automat"), s.activ ? 1 : 0);
        q.execute();
    }
}

} // namespace admin
