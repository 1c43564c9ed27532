/*
 * Sends one text message through a web gateway and records the outcome. TrimiteSMS builds the
 * address for the chosen login form, makes the request, keeps the raw answer in a temporary file,
 * reads it into a TPArsatVal and inserts a CENTRUSMS row. The two forms differ in parameter names,
 * answer names and success code, so the token flag set at the start has to steer all three choices
 * alike.
 */
#include "admin/sms_sending.h"

#include "platform/db/query.h"
#include "platform/net/http.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"
#include "shell/core/write_pattern.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>

namespace admin {

namespace {

QString encoded(const QString& v)
{
    // Percent-encoded text is plain ASCII, so Latin-1 loses nothing. "a b&c" becomes "a%20b%26c",
    // which keeps an "&" in a message from starting a new parameter.
    return QString::fromLatin1(QUrl::toPercentEncoding(v));
}

// Every member and element in document order; a named scalar under one of
// the three names sets its field (the last one met wins).
void walk(const shell::TJson& v, const QString& name, const char* idName, const char* costName, TPArsatVal& r,
          QString& costText)
{
    if (auto* a = dynamic_cast<const shell::TJsonArray*>(&v)) {
        // Elements go down with an empty name, so a bare scalar in an array matches no field;
        // objects inside the array supply names again.
        for (int i = 0; i < a->GetCount(); ++i)
            walk(*a->GetItem(i), QString(), idName, costName, r, costText);
    } else if (auto* o = dynamic_cast<const shell::TJsonObject*>(&v)) {
        for (int i = 0; i < o->Count(); ++i)
            walk(*o->GetValue(i), o->GetName(i), idName, costName, r, costText);
    } else if (name == QLatin1String(idName)) {
        r.IdMesaj = shell::TextScalarJson(v);
    } else if (name == QLatin1String("status")) {
        r.CodStatus = shell::TextScalarJson(v);
    } else if (name == QLatin1String(costName)) {
        costText = shell::TextScalarJson(v);
    }
}

TPArsatVal parse(const QByteArray& json, const char* idName, const char* costName)
{
    shell::TJsonParser parser;
    const shell::TJsonPtr tree = parser.ParseUtf8(json);
    TPArsatVal r;
    QString costText;
    walk(*tree, QString(), idName, costName, r, costText);
    // A decimal comma is accepted: "0,05" is read as 0.05. "1,234.5" turns into "1.234.5", which
    // is no number, so the cost falls back to 0, as it does when the answer has no cost.
    costText = costText.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double cost = QLocale::c().toDouble(costText, &ok);
    r.Cost = ok ? cost : 0;
    return r;
}

} // namespace

QString AdresaSMSNumeSiParola(const QString& Utilizator, const QString& Parola, const QString& Mesaj,
                              const QString& Catre, const QString& DeLa, const QString& Gateway)
{
    // One arg call fills all the markers in a single pass. Chained calls could take the "%20" of a
    // value already inserted for another marker.
    return Gateway + QStringLiteral("user=%1&pass=%2&catre=%3&mesaj=%4&dela=%5&json=%6")
                         .arg(encoded(Utilizator), encoded(Parola), encoded(Catre), encoded(Mesaj), encoded(DeLa),
                              QStringLiteral("1"));
}

QString AdresaSMSToken(const QString& Cheie, const QString& Secret, const QString& Mesaj, const QString& Catre,
                       const QString& DeLa, const QString& Gateway)
{
    return Gateway + QStringLiteral("api_key=%1&api_secret=%2&text=%3&to=%4&from=%5")
                         .arg(encoded(Cheie), encoded(Secret), encoded(Mesaj), encoded(Catre), encoded(DeLa));
}

TPArsatVal ParseazaRaspunsSMS(const QByteArray& json)
{
    return parse(json, "id", "cost");
}

TPArsatVal ParseazaRaspunsSMSToken(const QByteArray& json)
{
    return parse(json, "message-id", "message-price");
}

QString FisierRaspunsSMS(const QString& Catre)
{
    // "+40 (72)" gives "+4072.json". Slashes and dots are dropped too, so the name stays inside
    // the temporary folder.
    QString safe;
    for (QChar c : Catre)
        if (c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            safe += c;
    return QDir(QDir::tempPath()).filePath(safe + QStringLiteral(".json"));
}

bool TrimiteSMS(platform::db::Database& DB, platform::db::Transaction& Tr, const CerereSms& c, const QString& operatorName,
                const QString& caFile)
{
    const bool token = c.TipAutentificare == QLatin1String("Token");
    platform::net::Request r;
    r.url = token ? AdresaSMSToken(c.Utilizator, c.Parola, c.Mesaj, c.Catre, c.DeLa, c.Gateway)
                  : AdresaSMSNumeSiParola(c.Utilizator, c.Parola, c.Mesaj, c.Catre, c.DeLa, c.Gateway);
    r.caFile = caFile;
    r.timeoutMs = 30000;
    const platform::net::Response answer = platform::net::get(r);
    // Raising here comes before the file and the row, so a failed request leaves neither.
    platform::net::requireSuccess(answer);

    QSaveFile file(FisierRaspunsSMS(c.Catre));
    // QSaveFile replaces the earlier answer at commit; after a failed open or a short write the
    // old file stays and sending goes on. Saving before parsing keeps the text even when it turns
    // out not to be JSON.
    if (file.open(QIODevice::WriteOnly) && file.write(answer.body) == answer.body.size())
        file.commit();
    const TPArsatVal parsed = token ? ParseazaRaspunsSMSToken(answer.body) : ParseazaRaspunsSMS(answer.body);
    // The success codes are opposite: "0" for the token form, "1" for the other. A missing status
    // leaves CodStatus empty and counts as not sent.
    const bool sent = parsed.CodStatus == (token ? QLatin1String("0") : QLatin1String("1"));

    // Unsent messages get a row too, marked "Netrimis". `sent` is already settled, so a database
    // error here does not change the result.
    shell::ScrieInBazaTacut(Tr, [&] {
        platform::db::Query q(Tr);
        q.setSql(QStringLiteral(
            " insert into CENTRUSMS(MESAJID,MESAJTO,MESAJFROM,STATUS,CODSTATUS,COSTMESAJ,MESAJ,REFERINTA,OPERATOR,DATAOP,"
            "ORAOP) values   (:MESAJID,:MESAJTO,:MESAJFROM,:STATUS,:CODSTATUS,:COSTMESAJ,:MESAJ,:REFERINTA,:OPERATOR,"
            ":DATAOP,:ORAOP) "));
        // Read once, so that DATAOP and ORAOP belong to the same moment even around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        q.set(QStringLiteral("MESAJID"), parsed.IdMesaj);
        q.set(QStringLiteral("MESAJTO"), c.Catre);
        q.set(QStringLiteral("MESAJFROM"), c.DeLa);
        q.set(QStringLiteral("STATUS"), sent ? QStringLiteral("Trimis") : QStringLiteral("Netrimis"));
        q.set(QStringLiteral("CODSTATUS"), parsed.CodStatus);
        q.set(QStringLiteral("COSTMESAJ"), parsed.Cost);
        q.set(QStringLiteral("MESAJ"), c.Mesaj);
        q.set(QStringLiteral("REFERINTA"), c.Referinta);
        q.set(QStringLiteral("OPERATOR"), operatorName);
        q.set(QStringLiteral("DATAOP"), now.date());
        q.set(QStringLiteral("ORAOP"), now.time());
        q.execute();
    });
    return sent;
}

} // namespace admin
