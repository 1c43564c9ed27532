#pragma once
// The e-mail notices of the current-stock window: events recorded for lots
// (template 29) and lots unblocked (template 30), sent to the template's
// addresses after the change is committed.

#include "shell/core/working_context.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db { class Transaction; }

namespace stock {

inline constexpr int kEventNoticeTemplate = 29;
inline constexpr int kUnblockNoticeTemplate = 30;

struct NoticeLot {
    QString idprod, denumire, um, furnizor, nrdoc, obiectiv, gestionar;
    double cantitate = 0;
    QDateTime scris;     // the lot's last write (DATAOP, ORAOP)
};

// The lots as the notices list them, in the given order; a missing lot is left out.
QList<NoticeLot> noticeLots(platform::db::Transaction& tr, const QList<int>& lotIds);

QString eventNoticeBody(const QStringList& motivations, const QList<NoticeLot>& lots, const QString& user,
                        const QDateTime& now);
QString unblockNoticeBody(const QList<NoticeLot>& lots, const QString& user, const QDateTime& now);

// Addresses separated by commas, semicolons or line breaks; a separator
// inside double quotes does not split.
QStringList noticeRecipients(const QString& list);

// Sends the notice when the account is active and the template is automatic
// with addresses; false when nothing was sent. Sending errors reach the caller.
bool sendLotNotice(platform::db::Transaction& tr, const shell::ConstanteEmail& account, int templateId,
                   const QString& subject, const QString& html, const QString& caFile = {});

} // namespace stock
