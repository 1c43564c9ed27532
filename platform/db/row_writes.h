#pragma once
// Rows written from a list of (column, value) pairs, and child rows of one
// parent rewritten by a write mark:
//
//   MarkAndSweep m(tr, "PTREZORERIE", "ID", "IDDOCTREZ", idDoc);
//   m.clearMarks();
//   for (...) m.keep(id, valori);      // update by key, or insert when id is 0
//   m.sweep();                         // the rows left unmarked go
//
// Table and column names are checked identifiers; values travel as parameters.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace platform::db {

using ColumnValues = QList<std::pair<QString, QVariant>>;

void insertRow(Transaction& tr, const QString& table, const ColumnValues& values);
// Returns the number of rows updated (0 when the key names no row).
int updateRow(Transaction& tr, const QString& table, const ColumnValues& values, const QString& keyColumn,
              const QVariant& key);

class MarkAndSweep {
public:
    MarkAndSweep(Transaction& tr, QString table, QString keyColumn, QString parentColumn, QVariant parent,
                 QString markColumn = QStringLiteral("UPG"));

    // Clears the mark of every row of the parent.
    void clearMarks();
    // Writes a kept row marked: an update of row `key`, or an insert when the
    // key is null or 0 (the values then give the key or a trigger draws it).
    // Returns the rows written.
    int keep(const QVariant& key, ColumnValues values);
    // Deletes the parent's rows left unmarked; returns how many.
    int sweep();

private:
    Transaction& tr_;
    QString table_, key_, parentColumn_, mark_;
    QVariant parent_;
};

} // namespace platform::db
