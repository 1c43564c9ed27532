#pragma once
// Blocking and releasing the stock of receptions or lots, restrictions,
// reception and stock statuses. Each call writes one reception or lot (or one
// run) on the caller's transaction; every change of a lot leaves its reason
// row in INARTMOTIV.

#include "platform/db/transaction.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace receptions {

struct StatusStamp {
    QString user;       // the user's full name
    QDateTime now;
};

// The documentation statuses of a lot, in the order of the panel's list.
const QStringList& stockStatuses();

// BLOCAT 1 (or 0 with the releasing user and time) on every lot of the
// reception, one reason row per lot.
void blockReception(platform::db::Transaction& wTr, int idDocTmp, bool block, const StatusStamp& s);
void blockLot(platform::db::Transaction& wTr, int lotId, bool block, const StatusStamp& s);

void setRestriction(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool restricted);

// The reception's STATUS; gives back the previous one (empty when none).
QString setReceptionStatus(platform::db::Transaction& wTr, int idDocTmp, const QString& status);

// STATUSSTOC of a lot with its reason: "Status anterior " + the previous one,
// or "Schimbare status stoc" for a first status.
void setStockStatus(platform::db::Transaction& wTr, int lotId, const QString& status, const StatusStamp& s);

// The release notice: its rows are the cells of each released reception or lot.
enum class ReleaseKind { Receptions, Lots };
QString releaseNoticeBody(ReleaseKind kind, const QList<QStringList>& rows, const QString& user, const QDateTime& now);

} // namespace receptions
