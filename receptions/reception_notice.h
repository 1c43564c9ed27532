#pragma once
// The notice e-mail of a new reception: an HTML table of the goods received
// (positive lines only), sent to the recipients of e-mail template 24 when it
// is set to go automatically.

#include "platform/db/transaction.h"
#include "receptions/reception.h"
#include "shell/core/working_context.h"

#include <QDateTime>

namespace receptions {

// The whole HTML document of the message.
QString noticeBody(const Reception& r, const QString& user, const QDateTime& now);

// Sends it when template 24 exists, is automatic and names recipients; false
// when nothing was to be sent. Errors reach the caller.
bool sendNotice(const Reception& r, const shell::ConstanteEmail& mail, platform::db::Transaction& rTr,
                const QString& user, const QString& caFile = {});

} // namespace receptions
