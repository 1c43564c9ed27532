#pragma once
// Advertising SMS to the selected partners: the gateway chosen among the active
// SERVERSMS rows, one message per partner to its SMSPHONE, one status line each.

#include "platform/db/transaction.h"
#include "shell/commands/sms_sender.h"

#include <QList>
#include <QString>
#include <optional>

namespace catalog {

struct SmsGateway {
    int id = 0;
    QString numeProvider;
    bool principal = false;
};

// The usable gateways (ISACTIV 1) by ID.
QList<SmsGateway> activeSmsGateways(platform::db::Transaction& tr);
// The first principal one; nullopt when none is.
std::optional<int> defaultSmsGateway(const QList<SmsGateway>& gateways);

// The gateway's credentials as TrimiteSMS takes them (key and secret when
// ISTOKEN is 1); nullopt when the row is gone.
std::optional<shell::CerereSmsPartener> smsCredentials(platform::db::Transaction& tr, int idServer);

struct SmsRecipient {
    QString denumire;
    QString smsPhone;
};

struct SmsStatusLine {
    QString partener;
    QString status;   // "Succes" or "Netransmis"
};

// Sends `mesaj` to each recipient in order; a recipient without a number is
// "Netransmis" without a try. An error that the sender lets escape stops the
// loop after the lines already added to `out`.
void TrimiteSmsParteneri(const shell::TrimitereSms& sender, platform::db::Transaction& wTrans,
                         const shell::CerereSmsPartener& credentiale, const QString& mesaj,
                         const QList<SmsRecipient>& destinatari, QList<SmsStatusLine>& out);

// "Nr. caractere : " + the length of the trimmed text.
QString smsCharacterCount(const QString& text);

} // namespace catalog
