/*
 * Wraps a grid or tree as a sheet or report and passes it to the shell's export and print
 * commands. Both print functions take their page settings from the same helper, so grids and trees
 * come out with the same header and scaling.
 */
#include "setup/ui/grid_commands.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "shell/ui/grid_lists.h"

namespace setup {

namespace {

platform::report::GridReportSetup pageSetup(shell::Services& s, const QString& title)
{
    platform::report::GridReportSetup p;
    // Built on each print from the current context, so nothing about the company is cached here.
    p.headerLeft = shell::AntetFirma(s.context());
    p.headerCentre = title;
    p.landscape = true;
    p.shrinkToPageWidth = true;
    return p;
}

} // namespace

void exportGrid(shell::Services& s, QWidget* parent, const platform::ui::Grid& grid, const QString& fileName,
                const QString& title)
{
    shell::ExportaInExcel(s.messages(), parent, platform::ui::GridSheet(grid), fileName, title);
}

void printGrid(shell::Services& s, QWidget* parent, const platform::ui::Grid& grid, const QString& title)
{
    const auto report = platform::ui::gridReport(grid, pageSetup(s, title));
    shell::TiparesteLista(s.messages(), parent, *report);
}

void printTree(shell::Services& s, QWidget* parent, const QTreeView& tree, const QString& title)
{
    const auto report = platform::ui::itemViewReport(tree, pageSetup(s, title));
    shell::TiparesteLista(s.messages(), parent, *report);
}

} // namespace setup
