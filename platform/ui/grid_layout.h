#pragma once
// A grid's layout ("Salveaza configuratia") in the window's ini file: per column,
// keyed by its field name, whether it shows, its width and its place; and the
// sort and grouping. Reading keeps what still matches the grid's columns and
// ignores, column by column, what is missing or unreadable.
//
//   [dosarparteneri]              one section per grid
//   DENUMIRE=1,240,0              visible, width, position
//   [dosarparteneri.vedere]
//   Sortare=DENUMIRE,asc
//   Grupare=LOCALITATE

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace platform::ui {

struct ColumnLayout {
    QString field;
    bool visible = true;
    int width = 100;
    int position = 0;
};

struct GridLayout {
    QVector<ColumnLayout> columns;
    QString sortField;                 // empty: no sort
    bool sortDescending = false;
    QStringList groupFields;
};

bool writeGridLayout(const QString& iniPath, const QString& section, const GridLayout& layout);
// The saved layout of the given fields: only fields that are saved and readable
// appear; a grouping or sort naming a field no longer there is dropped.
GridLayout readGridLayout(const QString& iniPath, const QString& section, const QStringList& fields);

// The visual order of `count` columns (logical indices, visual position first)
// from the saved positions of some (-1 for the others): saved columns in their
// saved order, the others at their own index.
QVector<int> restoredOrder(const QVector<int>& savedPositions);

// Where a window's layout file lives: `fileName` in `folder` (PathSaveConfig),
// created when missing; when it cannot be created, the user's documents folder.
// A file found only in `adoptFrom` (older installations kept some there) is moved in first.
QString gridLayoutPath(const QString& folder, const QString& fileName, const QString& adoptFrom = {});

} // namespace platform::ui
