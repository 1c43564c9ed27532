#pragma once
// The company's SMTP server settings (EMAILNEW) and its notification
// templates (SABLONEMAIL).

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace admin {

// The fields of "Constante server e-mail" as entered.
struct SetariServerEmail {
    QString ORGANIZATIE, DOMENIU, IPSERVER;
    QString port;   // the text of "Port"
    QString SENDER, PAROLA;
    bool activ = false, usesasl = true, starttls = false;
    int usetls = 3;   // position in "ctAutomatic", "ctExplicit", "ctImplicit", "ctNone"
};

// The first row of EMAILNEW; nullopt when the table is empty.
std::optional<SetariServerEmail> CitesteSetariServerEmail(platform::db::Database& db, platform::db::Transaction& tr);

// Replaces the table's content with one row in wTrans (the caller's write
// pattern commits): texts trimmed, a port that is no whole number gives 25.
void SalveazaSetariServerEmail(platform::db::Database& db, platform::db::Transaction& wTrans, const SetariServerEmail& s);

struct SablonEmail {
    int id = 0;
    QString modul;
    QString adrese;
    QString mesaj;
    bool activ = false;
};

// Every template in id order, addresses and message trimmed.
QList<SablonEmail> CitesteSabloaneEmail(platform::db::Database& db, platform::db::Transaction& tr);
// Writes each template's addresses, message and flag by id in wTrans.
void SalveazaSabloaneEmail(platform::db::Database& db, platform::db::Transaction& wTrans, const QList<SablonEmail>& sabloane);

} // namespace admin
