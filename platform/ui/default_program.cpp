/*
 * Passes a local path to the desktop through one shared, replaceable function object, so assigning
 * through the returned reference changes every later open.
 */
#include "platform/ui/default_program.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::ui {

std::function<bool(const QString&)>& defaultProgramOpener()
{
    static std::function<bool(const QString&)> opener = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

bool openWithDefaultProgram(const QString& path)
{
    return defaultProgramOpener()(path);
}

} // namespace platform::ui
