/*
 * Writes the report's row in a transaction that a successful constructor leaves open, so the lock
 * lasts as long as the object. Failures derived from std::exception in that write are caught and
 * become the reason text, so a caller must test taken() before it touches the work table.
 */
#include "stock/stock_report_lock.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"

namespace stock {

QString runInProgressText()
{
    return QStringLiteral("Prelucrarea este in curs la alt utilizator al societatii. Reluati-o dupa ce acesta termina.");
}

StockReportLock::StockReportLock(platform::db::Database& db, const QString& name, const QString& operatorName)
    : tr_(std::make_unique<platform::db::Transaction>(db))
{
    try {
        platform::db::Query q(*tr_);
        q.setSql(QStringLiteral("update or insert into STOCRAPOARTEBLOCARE (DENUMIRE, OPERATOR) values (:den, :op) "
                                "matching (DENUMIRE)"));
        q.set("den", name).set("op", operatorName);
        q.execute();
        taken_ = true;
    } catch (const std::exception& e) {
        // A DbError with one of these three codes is read as another run holding the row; other
        // errors show their own text.
        const auto* d = dynamic_cast<const platform::db::DbError*>(&e);
        const bool busy = d && (d->hasCode(platform::db::codes::lockConflict) || d->hasCode(platform::db::codes::deadlock)
                                || d->hasCode(platform::db::codes::updateConflict));
        reason_ = busy ? runInProgressText() : shell::MesajEroareBD(e);
        tr_->rollBackOrDrop();
    }
}

StockReportLock::~StockReportLock()
{
    if (tr_->inTransaction())
        tr_->rollBackOrDrop();
}

} // namespace stock
