#pragma once
// The filter of every register of this area: the lower-cased column starts
// with the trimmed, lower-cased text ("%" and "_" typed keep their pattern
// meaning); an empty text lists every row.

#include <QString>

namespace setup {

inline QString likePrefix(const QString& filterText)
{
    return filterText.trimmed().toLower() + QLatin1Char('%');
}

} // namespace setup
