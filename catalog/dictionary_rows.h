#pragma once
// The writes of the small dictionaries around items: one row inserted or
// updated by its key, deleted by its key, and the look-up of a name that must
// stay unique. Table and column names are the program's own.

#include "platform/db/transaction.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace catalog {

using ColoaneRand = std::vector<std::pair<QString, QVariant>>;

// An update of the row whose `cheie` is `id`, or an insert when there is none.
void ScrieRand(platform::db::Transaction& tr, const QString& tabela, const QString& cheie, std::optional<qint64> id,
               const ColoaneRand& coloane);
void StergeRand(platform::db::Transaction& tr, const QString& tabela, const QString& cheie, qint64 id);

// Whether another row holds `valoare` in `coloana`, compared in lower case; the
// row `exclus` (by `cheie`) does not count; `conditie` narrows the rows ("TIPATRIBUT = 1").
bool ValoareExista(platform::db::Transaction& tr, const QString& tabela, const QString& coloana, const QString& valoare,
                   const QString& cheie = {}, std::optional<qint64> exclus = {}, const QString& conditie = {});

} // namespace catalog
