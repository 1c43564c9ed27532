#pragma once
// Files attached to lots (stored once in the documents database, linked to
// every selected lot, the lot marked ISFISIER 'X') and the events typed for
// lots with their responsible person.

#include "platform/db/query.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace stock {

struct LotFileLine {
    QString path;                 // full path of the file to store
    QString name() const;         // without its folder
    QString extension() const;    // with its dot; empty when none
};

struct LotEventLine {
    QString motivatie, responsabil;
};

// The position (from 1) of the first line without a file, or without a motivation.
std::optional<int> lineWithoutFile(const QList<LotFileLine>& lines);
std::optional<int> lineWithoutMotivation(const QList<LotEventLine>& lines);

// Stores the files in `docTr` (documents database) and links and marks the
// lots in `tr` (business database); the caller commits the documents first.
// Throws when a file cannot be read.
void attachLotFiles(platform::db::Transaction& docTr, platform::db::Transaction& tr, const QList<LotFileLine>& lines,
                    const QList<int>& lots, const QString& userFullName);

// Every line for every lot, an empty text stored as null.
void addLotEvents(platform::db::Transaction& tr, const QList<int>& lots, const QList<LotEventLine>& lines,
                  const QString& userFullName);

// The lot's files (ID, NUMEFISIER, EXTENSIE, DATAOP, ORAOP, OPERATOR) and its events.
void prepareLotFiles(platform::db::Query& q, int lotId);
void prepareLotEvents(platform::db::Query& q, int lotId);
QByteArray lotFileBytes(platform::db::Transaction& docTr, int fileId);

} // namespace stock
