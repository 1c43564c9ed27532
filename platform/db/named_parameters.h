#pragma once
// Split of a statement text into the text sent to the server and its
// parameter names in order. A name may repeat; ":" inside literals, quoted
// names and comments is not a parameter.

#include <QString>
#include <vector>

namespace platform::db {

struct ParsedSql {
    QString sql;                 // ":name" replaced by "?"
    std::vector<QString> names;  // upper case, one per "?", repeats kept
};
ParsedSql parseNamedParameters(const QString& text);

} // namespace platform::db
