/*
 * Stores, reads and renews the OAuth tokens of the tax authority. Tokens arrive in two ways: as a
 * short text from the sign-in helper, or as JSON from a refresh request. Both parsers report the
 * outcome in a Fel value that starts as failure and turns to success only after the last check, so
 * callers test it before using the tokens. The refresh request does not touch the database; saving
 * the new pair is a separate call on the caller's write transaction.
 */
#include "admin/anaf_token.h"

#include "platform/db/query.h"
#include "platform/net/http.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"
#include "shell/text/rezumator.h"
#include "shell/core/settings_lookup.h"

#include <cmath>

namespace admin {

namespace {

QString anafValue(platform::db::Database& db, platform::db::Transaction& tr, const char* name)
{
    return shell::CautaValoare(db, tr, QStringLiteral("ANAFCONST"), QStringLiteral("VALOARE"), QStringLiteral("NUME"),
                               QString::fromLatin1(name));
}

} // namespace

ValoriAnaf CitesteValoriAnaf(platform::db::Database& db, platform::db::Transaction& tr)
{
    ValoriAnaf v;
    v.TokenANAF = anafValue(db, tr, "TokenANAF");
    v.RefreshTokenANAF = anafValue(db, tr, "RefreshTokenANAF");
    v.ClientIDTokenAnaf = anafValue(db, tr, "ClientIDTokenAnaf");
    v.SecretClientTokenAnaf = anafValue(db, tr, "SecretClientTokenAnaf");
    // The expiry lives in the table constante, not in ANAFCONST, so ScrieValoareAnaf does not
    // change it.
    v.ExpiraTokenAnaf = shell::CautaValoare(db, tr, QStringLiteral("constante"), QStringLiteral("valoare"),
                                            QStringLiteral("denumire"), QStringLiteral("Expira Token Anaf"));
    return v;
}

void ScrieValoareAnaf(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& nume, const QString& valoare)
{
    platform::db::Query q(wTrans);
    // matching (NUME) makes the name the key: writing the same name twice leaves one row holding
    // the later value.
    q.setSql(QStringLiteral("update or insert into  ANAFCONST (NUME,VALOARE) values   (:NUME,:VALOARE) matching (NUME) "));
    q.set(QStringLiteral("NUME"), nume);
    q.set(QStringLiteral("VALOARE"), valoare);
    q.execute();
}

// Both writes share one transaction, so the access token and its refresh token are committed
// together.
void ScrieTokenuriAnaf(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& token, const QString& refresh)
{
    ScrieValoareAnaf(db, wTrans, QStringLiteral("TokenANAF"), token);
    ScrieValoareAnaf(db, wTrans, QStringLiteral("RefreshTokenANAF"), refresh);
}

RaspunsAutentificare CitesteRaspunsAutentificare(const QString& text)
{
    // Either character separates, even mixed: "ok:A;B" gives "ok", "A" and "B".
    const shell::TSetCaractere separators{{':', ':'}, {';', ';'}};
    const QStringList words = shell::TRezumator().ImparteInCuvinte(text, separators);
    RaspunsAutentificare r;
    // value(0) gives an empty string when there is no word, where an index would be out of range.
    r.primulCuvant = words.value(0);
    // The match is exact, so "OK" is an error word too; fel keeps its default, Eroare.
    if (r.primulCuvant != QLatin1String("ok"))
        return r;
    // The size is tested first because words[1] and words[2] need three entries; "ok:A" ends as
    // Incomplet.
    if (words.size() < 3 || words[1].trimmed().isEmpty() || words[2].trimmed().isEmpty()) {
        r.fel = RaspunsAutentificare::Fel::Incomplet;
        return r;
    }
    r.fel = RaspunsAutentificare::Fel::Ok;
    r.token = words[1];
    r.refresh = words[2].trimmed();
    return r;
}

int ZileValabilitate(double expiresIn)
{
    // With the default rounding mode 7776000 seconds give 90 days, 129600 (1.5 days) give 2, and
    // 216000 (2.5 days) also give 2.
    return int(std::nearbyint(expiresIn / 86400.0));
}

QString TextDataExpirare(const QDate& data)
{
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

RezultatRefresh CerereRefreshToken(const shell::NetworkSettings& settings, const QString& clientId,
                                   const QString& secret, const QString& refreshToken)
{
    platform::net::Request r;
    r.url = settings.anafToken;
    r.caFile = settings.caFile;
    r.headers.append(qMakePair(QByteArray("Accept"), QByteArray("*/*")));
    r.headers.append(qMakePair(QByteArray("Connection"), QByteArray("keep-alive")));
    const platform::net::Response answer =
        platform::net::postForm(r, {{QStringLiteral("client_id"), clientId},
                                    {QStringLiteral("client_secret"), secret},
                                    {QStringLiteral("refresh_token"), refreshToken},
                                    {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}});
    RezultatRefresh out;
    shell::TJsonPtr tree;
    // Parsed before the status is looked at, because a refusal can carry JSON with its
    // description. The request itself stands outside the try, so a network error reaches the
    // caller.
    try {
        tree = shell::TJsonParser().ParseUtf8(answer.body);
    } catch (const std::exception&) {
        // an answer that is not JSON has no description and no token
    }
    if (answer.status != 200) {
        out.fel = RezultatRefresh::Fel::Refuzat;
        out.descriereEroare = shell::MembruJson(tree.get(), QStringLiteral("error_description"));
        return out;
    }
    out.token = shell::MembruJson(tree.get(), QStringLiteral("access_token"));
    out.refresh = shell::MembruJson(tree.get(), QStringLiteral("refresh_token"));
    // ok stays false when expires_in is absent or not a number, and the answer then counts as
    // invalid.
    bool ok = false;
    const double expiresIn = shell::MembruJson(tree.get(), QStringLiteral("expires_in")).toDouble(&ok);
    // fel is still RaspunsInvalid on this return although token or refresh may already be filled.
    if (out.token.isEmpty() || out.refresh.isEmpty() || !ok)
        return out;
    out.fel = RezultatRefresh::Fel::Reusit;
    out.zile = ZileValabilitate(expiresIn);
    return out;
}

} // namespace admin
