#pragma once
// The default accounts per item and warehouse (CONTARIPRODUSE): listed with
// their items, applied to many items at once, deleted by row. At most one row
// per item and warehouse; the row of item "-" belongs to the accounting
// parameters and is never listed here.

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <QList>
#include <QStringList>

namespace setup {

// Filter options: 0 "Cod articol", 1 "Denumire", 2 "Grupa principala",
// 3 "Grupa materii prime/semifabricate", 4 "Cod bare articol", 5 "Gestiunea",
// 6 "Cont receptii", 7 "Cont consumuri", 8 "Cont transferuri". Every column of
// the rows with the item's DENUMIRE, GRUPA, GRUPAMATPRIME, CODBARE and the
// texts DENRECEPTIE, DENCONSUM, DENTRANSFER, DENVENIT, DENPRODUCTIE,
// GESTIUNEA, SIMBOLGEST, SIMBOLC, SIMBOLCC.
void openItemAccounts(platform::db::Query& q, int option, const QString& filter);

// The panel's fields, each applied only when ticked (0 for an empty field).
struct ItemAccountsApply {
    int idGestiune = 0;
    // in the order of the columns: CONTRECEPTIE, CONTCONSUM, CONTTRANSFER,
    // CONTPRODUCTIE, CONTGESTPROD, CONTCLASIFICARE, CENTRUCOST, CONTVENIT
    int id[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    bool marked[8] = {false, false, false, false, false, false, false, false};
    bool anyMarked() const;
};

// The column of each panel field, in the apply's order.
const QStringList& itemAccountColumns();

// One insert-or-update per item, matched on the item and the chosen warehouse;
// unmarked columns keep their stored values. All or none (errors titled "Dosar articole").
bool applyItemAccounts(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QStringList& items,
                       const ItemAccountsApply& a);
bool deleteItemAccounts(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids);

// The items whose lower-cased code starts with the lower-cased text: code and
// name of the first two (more than one means the register chooses).
struct ItemMatch {
    int count = 0;
    QString code, name;
};
ItemMatch matchItem(platform::db::Transaction& rTrans, const QString& text);

} // namespace setup
