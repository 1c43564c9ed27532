#pragma once
// A grid, or a plain tree view, as a printed list (see platform::report::GridReport): the
// visible columns in their order and widths on screen, every line the filter
// keeps with groups expanded, the footer totals and the grid's empty text.

#include "platform/report/grid_report.h"

#include <memory>

class QTableView;
class QTreeView;

namespace platform::ui {

class Grid;

std::unique_ptr<platform::report::GridReport> gridReport(const Grid& grid, platform::report::GridReportSetup setup);
// A tree view of a plain item model: its rows as shown, children one level
// below their parent.
std::unique_ptr<platform::report::GridReport> itemViewReport(const QTreeView& view, platform::report::GridReportSetup setup);
// A table view of a plain item model (a pivot): its rows and shown columns.
std::unique_ptr<platform::report::GridReport> tableViewReport(const QTableView& view, platform::report::GridReportSetup setup);

} // namespace platform::ui
