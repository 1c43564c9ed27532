#pragma once
// Database files that exist but cannot be used, for the tests of what the
// program says about them.

#include <QString>

namespace platform::testing {

enum class Damage {
    Missing,        // no file at all
    Directory,      // a folder where the file should be
    NotADatabase,   // a text file
    Empty,          // a file of no bytes
    Truncated,      // cut short after its newest pages: it still attaches
};

// Makes the database at `path` unusable in that way.
void damageDatabase(const QString& path, Damage how);

} // namespace platform::testing
