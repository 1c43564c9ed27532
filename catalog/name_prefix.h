#pragma once
// The "name starts with what was typed" condition of the lists of this area:
// lower(column) STARTING WITH the lower-cased text, which an index computed by
// lower(column) serves; a text that holds "%" or "_" (callers pass "abc%" on
// purpose) is matched with LIKE instead.

#include <QString>

namespace catalog {

struct PrefixCondition {
    QString sql;     // empty when nothing was typed: no condition
    QString value;   // the parameter's value
};

// `column` is the program's own name; `parameter` the name of the parameter in `sql`.
PrefixCondition prefixCondition(const QString& column, const QString& parameter, const QString& typed);

} // namespace catalog
