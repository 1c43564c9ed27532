#pragma once
// "E-mail nou": one plain-text message through the company's mail account.

#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <QStringList>

namespace admin {

// The recipients of a "Catre" text: split at ",", ";" and line breaks except
// inside single or double quotes; pieces trimmed, empty ones dropped.
QStringList DestinatariEmail(const QString& catre);

struct EmailNou {
    QString catre;
    QString subiect;
    QString mesaj;
};

// Sends the message in UTF-8 (it carries ă, î, ș, ț) with high priority from
// the account's sender. When the account is not active the "Configurare
// e-mail" message is shown and false returned. A connection, login or send
// failure raises NetError. `caFile`: certificates to trust instead of the system's.
bool TrimiteEmailNou(const shell::ConstanteEmail& cont, const EmailNou& email, shell::Mesaje& mesaje,
                     const QString& caFile = {});

} // namespace admin
