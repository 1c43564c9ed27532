#pragma once
// The treasury categories (CATEGORIITREZ): the register's list, its checks
// and writes, and the lookup of a typed code.

#include "platform/db/query.h"

#include <QList>
#include <optional>

namespace treasury {

struct CategorieTrezorerie {
    int id = 0;
    QString cod, denumire, aplicabil;   // aplicabil: "Plati" or "Incasari"
};

// InterogareCategorii: `aplicabil` is applied in every mode but 0 and 17.
void InterogareCategorii(platform::db::Query& q, const QString& cod, const QString& denumire, int modAlegere,
                         const QString& aplicabil, bool arhivate);

// The save's checks in their order, uniqueness of the code (any letter case,
// the row itself apart) included; the message of the first that fails.
std::optional<QString> verificaCategorie(platform::db::Transaction& tr, const CategorieTrezorerie& c);

// Inserts (id 0) or updates; `utilizator` is the user's full name.
void salveazaCategorie(platform::db::Transaction& tr, const CategorieTrezorerie& c, const QString& utilizator);
void stergeCategorie(platform::db::Transaction& tr, int id);
void arhiveazaCategorii(platform::db::Transaction& tr, const QList<int>& ids, bool arhivat);

// A typed code of the kind `aplicabil` (empty for any kind); archived ones count.
std::optional<CategorieTrezorerie> categorieDupaCod(platform::db::Transaction& tr, const QString& cod, const QString& aplicabil);

} // namespace treasury
