#pragma once
// Crash tests kill a real process at named points of the operations that
// build databases, companies and months. KORVANE_KILL_AT names the point
// ("month.records.commit") and optionally which passage kills ("name#3":
// the third time the point is reached). Unset, a point costs one comparison.

namespace platform::db {

void killPoint(const char* name);

} // namespace platform::db
