#pragma once
// Receptions captured on handheld scanners (RECEPTIICODBARE): the rows not
// taken over, how one becomes a reception line, and the marks a reception
// window puts on a row it holds.

#include "platform/db/query.h"
#include "receptions/reception_line.h"
#include "shell/commands/pickers.h"

namespace receptions {

struct MobileFilter {
    int supplier = 0;
    bool allSuppliers = false;      // "Toti furnizorii"
    QString windowKey;              // rows this window holds are left out
    QString option;                 // "Optiuni filtru" caption
    QString text;                   // prefix, any case
};
const QStringList& mobileFilterOptions();
void prepareMobileList(platform::db::Query& q, const MobileFilter& f);

// The line a listed row gives (prices 0, for the user to enter).
ReceptionLine lineFromMobile(const shell::PickedRow& row, double rate, double vatRate);

// The row is in this window's grid now / again free.
void holdMobileRow(platform::db::Transaction& wTr, int id, const QString& windowKey);
void releaseMobileRow(platform::db::Transaction& wTr, int id);
void deleteMobileRow(platform::db::Transaction& wTr, int id);

} // namespace receptions
