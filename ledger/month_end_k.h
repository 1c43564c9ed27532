#pragma once
// The discharge of retail stock by the mark-up coefficient K: per active
// discharge template (DESCGESTK) the month's sales are split into cost,
// mark-up and non-exigible VAT, proposed in NOTADESCGESTTMP and saved as one
// note of kind "DGA".

#include "ledger/month_end_common.h"

namespace ledger {

// The three amounts of one template from its accounts' figures.
struct DescarcareK {
    double k = 0, adaos = 0, cost = 0, tva = 0;
};
DescarcareK CalculDescarcareK(double dif, double gest, double neex, double ven, double cotaTvaLuna);

// "&Genereaza note contabile": the month's turnovers and balances recomputed,
// then the proposed lines; each step its own transaction, a failing one told
// (empty title) and passed. False when refused (another run of the month's
// balances) or when there is no active template.
bool GenereazaDescarcareK(const MediuInchidere& m);

// "Salveaza notele contabile" (the caller checks that the lines were
// generated): the month's "DGA" lines replaced by the proposed lines. True
// when the new note committed; the success message is shown by the caller.
bool SalveazaDescarcareK(const MediuInchidere& m, const QString& titlu);

// "&Sterge notele contabile": the note of the first "DGA" line removed.
bool StergeDescarcareK(const MediuInchidere& m, const QString& titlu);

} // namespace ledger
