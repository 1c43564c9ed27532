#pragma once
// Databases for tests: each scope ("users", "company", "documents") is built
// once per run from its structure steps and copied for every test.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace platform::testing {

// Path of the built database of a scope (shared, read-only for tests).
QString templateDatabase(const QString& scope);

// A fresh copy of a scope's database in `dir`, returned as its path.
QString copyDatabase(const QString& scope, const QTemporaryDir& dir, const QString& fileName = {});

// One open database with a transaction, on its own copy.
struct TestDb {
    explicit TestDb(const QString& scope);
    QTemporaryDir dir;
    QString path;
    platform::db::Database db;
    platform::db::Transaction tr{db};
    // Runs one statement (raw) and commits it.
    void exec(const QString& sql);
    // First column of the first row as text.
    QString scalar(const QString& sql);
};

} // namespace platform::testing
