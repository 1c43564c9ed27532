/*
 * Turns typed text into a condition and its parameter value, which the caller must bind itself.
 */
#include "catalog/name_prefix.h"
#include "platform/db/identifiers.h"

namespace catalog {

PrefixCondition prefixCondition(const QString& column, const QString& parameter, const QString& typed)
{
    const QString text = typed.trimmed().toLower();
    if (text.isEmpty())
        return {};
    const QString col = QStringLiteral("lower(") + platform::db::checkedIdentifier(column) + u')';
    // "Ab_1" gives "ab_1%", while "abc%" keeps its single "%".
    if (text.contains(u'%') || text.contains(u'_'))
        return {col + QStringLiteral(" like :") + parameter, text.endsWith(u'%') ? text : text + u'%'};
    return {col + QStringLiteral(" starting with :") + parameter, text};
}

} // namespace catalog
