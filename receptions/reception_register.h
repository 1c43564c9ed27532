#pragma once
// The reception register's queries: the list of reception headers with their
// partner, warehouse and contract under the register's filters, and the lots
// of one reception.

#include "platform/db/query.h"

#include <QString>

namespace receptions {

// The fields of "Optiuni filtru ", in the order of the combo.
const QStringList& registerFilterFields();

struct RegisterFilter {
    int mode = 0;                 // 0 register, 1 picker of the accounting reception, 3 invoice justification
    QString callerKey;            // mode 1: the accounting reception's temporary key (its work rows' key)
    bool allYears = false, allMonths = false;
    int year = 0, month = 0;      // the working month
    bool allWarehouses = true;    // right 1215
    int userId = 0;
    int field = 0;                // index into registerFilterFields()
    QString text;                 // prefix, case ignored
};

// Every INDOCTMP column with NRCONTRACT, ANUL, the partner's ISEXTERN, DENPART,
// TIPPARTINT, NRZILEPLATA, CODFISC, LOCALITATEA, JUDET and the warehouse name GESTIONAR.
void prepareReceptionList(platform::db::Query& q, const RegisterFilter& f);

// The lots of a reception in position order with the item's DENPROD,
// CODINTERN, GRUPA, CALITATEMATERIAL, TVA, ISCODBAREUNIC, GREUTATE and the
// stock account's DENGESTCONT.
void prepareReceptionLots(platform::db::Query& q, int idDocTmp);

} // namespace receptions
