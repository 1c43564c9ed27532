#pragma once
// The administrator's own query ("Mentenanta Korvane", TForm827). The text is
// sent as one statement, unchanged, in a read-only transaction of its own, and
// only when it is a select that moves no generator: it can read whatever the
// company database shows, but it cannot change data, structure or generators.

#include "platform/db/database.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace admin {

struct RezultatInterogare {
    QStringList coloane;
    QVector<QVariantList> randuri;
};

// nullopt on any error (a bad statement, a write refused, several statements).
std::optional<RezultatInterogare> ExecutaInterogare(platform::db::Database& db, const QString& text);

} // namespace admin
