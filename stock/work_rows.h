#pragma once
// The issue work rows (IESTMP) of a document being edited, under its
// temporary key. The database counts them against the lots and refuses a row
// that takes more than the document may still take (exception STOC_INSUFICIENT).

#include "platform/db/transaction.h"

#include <QString>

#include <optional>

namespace stock {

struct WorkRow {
    QString docTmp;
    QString idprod;
    double quantity = 0;
    QString codbare;
    int position = 0;
    int lotId = 0;
    int warehouse = 0;
};

// What a delivery disposition's work row carries besides.
struct DeliveryFields {
    int loadingOrder = 0;
    int technicalOffer = 0;
    double invoicedQuantity = 0;
};

// Registers the key with its document (0 while new) under this connection;
// a reopened document calls it before it re-inserts its saved issues.
void registerWorkKey(platform::db::Transaction& tr, const QString& docTmp, int docId);
// The next idunic of "giestmp".
int drawWorkRowId(platform::db::Transaction& tr);
void insertWorkRow(platform::db::Transaction& tr, const WorkRow& row, int idunic,
                   const std::optional<DeliveryFields>& delivery = std::nullopt);
void deleteWorkRow(platform::db::Transaction& tr, const QString& docTmp, int idunic);
// Every row of the key, the key itself, and the keys of connections that are gone.
void deleteWorkRows(platform::db::Transaction& tr, const QString& docTmp);

} // namespace stock
