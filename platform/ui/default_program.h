#pragma once
// Opening a file with the program the desktop associates with its kind.

#include <QString>
#include <functional>

namespace platform::ui {

// False when the desktop cannot open it. Tests replace `defaultProgramOpener()`.
bool openWithDefaultProgram(const QString& path);
std::function<bool(const QString&)>& defaultProgramOpener();

} // namespace platform::ui
