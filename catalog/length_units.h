#pragma once
// Factors between the length units "m", "cm" and "mm", loaded once when the
// company opens and kept for the whole working session.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <array>

namespace catalog {

// "m" = 0, "cm" = 1, "mm" = 2; any other text counts as "m".
int IndexUnitateLungime(const QString& um);

class ConversiiLungime {
public:
    // The UMTRANSFORM rows of TIP 0, in the order they come: a later row for
    // the same pair of positions overwrites an earlier one.
    void IncarcaConversiiLungime(platform::db::Database& db, platform::db::Transaction& tr);
    // The loaded factor for the pair; 0 when none was loaded.
    double FactorConversieUM(const QString& DinUM, const QString& InUM) const;

private:
    std::array<std::array<double, 3>, 3> factori_{};
};

} // namespace catalog
