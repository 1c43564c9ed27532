#pragma once
// Romanian texts for the operating system's file errors, so that a failed read or
// write names its real cause.

#include <QString>

namespace platform::files {

// The cause behind an errno value ("nu mai este loc pe disc", "acces refuzat"…).
QString systemErrorText(int errnum);

} // namespace platform::files
