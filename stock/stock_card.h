#pragma once
// The stock card of one item: every receipt and issue of its lots copied into
// FISAMAG under the card's key, then read for a period with the opening stock
// and the running stock after each line.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace stock {

// The three copy steps, each committed on its own; a failing step is reported
// through `failed` and the next one still runs.
void buildStockCard(platform::db::Transaction& wTr, const QString& key, const QString& idprod,
                    const std::function<void(const std::exception&)>& failed);
void deleteStockCard(platform::db::Transaction& wTr, const QString& key);

struct StockCardFilter {
    QDate from, to;
    bool byReceptionDate = true;
    QString warehouse;   // equal to the warehouse name, trimmed; empty: all
    QString barcode;     // equal to the lot code, trimmed; empty: all
};

struct StockCardLine {
    QString nrDoc, tipDoc;
    QDate data;
    QString codBare;
    double intrari = 0, iesiri = 0, stoc = 0;
    std::optional<double> pretUnitar;   // none on the opening line
    QString gestionar, partener, locatie, alteDetalii;
    bool opening = false;
};

QList<StockCardLine> readStockCard(platform::db::Transaction& rTr, const QString& key, const StockCardFilter& f);

} // namespace stock
