#pragma once
// The HTML notices of the receptions: one style sheet and footer, and the
// sending to the recipients of an e-mail template set to go automatically.

#include "platform/db/transaction.h"
#include "shell/core/working_context.h"

#include <QDateTime>
#include <QString>

namespace receptions {

// "<!DOCTYPE html>...<body>": the document up to its body's content.
QString noticeHead();
QString noticeCell(const QString& text);
// The operator line, the footer and the document's end.
QString noticeTail(const QString& user, const QDateTime& now);

// Sends `html` when template `templateId` exists, is automatic and names
// recipients; false when nothing was to be sent. Errors reach the caller.
bool sendTemplateNotice(int templateId, const QString& subject, const QString& html, const shell::ConstanteEmail& mail,
                        platform::db::Transaction& rTr, const QString& caFile = {});

} // namespace receptions
