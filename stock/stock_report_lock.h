#pragma once
// One run at a time over a stock report's shared work table (STOCVSBALANTA,
// STOCPEVECHIMI, the age tables): the work tables carry no user key, so a run
// holds its row of STOCRAPOARTEBLOCARE, updated in a transaction of its own
// that stays open until the run ends. A second run meets the lock at once and
// is refused before it writes anything.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <memory>

namespace stock {

namespace lucrare {
inline const QString StocVsBalanta = QStringLiteral("STOCVSBALANTA");
inline const QString StocPeVechimi = QStringLiteral("STOCPEVECHIMI");
inline const QString StocPeVechimiLaData = QStringLiteral("STOCPEVECHIMILADATA");
} // namespace lucrare

class StockReportLock {
public:
    StockReportLock(platform::db::Database& db, const QString& name, const QString& operatorName);
    ~StockReportLock();   // releases the row
    StockReportLock(const StockReportLock&) = delete;
    StockReportLock& operator=(const StockReportLock&) = delete;

    bool taken() const { return taken_; }
    // When not taken: the refusal, or the database's error text.
    const QString& reason() const { return reason_; }

private:
    std::unique_ptr<platform::db::Transaction> tr_;
    bool taken_ = false;
    QString reason_;
};

// The refusal shown to the second user.
QString runInProgressText();

} // namespace stock
