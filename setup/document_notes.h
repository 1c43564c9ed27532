#pragma once
// The journal lines a document would post, condensed: one line per distinct
// debit and credit account, note, exchange rate, VAT journal and tax coding,
// with the amounts summed; the groups whose amount in lei sums to zero are
// left out.

#include "platform/db/query.h"

namespace setup {

// DEBIT, CREDIT, VALOARE, VALINVALUTA, CURSVALUTAR, NRJURNAL, DENJURNAL,
// NRNOTA, ISDISTINCT (and its tick DISTINCTA), TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, TAXDEBITCREDIT of
// the NCTEMP rows under `idDoc`; with `partners` also PARTENERD and PARTENERC,
// the lines whose partner is not found left out.
void openDocumentNotes(platform::db::Query& q, const QString& idDoc, bool partners);

} // namespace setup
