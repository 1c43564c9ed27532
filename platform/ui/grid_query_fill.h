#pragma once
// Filling a grid's rows from an open query: every row is read, then the query is
// closed, so the caller's read scope can end its transaction at once.

namespace platform::db { class Query; }

namespace platform::ui {

class GridData;

// Query columns match grid columns by field name (case-insensitive); a query
// column the grid does not declare is kept as a hidden column, so windows can read
// ids and the like from the row. The rows replace those the grid held.
void fillFromQuery(GridData& data, platform::db::Query& query);

} // namespace platform::ui
