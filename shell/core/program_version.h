#pragma once
// The program's version and the comparison of version texts.

#include <QString>
#include <optional>

namespace shell {

// "major.minor.release" of the running program.
void VersiuneProgram(QString& Text);
// The major version alone.
void VersiuneMajora(QString& Text);

// The major number of a version text: the digits before the first point (the
// whole text when it has none). nullopt when that is not a number. Reading up
// to the point (not a fixed three characters) keeps a version such as 1.0.0
// or 1000.0.0 comparable.
std::optional<int> NumarMajor(const QString& versiune);

} // namespace shell
