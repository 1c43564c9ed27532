#pragma once
// The tax authority's OAuth token: the values kept in ANAFCONST, the answer
// the sign-in helper leaves, and the refresh request.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/network_settings.h"

#include <QDate>
#include <QString>

namespace admin {

struct ValoriAnaf {
    QString TokenANAF, RefreshTokenANAF;
    QString ClientIDTokenAnaf, SecretClientTokenAnaf;
    QString ExpiraTokenAnaf;   // the setting "Expira Token Anaf"
};

ValoriAnaf CitesteValoriAnaf(platform::db::Database& db, platform::db::Transaction& tr);
// "update or insert" by NUME; the caller's write pattern commits.
void ScrieValoareAnaf(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& nume, const QString& valoare);
void ScrieTokenuriAnaf(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& token, const QString& refresh);

// The sign-in helper's answer: "ok", the access token and the refresh token,
// separated by ":" or ";". Anything else is an error word.
struct RaspunsAutentificare {
    enum class Fel { Ok, Eroare, Incomplet };
    Fel fel = Fel::Eroare;
    QString token, refresh;   // for Ok
    QString primulCuvant;     // for Eroare
};
RaspunsAutentificare CitesteRaspunsAutentificare(const QString& text);

// Whole days of a token's life: expires_in / 86400 to the nearest, halves to even.
int ZileValabilitate(double expiresIn);
// The expiry as other workstations read it: dd.MM.yyyy.
QString TextDataExpirare(const QDate& data);

struct RezultatRefresh {
    enum class Fel { Reusit, Refuzat, RaspunsInvalid };
    Fel fel = Fel::RaspunsInvalid;
    QString token, refresh;
    int zile = 0;
    QString descriereEroare;   // the answer's "error_description" when refused
};

// The refresh POST to the token endpoint. A status other than 200 is a
// refusal (HTTP/2 has no status text). NetError when no answer arrives.
RezultatRefresh CerereRefreshToken(const shell::NetworkSettings& settings, const QString& clientId,
                                   const QString& secret, const QString& refreshToken);

} // namespace admin
