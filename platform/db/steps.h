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

// Creates a new database and applies every step of the scope to it.
void createFromSteps(const QString& path, const QString& scope, const Credentials& credentials = {});

} // namespace platform::db
