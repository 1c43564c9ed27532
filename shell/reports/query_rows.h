#pragma once
// A report's rows straight from a query: run once and copied into a row buffer, so
// the report's two passes and the preview's pages read the same rows even when
// other users change the tables meanwhile, and the transaction can end at once.

#include "platform/report/row_buffer.h"

#include <memory>

namespace platform::db { class Query; }

namespace shell {

// Runs the query (its text and parameters set) and buffers every row under the
// query's column names.
std::unique_ptr<platform::report::RowBuffer> bufferQueryRows(platform::db::Query& query);

} // namespace shell
