/*
 * Draws generator values through the platform layer and narrows them to the int ids used by the
 * windows.
 */
#include "shell/core/generator_values.h"
#include "platform/db/generators.h"
#include "shell/core/data_module.h"

#include <limits>

namespace shell {

int ValoareGenerator(const QString& generator, platform::db::Database& db, platform::db::Transaction& tr, int pas)
{
    const qint64 v = platform::db::generatorValue(db, tr, generator, pas);
    // The range test must come before the cast, which would otherwise turn 2147483648 into a
    // negative id. Generators stand outside transaction control, so a step that ends in this error
    // is not undone by a rollback.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw platform::db::DbError(platform::db::codes::int32Overflow,
                           QStringLiteral("Generatorul %1 a depasit 32 de biti (%2).").arg(generator).arg(v));
    return static_cast<int>(v);
}

int UrmatoareaValoareGenerator(const QString& generator, platform::db::Database& db, platform::db::Transaction& tr, int pas)
{
    return ValoareGenerator(generator, db, tr, pas);
}

QString IdTemporar(Tg& g)
{
    return QString::number(ValoareGenerator(QStringLiteral("gcomtemp"), g.dgest, g.tranzac, 1));
}

} // namespace shell
