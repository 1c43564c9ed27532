#pragma once
// The counties (JUDETNOU), a reference list: the picker's list by a name prefix
// and the county of a name that an outside service wrote, whatever its
// diacritics ("Iasi", "IAŞI" and "Iași" are one county).

#include "platform/db/query.h"

#include <QString>
#include <optional>

namespace catalog {

struct County {
    int id = 0;
    QString codJudet;   // letter code ("IS"), the partner's CODJUDETROM
    QString denJudet;   // name
    QString codD394;    // two-digit code of the declarations ("22"), the partner's CODJUDET
};

// The counties whose lower-cased name begins with the trimmed, lower-cased text.
void prepareCounties(platform::db::Query& q, const QString& text);

// The county named `name`: letter case, surrounding blanks and diacritics
// (comma or cedilla under s and t alike) do not count.
std::optional<County> countyByName(platform::db::Transaction& tr, const QString& name);

} // namespace catalog
