#pragma once
// What the reception window looks up while lines and header are entered:
// items with their units (by code, name, internal or supplier barcode),
// suppliers and warehouses by the start of their names, stock accounts, the
// euro rate of a day and what a stored lot has already moved.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "receptions/reception_line.h"
#include "shell/commands/pickers.h"

#include <QDate>
#include <QList>

#include <optional>

namespace receptions {

// An item row as the item defaults read it: PRODUSE with the names of its
// stock unit (UMDEN) and secondary unit (UMSECDEN); an item missing either unit
// is not found.
enum class ItemKey { Code, CodePrefix, NamePrefix, Barcode, SupplierBarcode };
QList<shell::PickedRow> findItems(platform::db::Transaction& rTr, ItemKey key, const QString& text);

// The item defaults into the line; `withRevision` false keeps the line's revision.
void applyItem(ReceptionLine& line, const shell::PickedRow& item, double vatRate, bool withRevision = true);
// Clearing the item: the item cells empty, quantities and prices stay.
void clearItem(ReceptionLine& line);

// A line as created empty, with the header's rate.
ReceptionLine emptyLine(double rate);

struct NamedId {
    int id = 0;
    QString name;
    bool vatOnCollection = false;
};
QList<NamedId> findSuppliers(platform::db::Transaction& rTr, const QString& text);
// Without `allWarehouses` only the warehouses permitted to `userId`.
QList<NamedId> findWarehouses(platform::db::Transaction& rTr, const QString& text, bool allWarehouses, int userId);

// The EUR rate of the day; 1 when there is none.
double euroRate(platform::db::Transaction& rTr, const QDate& day);

// An analytic stock account by its symbol; 0 when none (or a synthetic one).
int stockAccount(platform::db::Transaction& rTr, const QString& symbol);

// The NIR register's row of a reception note number in a year: document
// number, supplier name, note number, supplier id.
struct NirRow {
    QString nrDoc, partener, nrNir;
    int idPartener = 0;
};
std::optional<NirRow> findNir(platform::db::Transaction& rTr, const QString& nrNir, int year);

// The item's earlier receptions on invoices, as the "Istoric" list shows them.
void prepareItemHistory(platform::db::Query& q, const QString& idprod);

// Issues of the lot plus returns that name it.
double movedFromLot(platform::db::Transaction& rTr, int lotId);

} // namespace receptions
