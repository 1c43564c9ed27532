#pragma once
// The SMS gateway connections (SERVERSMS) as "Setari SMS- Gateway" keeps them.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace admin {

struct ConexiuneSms {
    int id = 0;
    QString NUMEPROVIDER, NRMOBILSMS, UTILIZATOR, PAROLA, NUMESURSA, SERVERGATEWAY, TOKEN, SECRETKEY;
    bool ISACTIV = false;
    bool ISPRINCIPAL = false;
    int ISTOKEN = -1;   // 0 "Nume si parola", 1 "Token"; -1 while none is chosen
};

inline const QString kTitluSetariSms = QStringLiteral("Setari SMS- Gateway");

// The first failed check, in the window's order, or an empty text.
QString ValideazaConexiuneSms(const ConexiuneSms& c);

// Writes the connection (a new one takes its id from GEN_SERVERSMS_ID),
// every text trimmed; returns its id. Database errors reach the caller.
int SalveazaConexiuneSms(platform::db::Database& db, platform::db::Transaction& wTrans, const ConexiuneSms& c, bool noua);
void StergeConexiuneSms(platform::db::Database& db, platform::db::Transaction& wTrans, int id);

// Every connection (or only the active ones), in the order the database gives.
QList<ConexiuneSms> ConexiuniSms(platform::db::Database& db, platform::db::Transaction& tr, bool doarActive);
// The first active main connection, if any.
std::optional<ConexiuneSms> ConexiuneSmsPrincipala(platform::db::Database& db, platform::db::Transaction& tr);
std::optional<ConexiuneSms> ConexiuneSmsDupaId(platform::db::Database& db, platform::db::Transaction& tr, int id);

} // namespace admin
