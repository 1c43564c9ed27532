#pragma once
// Whether the machine is on a network. Only a sure "no" counts as offline:
// when the system cannot tell, the machine counts as online.

#include <optional>

namespace platform::net {

bool isOnline();

// Tests fix the answer; nullopt gives the question back to the system.
void forceOnline(std::optional<bool> state);

} // namespace platform::net
