#pragma once
// The kind of NetError a call raises; nullopt when it raises none.

#include "platform/net/net_error.h"

#include <functional>
#include <optional>

inline std::optional<platform::net::NetError::Kind> kindOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::net::NetError& e) {
        return e.kind();
    }
    return std::nullopt;
}
