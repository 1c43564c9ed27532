/*
 * Decides whether a name may be pasted into SQL text and throws when it may not.
 */
#include "platform/db/identifiers.h"
#include "platform/db/db_error.h"

namespace platform::db {

bool isSafeIdentifier(const QString& name)
{
    if (name.isEmpty() || name.size() > 63)
        return false;
    // Plain ASCII ranges, since QChar's own letter test would also accept letters such as ă.
    const auto ascii = [](QChar c, char lo, char hi) { return c.unicode() >= lo && c.unicode() <= hi; };
    if (!ascii(name[0], 'A', 'Z') && !ascii(name[0], 'a', 'z'))
        return false;
    for (QChar c : name)
        if (!ascii(c, 'A', 'Z') && !ascii(c, 'a', 'z') && !ascii(c, '0', '9') && c != u'_' && c != u'$')
            return false;
    return true;
}

// Returns the caller's own string by reference, so the result lives no longer than the argument.
const QString& checkedIdentifier(const QString& name)
{
    if (!isSafeIdentifier(name))
        throw DbError(0, QStringLiteral("Nume de obiect nepermis: '%1'").arg(name));
    return name;
}

} // namespace platform::db
