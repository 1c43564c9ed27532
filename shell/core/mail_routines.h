#pragma once
// The outgoing-mail account and the hand-over of a prepared message to the
// desktop's mail program.

#include "platform/net/smtp.h"
#include "shell/core/working_context.h"

#include <QList>
#include <QPair>
#include <QString>

namespace platform::db { class Database; class Transaction; }

namespace shell {

// Fills the account from the first row of EMAILNEW through tr; without a row
// only Activ changes (to false). Database errors reach the caller.
void CitesteConstanteEmail(platform::db::Database& db, platform::db::Transaction& tr, ConstanteEmail& cont);

// The main window's SMTP client as the account configures it: port 587 until
// one is set, the sender as user name, a login only with UseSasl.
platform::net::SmtpAccount ClientSmtp(const ConstanteEmail& cont);

// The current time of day minus two hours, as a fraction of a day (negative
// before 02:00): the time stamp of outgoing messages.
double OraEmail();

// The attachments of a comma text that exist, each with its position in the
// list (0-based): "a.pdf,lipsa.pdf,b.pdf" gives (0, a.pdf) and (2, b.pdf).
// An item holding blanks or commas stands in double quotes; an unquoted blank
// also separates.
QList<QPair<int, QString>> AtasamenteExistente(const QString& Atasamente);

// Opens a new message in the desktop's mail program with the recipient, the
// subject, the body and the existing attachments, for the user to complete
// and send. False when no mail program could be started.
bool TrimiteEmailPrinClient(const QString& Catre, const QString& Subiect, const QString& Corp,
                            const QString& Atasamente, bool PrinOutlook);

} // namespace shell
