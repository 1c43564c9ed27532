#pragma once
// "Export in Excel" and "&Tipareste" of this area's registers: the shared
// grid (or a tree) through the shell's list commands, the company's lines at
// the left of the page header and the list's title in its centre, A4
// landscape shrunk to the page width.

#include "shell/commands/services.h"

class QTreeView;
class QWidget;

namespace platform::ui { class Grid; }

namespace setup {

void exportGrid(shell::Services& s, QWidget* parent, const platform::ui::Grid& grid, const QString& fileName,
                const QString& title);
void printGrid(shell::Services& s, QWidget* parent, const platform::ui::Grid& grid, const QString& title);
void printTree(shell::Services& s, QWidget* parent, const QTreeView& tree, const QString& title);

} // namespace setup
