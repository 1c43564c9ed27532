#pragma once
// The company's settings (CONSTANTE) as the settings window keeps them: rows
// of one kind, a new setting by name and kind, and a setting's value.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>
#include <utility>

namespace setup {

// The kinds, by CONSTTIP: 1 "Alfa-numeric", 3 "Numeric", 6 "Da/Nu".
const QList<std::pair<int, QString>>& settingKinds();

void openSettings(platform::db::Query& q, int constTip);

// Refuses a name that exists in any letter case; true when added.
bool addSetting(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                shell::Mesaje& mesaje, const QString& title, const QString& denumire, int constTip);

bool saveSettingValue(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                      const QString& title, int id, const QString& valoare);

} // namespace setup
