#pragma once
// TrimiteSMS: one message through a web gateway (one HTTP GET), the gateway's
// JSON answer read, and one row per message in the register CENTRUSMS.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QByteArray>
#include <QString>

namespace admin {

struct TPArsatVal {
    QString IdMesaj;
    QString CodStatus;
    double Cost = 0;
};

// The two request forms: the gateway address as stored, then the values
// percent-encoded as URL query values.
QString AdresaSMSNumeSiParola(const QString& Utilizator, const QString& Parola, const QString& Mesaj,
                              const QString& Catre, const QString& DeLa, const QString& Gateway);
QString AdresaSMSToken(const QString& Cheie, const QString& Secret, const QString& Mesaj, const QString& Catre,
                       const QString& DeLa, const QString& Gateway);

// The answers of each form: the last scalar under "id"/"message-id",
// "status", "cost"/"message-price" anywhere in the tree. EJsonError when the
// text is no JSON.
TPArsatVal ParseazaRaspunsSMS(const QByteArray& json);
TPArsatVal ParseazaRaspunsSMSToken(const QByteArray& json);

// Where the last answer for a number is kept: the temporary folder, the
// number's safe characters, ".json".
QString FisierRaspunsSMS(const QString& Catre);

struct CerereSms {
    QString Utilizator, Parola;   // or the key and the secret when TipAutentificare is "Token"
    QString Mesaj, Catre, DeLa, Gateway, Referinta, TipAutentificare;
};

// True when the gateway reported the message as sent. A gateway that cannot
// be reached or answers with an error status raises NetError and nothing is
// written; an answer that is not JSON raises EJsonError. The register row is
// written in `tr` (restarted, committed); a database error there is rolled
// back without a word. `operatorName`: the current user's full name.
bool TrimiteSMS(platform::db::Database& DB, platform::db::Transaction& Tr, const CerereSms& cerere, const QString& operatorName,
                const QString& caFile = {});

} // namespace admin
