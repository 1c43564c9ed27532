/*
 * Chooses an SMS gateway from SERVERSMS, reads its login and sends one text to a list of partners.
 * The steps chain: the active list feeds the default choice, an id gives the credentials, and
 * these feed the sending loop. The credentials serve as a template, copied afresh for each partner
 * before text, number and reference are filled in.
 */
#include "catalog/partner_sms.h"

#include "platform/db/query.h"

namespace catalog {

QList<SmsGateway> activeSmsGateways(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, NUMEPROVIDER, ISPRINCIPAL from SERVERSMS where ISACTIV = 1 order by ID"));
    QList<SmsGateway> out;
    for (q.open(); !q.eof(); q.next())
        out << SmsGateway{q.field(0).asInt(), q.field(1).asString(), q.field(2).asInt() == 1};
    return out;
}

std::optional<int> defaultSmsGateway(const QList<SmsGateway>& gateways)
{
    // The active list comes ordered by ID, so if two gateways are marked principal the one with
    // the lower ID wins.
    for (const SmsGateway& g : gateways)
        if (g.principal)
            return g.id;
    return std::nullopt;
}

std::optional<shell::CerereSmsPartener> smsCredentials(platform::db::Transaction& tr, int idServer)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ISTOKEN, UTILIZATOR, PAROLA, TOKEN, SECRETKEY, NUMESURSA, SERVERGATEWAY "
                            "from SERVERSMS where ID = :ID"));
    q.set("ID", idServer);
    q.execute();
    if (q.eof())
        return std::nullopt;
    shell::CerereSmsPartener c;
    // One flag picks both halves of the login, so a token is never paired with a password. The
    // chosen pair lands in the same two members either way, and `tip` tells the sender which kind
    // it got.
    const bool token = q.field("ISTOKEN").asInt() == 1;
    c.utilizator = q.field(token ? "TOKEN" : "UTILIZATOR").asString();
    c.parola = q.field(token ? "SECRETKEY" : "PAROLA").asString();
    c.deLa = q.field("NUMESURSA").asString();
    c.gateway = q.field("SERVERGATEWAY").asString();
    c.tip = token ? QStringLiteral("Token") : QStringLiteral("NoToken");
    return c;
}

void TrimiteSmsParteneri(const shell::TrimitereSms& sender, platform::db::Transaction& wTrans,
                         const shell::CerereSmsPartener& credentiale, const QString& mesaj,
                         const QList<SmsRecipient>& destinatari, QList<SmsStatusLine>& out)
{
    for (const SmsRecipient& d : destinatari) {
        // Testing the callback here keeps the call below from running on an unset one; every
        // partner then still gets a status line.
        if (d.smsPhone.trimmed().isEmpty() || !sender.trimite) {
            out << SmsStatusLine{d.denumire, QStringLiteral("Netransmis")};
            continue;
        }
        shell::CerereSmsPartener c = credentiale;
        c.mesaj = mesaj;
        c.catre = d.smsPhone.trimmed();
        c.referinta = d.denumire.trimmed();
        const bool trimis = sender.trimite(wTrans, c);
        out << SmsStatusLine{d.denumire, trimis ? QStringLiteral("Succes") : QStringLiteral("Netransmis")};
    }
}

QString smsCharacterCount(const QString& text)
{
    // The size is in UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as 2.
    return QStringLiteral("Nr. caractere : ") + QString::number(text.trimmed().size());
}

} // namespace catalog
