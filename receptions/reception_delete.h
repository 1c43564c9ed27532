#pragma once
// Deleting a quantitative reception: the checks that keep a reception
// something was built on, and the removal of the reception with its lots and
// the rows that only make sense with it. Attached files, quality reports,
// links to accounting receptions and the non-transfer register stay.

#include "platform/db/transaction.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace receptions {

// What the checks read of the reception (its row in the register).
struct ReceptionToDelete {
    int idDocTmp = 0;
    QVariant isPrel, idJurnCont, docValidat, idJurnContSimplu;
};

struct Refusal {
    QString title, text;
};

// The first check that fails, in order: processed, journal notes, validated,
// then lot by lot the issues (saved, or held by another live document's work
// rows) and the returns. Nothing when the reception may go.
std::optional<Refusal> deletionRefusal(platform::db::Transaction& rTr, const ReceptionToDelete& r);

// The rows of JUSTFACTNEW, INART, INDOCTMP, INTRARISTOC and JURNALCONTSIMPLU,
// in that order, on the caller's transaction. An issue saved meanwhile makes it
// fail on the lot's foreign key.
void deleteReception(platform::db::Transaction& wTr, const ReceptionToDelete& r);

} // namespace receptions
