/*
 * Decides whether one source file may include one header, and applies that to a whole source tree.
 * includeViolations() walks the top folders, picks the include lines and asks violation() about
 * each; violation() turns both paths into a Place and compares the two. Only the path text is used
 * for the decision, so folder names carry all the meaning. The rule sets must be filled
 * beforehand, usually by sourceFolders() and widgetHeaderNames(), since a folder missing from
 * topFolders is neither walked nor recognised in an include.
 */
#include "app/tests/include_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace app::test {
namespace {

// The order matters: violation() compares the values, and a layer may include itself and the
// smaller ones.
enum Layer { Platform, Shell, Area, Program };

// Where a source file or header sits in the layers.
struct Place {
    // A top folder that placeOf() does not know is an area, so a new area needs no entry here.
    Layer layer = Area;
    QString unit;   // the area, or "platform/<part>", or "shell"
    QString role;   // the shell's role folder
    bool ui = false;
    bool test = false;
};

// Takes paths relative to the source root, for files and headers alike. "shell/core/tests/a.cpp"
// gives the layer Shell, the role "core" and test set.
Place placeOf(const QString& path)
{
    const QStringList parts = path.split(u'/');
    // The file name is left out, so that only folders can mark a place as ui or test.
    const QStringList folders = parts.mid(0, parts.size() - 1);
    Place p;
    const QString& top = parts.first();
    if (top == u"platform" || top == u"db")
        p.layer = Platform;
    else if (top == u"shell")
        p.layer = Shell;
    else if (top == u"app" || top == u"bench")
        p.layer = Program;
    // "platform/db/query.cpp" gives "platform/db", while "admin/users.cpp" gives "admin".
    p.unit = p.layer == Platform && parts.size() > 2 ? top + u'/' + parts[1] : top;
    if (p.layer == Shell && parts.size() > 2)
        p.role = parts[1];
    p.ui = folders.contains(QStringLiteral("ui"));
    p.test = folders.contains(QStringLiteral("tests")) || folders.contains(QStringLiteral("testing"));
    return p;
}

// The shell's roles, each building on the ones ranked below it.
int roleRank(const QString& role)
{
    // Commands and reports share a rank, so neither may include the other.
    static const QHash<QString, int> ranks = {
        {QStringLiteral("text"), 0},     {QStringLiteral("core"), 1}, {QStringLiteral("commands"), 2},
        {QStringLiteral("reports"), 2},  {QStringLiteral("ui"), 3},
    };
    // Another folder, or none, ranks above ui: it may include the four roles, and they may not
    // include it.
    return ranks.value(role, 4);
}

QString layerName(Layer l)
{
    switch (l) {
    case Platform: return QStringLiteral("platform");
    case Shell: return QStringLiteral("shell");
    case Area: return QStringLiteral("an area");
    case Program: return QStringLiteral("the program");
    }
    return {};
}

} // namespace

// Returns the reason of the first rule broken, or an empty text when the include is permitted. The
// order of the checks decides which reason is given when several apply.
QString IncludeRules::violation(const QString& file, const QString& header, bool angled) const
{
    const Place from = placeOf(file);
    // The program's own files sit on top and may include everything, widgets too.
    if (from.layer == Program)
        return {};
    if (angled) {
        // "QtWidgets/QLineEdit" gives "QtWidgets"; a bare "QMessageBox" gives itself and is found
        // through widgetHeaders.
        const QString module = header.section(u'/', 0, 0);
        const bool widgets = module == u"QtWidgets" || module == u"QtPrintSupport" || widgetHeaders.contains(header);
        if (widgets && !from.ui && !from.test)
            return QStringLiteral("logic includes Qt's widgets or printing (<%1>)").arg(header);
        return {};
    }
    // A name without a folder is a neighbour in the same folder, and an unknown top folder belongs
    // to a library; neither has a place in the layers.
    if (!header.contains(u'/') || !topFolders.contains(header.section(u'/', 0, 0)))
        return {};
    const Place to = placeOf(header);
    if (to.test && !from.test)
        return QStringLiteral("only tests include test helpers (%1)").arg(header);
    // Tests are not exempt: platform (0) including shell (1) is refused for them too.
    if (to.layer > from.layer)
        return QStringLiteral("%1 includes %2 (%3)").arg(layerName(from.layer), layerName(to.layer), header);
    // Both ends must be test code, so an area's test may use another area's fixtures but not its
    // ordinary headers.
    if (from.layer == Area && to.layer == Area && from.unit != to.unit && !(from.test && to.test))
        return QStringLiteral("%1 includes another area (%2)").arg(from.unit, header);
    // Core (1) may include text (0), but text may not include core, since 1 >= 0. Headers in
    // "testing" are left out because the test helper rule above has already dealt with them.
    if (from.layer == Shell && to.layer == Shell && to.role != from.role && to.role != u"testing"
        && roleRank(to.role) >= roleRank(from.role))
        return QStringLiteral("shell/%1 includes shell/%2 (%3)").arg(from.role, to.role, header);
    if (to.ui && !from.ui && !from.test)
        return QStringLiteral("logic includes a window header (%1)").arg(header);
    return {};
}

QSet<QString> sourceFolders(const QString& sourceRoot)
{
    QSet<QString> folders;
    const QDir root(sourceRoot);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(root.filePath(name + QStringLiteral("/CMakeLists.txt"))))
            folders.insert(name);
    return folders;
}

// Newer Qt keeps forwarding headers in QtWidgets for classes that moved to QtGui, such as QAction,
// so names also found in the lower modules are taken out. A wrong directory gives an empty set,
// not an error.
QSet<QString> widgetHeaderNames(const QString& qtHeadersDir)
{
    const QDir qt(qtHeadersDir);
    QSet<QString> lower;
    for (const char* module : {"QtCore", "QtGui"})
        for (const QString& name : QDir(qt.filePath(QLatin1String(module))).entryList(QDir::Files))
            lower.insert(name);
    QSet<QString> names;
    for (const char* module : {"QtWidgets", "QtPrintSupport"})
        for (const QString& name : QDir(qt.filePath(QLatin1String(module))).entryList(QDir::Files))
            if (!lower.contains(name))
                names.insert(name);
    return names;
}

QStringList includeViolations(const QString& sourceRoot, const IncludeRules& rules)
{
    // Captures the opening bracket or quote, then the name. An include after "//" does not match,
    // because only blanks may stand before the "#".
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    const QDir root(sourceRoot);
    QStringList found;
    for (const QString& folder : rules.topFolders) {
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // placeOf() needs the top folder as the first part, so the root is cut off.
            const QString file = root.relativeFilePath(path);
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
                // An unreadable file counts as a finding, so it cannot slip through unchecked.
                found << file + QStringLiteral(": cannot be read");
                continue;
            }
            QTextStream in(&source);
            for (int line = 1; !in.atEnd(); ++line) {
                const QRegularExpressionMatch m = include.match(in.readLine());
                if (!m.hasMatch())
                    continue;
                const QString why = rules.violation(file, m.captured(2), m.captured(1) == u"<");
                if (!why.isEmpty())
                    found << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why);
            }
        }
    }
    found.sort();
    return found;
}

} // namespace app::test
