#pragma once
// A drop-down whose list shows two columns (a symbol and its name); the box
// shows the first, the record's id is kept with it.

#include "platform/db/transaction.h"

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace setup {

using LookupRows = QList<std::pair<QVariant, QStringList>>;

QComboBox* lookupBox(QWidget* parent, const QString& name, const QStringList& headers);
// Replaces the list, keeping the chosen record when it is still there.
void fillLookup(QComboBox* c, const LookupRows& rows);
// The chosen record's id; 0 when none.
int lookupId(const QComboBox* c);
void setLookup(QComboBox* c, const QVariant& key);

// The master chart's accounts but account 0, by symbol: id, symbol and name.
LookupRows masterAccountRows(platform::db::Transaction& rTrans);
// The currencies of MONEDE by IDMONEDA: symbol (the key), symbol and name.
LookupRows currencyRows(platform::db::Transaction& rTrans);

} // namespace setup
