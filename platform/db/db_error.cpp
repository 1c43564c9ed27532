/*
 * Builds the database layer's exception, answers whether a status code is among its codes, and
 * logs errors a caller chose to pass over.
 */
#include "platform/db/db_error.h"

#include <QDebug>
#include <algorithm>

namespace platform::db {

DbError::DbError(long code, const QString& serverText, std::vector<long> codes)
    : std::runtime_error(serverText.toStdString()), code_(code), text_(serverText), codes_(std::move(codes))
{
    // An error given a single code still answers hasCode for it; code 0 adds nothing.
    if (codes_.empty() && code_ != 0)
        codes_.push_back(code_);
}

bool DbError::hasCode(long c) const
{
    return std::find(codes_.begin(), codes_.end(), c) != codes_.end();
}

void logSkippedError(const char* what, const DbError& e)
{
    qWarning().noquote() << what << "skipped:" << e.serverText();
}

} // namespace platform::db
