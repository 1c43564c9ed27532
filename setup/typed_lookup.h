#pragma once
// What a typed value names: an account of a chart, a management account, a
// classification, a cost centre, a note type or a warehouse, looked up the way
// each box of the accounting windows asks. The boxes differ on purpose (which
// chart, which kinds of account, exact or case-insensitive); each states its
// own rule instead of sharing one.

#include "platform/db/transaction.h"

#include <QString>

namespace setup {

struct LookupResult {
    enum Outcome { NotFound, Refused, Found, Several };
    Outcome outcome = NotFound;
    int id = 0;
    QString text;   // trimmed: what the box shows once the record is accepted
    QString name;   // trimmed: the record's name, where it has one (an account's DENUMIRE)
};

// The chart a typed account symbol is looked up in.
enum class ChartOf { Master, WorkingMonth };
// Which accounts a box takes: FELCONT "F" only, every account but a parent
// ("P"), or any.
enum class AccountKind { Final, NotParent, Any };
enum class SymbolMatch { Exact, IgnoreCase };

struct AccountLookup {
    ChartOf chart = ChartOf::Master;
    AccountKind kind = AccountKind::Final;
    SymbolMatch match = SymbolMatch::Exact;
};

// "NCONT", or the working month's "NCONT" + suffix (checked).
QString chartTable(ChartOf chart, const QString& monthSuffix);

// The first account of the chart whose DENCONT equals the trimmed text (both
// lower-cased with IgnoreCase); Refused when its kind is not taken.
LookupResult lookUpAccount(platform::db::Transaction& rTrans, const AccountLookup& rule, const QString& monthSuffix,
                           const QString& text);

// The records typed by their symbol, exactly.
LookupResult lookUpManagementAccount(platform::db::Transaction& rTrans, const QString& text);   // CONTGEST.SIMBOL
LookupResult lookUpClassification(platform::db::Transaction& rTrans, const QString& text);      // CONTCLASIFICARE.SIMBOLC
LookupResult lookUpCostCentre(platform::db::Transaction& rTrans, const QString& text);          // CONTGESTIUNI.SIMBOL
// NOMNOTE by its number; a text that is not a whole number names none.
LookupResult lookUpNoteType(platform::db::Transaction& rTrans, const QString& text);
// GESTIONAR whose lower-cased name starts with the lower-cased text: one is
// Found (with its full name), more are Several.
LookupResult lookUpWarehouse(platform::db::Transaction& rTrans, const QString& text);

} // namespace setup
