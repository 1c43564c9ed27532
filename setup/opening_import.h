#pragma once
// Opening balances of the working month's chart read from a spreadsheet: one
// row per account with its symbol, opening balance and previous turnovers, in
// the columns the user names. One lookup and one update per row, all in one
// transaction.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QStringList>
#include <functional>

namespace platform::files { class Worksheet; }

namespace setup {

// Zero-based sheet columns (A = 0 ... I = 8).
struct OpeningColumns {
    int cont = 0, soldId = 1, soldIc = 2, rulajPd = 3, rulajPc = 4;
};

struct OpeningImport {
    bool ok = false;
    int imported = 0;
    QStringList notFound;   // the account cells of the rows whose account is not in the chart
};

// TForm128.GetIdCont: the first account of the month's chart whose lower-cased
// symbol equals the lower-cased, trimmed text; -1 when there is none.
int GetIdCont(platform::db::Transaction& tr, const QString& monthSuffix, const QString& symbol);

// Every row from the first to the last that holds data: a row whose account
// cell is empty changes nothing; a symbol that is not found is listed; a found
// account of any kind takes the four amounts (empty cells 0). The first error
// (a database error, an amount cell that is not a number) rolls back every row
// and is shown under the title " ". `progress` gets the count of imported
// accounts and the 1-based row after each one.
OpeningImport importOpeningBalances(platform::db::Transaction& wTrans, shell::Mesaje& messages,
                                    platform::files::Worksheet& sheet, const OpeningColumns& columns,
                                    const QString& monthSuffix, const std::function<void(int count, int row)>& progress);

// The opening balances per account and partner of the working month's SP read
// from a spreadsheet: the account symbol, the partner (its fiscal code, or else
// its name, whatever the case and the blanks) and the four amounts. A row whose
// account or partner is not found is listed (its account and partner cells) and
// skipped; the others are written by update-or-insert on their pair, POZITIA 1.
// All or none, as above.
struct PartnerOpeningColumns {
    int cont = 0, partener = 1, soldId = 2, soldIc = 3, rulajPd = 4, rulajPc = 5;
};
OpeningImport importPartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages,
                                   platform::files::Worksheet& sheet, const PartnerOpeningColumns& columns,
                                   const QString& monthSuffix, const std::function<void(int count, int row)>& progress);

} // namespace setup
