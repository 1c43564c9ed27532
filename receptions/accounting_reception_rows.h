#pragma once
// The columns an accounting reception writes per table: its header, the lot
// of a goods line, the issue of a discharge line, the services row and the
// supplier advance of a services line. New and modified receptions share
// them; each function names what differs between the two.

#include "platform/db/row_writes.h"
#include "receptions/accounting_reception.h"

namespace receptions {

using platform::db::ColumnValues;

// The INDOC columns both the insert and the update write.
ColumnValues coloaneAntet(const ReceptieContabila& r, bool taxareInversa, const QString& user);

enum class ScriereLot {
    Nou,           // a new lot of the reception
    Complet,       // a stored lot of a modified reception
    Cantitativ,    // the lot a quantitative reception wrote
};
ColumnValues coloaneLot(const ReceptieContabila& r, const LinieMarfa& l, int pozitia, ScriereLot fel, const QString& user);
ColumnValues coloaneIesire(const ReceptieContabila& r, const LinieDescarcare& l, int pozitia, const QString& user);
ColumnValues coloaneServiciu(const ReceptieContabila& r, const LinieServiciu& l, int idAvans);
ColumnValues coloaneAvans(const ReceptieContabila& r, const LinieServiciu& l, int idUnic, const QString& user);

} // namespace receptions
