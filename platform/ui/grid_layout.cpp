/*
 * Saves a grid's column widths, visibility, places, sort and grouping as short text values in an
 * ini file and reads them back. Each value is checked by itself on reading, so a bad entry costs
 * only that entry. gridLayoutPath gives the file path to read from and write to, and restoredOrder
 * turns saved places into a complete column order.
 */
#include "platform/ui/grid_layout.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace platform::ui {
namespace {

// Column entries are keyed by field name, so sort and grouping get a section of their own, where a
// field called "Sortare" cannot clash with them.
QString viewSection(const QString& section)
{
    return section + QStringLiteral(".vedere");
}

// "1,240,0" gives a visible column, 240 wide, at place 0. A missing part, a non-number or a value
// out of range rejects the whole entry instead of being clamped: a width of 10001 yields nothing.
std::optional<ColumnLayout> parseColumn(const QString& field, const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    bool okVisible = false, okWidth = false, okPosition = false;
    const int visible = parts[0].trimmed().toInt(&okVisible);
    const int width = parts[1].trimmed().toInt(&okWidth);
    const int position = parts[2].trimmed().toInt(&okPosition);
    if (!okVisible || !okWidth || !okPosition || (visible != 0 && visible != 1) || width < 0 || width > 10000
        || position < 0 || position > 100000)
        return std::nullopt;
    return ColumnLayout{field, visible == 1, width, position};
}

} // namespace

bool writeGridLayout(const QString& iniPath, const QString& section, const GridLayout& layout)
{
    platform::ini::IniFile ini(iniPath);
    // Each write stands to the left of "&& ok", so one failure does not skip the writes after it;
    // the result is true only when all succeeded.
    bool ok = true;
    for (const ColumnLayout& c : layout.columns)
        ok = ini.writeString(section, c.field,
                             QStringLiteral("%1,%2,%3").arg(c.visible ? 1 : 0).arg(c.width).arg(c.position))
             && ok;
    const QString view = viewSection(section);
    ok = ini.writeString(view, QStringLiteral("Sortare"),
                         layout.sortField.isEmpty()
                             ? QString()
                             : layout.sortField + (layout.sortDescending ? QStringLiteral(",desc") : QStringLiteral(",asc")))
         && ok;
    ok = ini.writeString(view, QStringLiteral("Grupare"), layout.groupFields.join(u',')) && ok;
    return ok;
}

GridLayout readGridLayout(const QString& iniPath, const QString& section, const QStringList& fields)
{
    GridLayout layout;
    if (!QFile::exists(iniPath))
        return layout;
    const platform::ini::IniFile ini(iniPath);
    // Columns come out in the order of the given fields; the saved place is only in position.
    for (const QString& field : fields)
        if (auto c = parseColumn(field, ini.readString(section, field)))
            layout.columns.push_back(*c);

    // Matches without regard to case but the result keeps the saved spelling, so look these names
    // up as GridData::columnIndex does.
    const auto known = [&](const QString& f) {
        return std::any_of(fields.begin(), fields.end(),
                           [&](const QString& k) { return k.compare(f, Qt::CaseInsensitive) == 0; });
    };
    const QString view = viewSection(section);
    const QStringList sort = ini.readString(view, QStringLiteral("Sortare")).split(u',');
    if (sort.size() == 2 && known(sort[0].trimmed())) {
        layout.sortField = sort[0].trimmed();
        // Any direction other than "desc" reads as ascending.
        layout.sortDescending = sort[1].trimmed().compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    }
    for (const QString& g : ini.readString(view, QStringLiteral("Grupare")).split(u',', Qt::SkipEmptyParts))
        if (known(g.trimmed()) && !layout.groupFields.contains(g.trimmed(), Qt::CaseInsensitive))
            layout.groupFields << g.trimmed();
    return layout;
}

// For places {2, -1, 0} the saved columns sort to [2, 0], then column 1 goes in at its own index,
// giving [2, 1, 0].
QVector<int> restoredOrder(const QVector<int>& savedPositions)
{
    const int count = static_cast<int>(savedPositions.size());
    QVector<int> saved, order;
    for (int i = 0; i < count; ++i)
        if (savedPositions[i] >= 0)
            saved << i;
    // Stable, so columns saved with the same place keep their index order.
    std::stable_sort(saved.begin(), saved.end(),
                     [&](int a, int b) { return savedPositions[a] < savedPositions[b]; });
    order = saved;
    // Going upwards matters: when i is reached, every lower index is already in the order, so
    // place i exists.
    for (int i = 0; i < count; ++i)
        if (savedPositions[i] < 0)
            order.insert(qMin(i, static_cast<int>(order.size())), i);
    return order;
}

QString gridLayoutPath(const QString& folder, const QString& fileName, const QString& adoptFrom)
{
    QString dir = folder;
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(dir);
    }
    const QString path = QDir(dir).filePath(fileName);
    // A file already at the target wins, and the older one is then left alone.
    if (!adoptFrom.isEmpty() && !QFile::exists(path)) {
        const QString older = QDir(adoptFrom).filePath(fileName);
        // If the move fails, a copy is tried and the older file stays where it is. The path is
        // returned even if both fail; readGridLayout gives an empty layout for a file that does
        // not exist.
        if (QFile::exists(older) && !QFile::rename(older, path))
            QFile::copy(older, path);
    }
    return path;
}

} // namespace platform::ui
