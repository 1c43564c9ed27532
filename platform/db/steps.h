#pragma once
// Structure steps: numbered isql scripts "NNNN_name.sql" kept as resources
// under ":/db/<scope>/". Each step runs in its own transaction and leaves a row
// in KORVANE_STRUCTURA; a landed step whose text changed is refused.

#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform::db {

struct Step {
    QString name;      // file name, e.g. "0010_shell_users.sql"
    QByteArray text;
    QString checksum;  // sha256 of the text, hex
};

// Steps of a scope in the order they apply.
std::vector<Step> stepsOf(const QString& scope);

// Applies the steps not yet applied; returns their names. Throws DbError on a
// failing step (that step is rolled back, earlier ones stay) or when a landed
// step no longer matches its text.
std::vector<QString> applySteps(Database& db, const QString& scope,
                                const std::function<void(const QString&)>& progress = {});

// Creates a new database and applies every step of the scope to it. It is
// built as buildingPath(path) and renamed when complete, so a killed run
// never leaves a half-built database under `path`.
void createFromSteps(const QString& path, const QString& scope, const Credentials& credentials = {});

// Creates the database when `path` does not exist, else brings it up to date.
void createOrUpdateFromSteps(const QString& path, const QString& scope, const Credentials& credentials = {});

// The name a database file has while it is being built.
QString buildingPath(const QString& path);

// Gives a complete file its final name (replacing nothing but a file of that
// name). Throws DbError when the rename fails.
void renameBuilt(const QString& from, const QString& to);

} // namespace platform::db
