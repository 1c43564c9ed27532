#pragma once
// The statements of the journal's registers over the working month: the
// general journal register and its printed journals, a note's lines as
// printed, the note-type centraliser, the journal history and the journal in
// currency. Each opens the caller's query; database errors reach the caller.

#include "platform/db/query.h"

#include <QString>

namespace ledger {

// The general journal register: every line of the month with its symbols,
// names, note and journal numbers and the instrument's number, ordered by
// DATA. `optiune` (the filter option's index, 0 to 8) names the field whose
// beginning must match `filtru` (case-insensitive; "%" and "_" act as wildcards).
void DeschideRegistrulJurnal(platform::db::Query& q, const QString& sufix, int optiune, const QString& filtru);

// The month's statutory journal (whatever the register's filter): by date,
// document and note number, or grouped by note number.
void DeschideJurnalulLunii(platform::db::Query& q, const QString& sufix, bool grupatPeNote);

// The lines of one note as printed ("NOTA DE CONTABILITATE"), by POZITIA.
void DeschideLiniileNotei(platform::db::Query& q, const QString& sufix, int idJurnCont);

// The note-type centraliser: turnover by note type and account pair, and one
// total per note type.
void DeschideRulajePeNote(platform::db::Query& q, const QString& sufix);
void DeschideTotalurilePeNote(platform::db::Query& q, const QString& sufix);

// The journal history: every saved version, `optiune` 0 to 7 naming the field
// whose beginning must match `filtru`.
void DeschideIstoriculJurnalului(platform::db::Query& q, int optiune, const QString& filtru);

// The month's lines in a currency other than the leu.
void DeschideJurnalulInValuta(platform::db::Query& q, const QString& sufix);

// The beginning of a field as the registers filter it: trimmed, "%" appended,
// lower-cased.
QString InceputDeCamp(const QString& filtru);

} // namespace ledger
