#pragma once
// The small dictionaries the item card takes texts from: outside services
// (SERVTERTI), item parameter names (PARAMETRII) and the two item attribute
// lists (ATRIBUTEPROD). Each save checks, shows its refusal, writes in one
// transaction and shows a database error under the window's title.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <optional>

namespace catalog {

struct ServiciuTerti {
    std::optional<int> id;
    QString denumire, um;
    double cost = 0;
};
bool SalveazaServiciuTerti(const ServiciuTerti& s, platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// Refused while an item uses the service.
bool StergeServiciuTerti(int id, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

bool SalveazaParametruArticol(std::optional<int> id, const QString& denumire, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

// `lista`: 0 for attribute 1, 1 for attribute 2. A modified value is looked up
// only when it differs from the value as loaded.
bool SalveazaAtribut(int lista, std::optional<int> id, const QString& incarcat, const QString& denumire,
                     platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
