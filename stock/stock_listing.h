#pragma once
// What the stock picker (TForm180) lists: the source its mode gives, the
// prefix search on one column, and the mode's own conditions.

#include "platform/db/query.h"

#include <QString>
#include <QStringList>

namespace stock {

struct StockListRequest {
    int mode = 0;
    int warehouse = 0;          // 0: every warehouse
    QString docTmp;
    int docId = 0;
    QString itemCode;           // mode 22
    QString searchColumn = QStringLiteral("DENUMIRE");
    QString text;               // prefix, any case
};

// The captions of the search-column list and the column each one searches.
const QStringList& stockSearchCaptions();
QString stockSearchColumn(const QString& caption);   // IDPROD for an unknown caption

// Sets the query's text and parameters.
void prepareStockList(platform::db::Query& q, const StockListRequest& r);

} // namespace stock
