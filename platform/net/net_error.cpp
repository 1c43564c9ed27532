/*
 * Keeps the error text twice: UTF-8 for what(), QString for text().
 */
#include "platform/net/net_error.h"

namespace platform::net {

NetError::NetError(Kind kind, const QString& text, long status)
    : std::runtime_error(text.toStdString()), kind_(kind), text_(text), status_(status)
{
}

} // namespace platform::net
