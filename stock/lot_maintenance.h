#pragma once
// Edits of the lots selected in the current-stock window. Blocking,
// unblocking, archiving and status changes also leave a dated event in the
// lot's log (INARTMOTIV). None of them writes journal lines.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace stock {

// One event of the lot, dated with the workstation's date and time.
void addLotEvent(platform::db::Transaction& tr, int lotId, const QString& motivatie, const QString& responsabil,
                 const QString& userFullName);

// Blocking keeps the lot out of the stock offered for issue; unblocking
// records who did it and when.
void setLotBlocked(platform::db::Transaction& tr, int lotId, bool blocked, const QString& userFullName);

// The text panel's modes: 1 OBS, 2 ATRIBUT1, 3 ATRIBUT2, 4 ATRIBUT3 ("Serie"), 5 REVIZIE.
void setLotText(platform::db::Transaction& tr, int lotId, int mode, const QString& text);

// A lot as the archiving and marking see it in the current-stock window.
struct ShownLot {
    int id = 0;
    double intrari = 0, iesiri = 0, stoc = 0;
    std::optional<int> arhivat;   // null stays null
};
// Whether the lot qualifies: archiving takes received lots with no stock
// left that are not archived (0, not null); un-archiving takes archived ones.
bool archivable(const ShownLot& lot, bool archive);
void setLotArchived(platform::db::Transaction& tr, const ShownLot& lot, bool archive, const QString& userFullName);
// Marking captures the stock shown; unmarking clears it.
void setLotMarked(platform::db::Transaction& tr, const ShownLot& lot, bool marked);

// The documentation states a lot can take.
const QStringList& lotStatuses();
// The new status and an event naming the previous one (or the change).
void setLotStatus(platform::db::Transaction& tr, int lotId, const QString& status, const QString& userFullName);
void setLotExpiry(platform::db::Transaction& tr, int lotId, const std::optional<QDate>& expiry);
// The quality-control warning with its report number; 0 turns it off.
void setLotQualityWarning(platform::db::Transaction& tr, int lotId, int nrRnc);

// The number panel: sale prices from the value typed. `mode` 3: price
// without VAT, 4: price with VAT, 5: markup percent; R the month's VAT rate.
struct SalePrices {
    double pretFaraTva = 0, pretCuTva = 0, valoareAdaos = 0, adaosProcentual = 0;
};
SalePrices salePrices(int mode, double value, double vatRate, std::optional<double> cost,
                      std::optional<double> received);
void setLotSalePrices(platform::db::Transaction& tr, int lotId, int mode, double value, double vatRate);
// Mode 1: weight per unit; mode 2: unit cost, the lot's value following it.
void setLotNumber(platform::db::Transaction& tr, int lotId, int mode, double value);

// The picker panel: mode 1 objective (id and name), 2 warehouse (its issues
// follow it), 3 supplier.
void setLotChoice(platform::db::Transaction& tr, int lotId, int mode, int id, const QString& name);
// The stock account (an account that is not a parent) and the location.
void setLotAccount(platform::db::Transaction& tr, int lotId, int accountId);
void setLotLocation(platform::db::Transaction& tr, int lotId, int locationId, const QString& location);
// A new item code for the lot and its issues.
void setLotItem(platform::db::Transaction& tr, int lotId, const QString& idprod);
// A new received quantity, the value following it.
void setLotQuantity(platform::db::Transaction& tr, int lotId, double quantity);

// The unit conversion of one lot: `ratio` new units per old unit; the new
// unit price keeps the lot's value. The lot, the lots derived from it and its
// issues are converted.
struct UnitConversion {
    double ratio = 0, newQuantity = 0, newPrice = 0;
};
// From a typed ratio, or from a typed new quantity (ratio 0 when the lot
// received nothing); the price from a typed quantity is rounded to 4 decimals.
UnitConversion conversionFromRatio(double quantity, double value, double ratio);
UnitConversion conversionFromQuantity(double quantity, double value, double newQuantity);
void convertLotUnit(platform::db::Transaction& tr, int lotId, const UnitConversion& c);

// A lot with issues, reservations or derived lots cannot be deleted.
bool lotInUse(platform::db::Transaction& tr, int lotId);
void deleteLot(platform::db::Transaction& tr, int lotId);

// A lot without a code takes its item's fixed code, or the next "intrari" value.
void generateLotBarcode(platform::db::Transaction& tr, int lotId);

} // namespace stock
