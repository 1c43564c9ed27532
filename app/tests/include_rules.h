#pragma once
// The include rules of the layers, checked over the whole source tree:
// platform <- shell <- areas <- app; an area includes no other area (its tests may
// use another area's test fixtures); the shell's roles build on each other in the
// order text, core, commands or reports, ui; logic includes no window header and
// none of Qt's widget and printing headers; only tests include test helpers.

#include <QSet>
#include <QString>
#include <QStringList>

namespace app::test {

struct IncludeRules {
    QSet<QString> topFolders;      // "platform", "shell", "admin"...: quoted includes starting there are ours
    QSet<QString> widgetHeaders;   // Qt's Widgets and PrintSupport headers by bare name

    // Why `file` (a path from the source root) may not include `header` as written
    // between quotes, or between angle brackets when `angled`; empty when it may.
    QString violation(const QString& file, const QString& header, bool angled) const;
};

// The folders of the source root that hold a CMakeLists.txt.
QSet<QString> sourceFolders(const QString& sourceRoot);
// The headers of Qt's Widgets and PrintSupport modules that Core and Gui do not have too.
QSet<QString> widgetHeaderNames(const QString& qtHeadersDir);
// Every include of the sources (*.h, *.cpp) under the top folders that breaks a rule,
// as "path:line: reason".
QStringList includeViolations(const QString& sourceRoot, const IncludeRules& rules);

} // namespace app::test
