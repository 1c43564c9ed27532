#pragma once
// The two payment tabs of an accounting reception: the rows of "Plati
// efectuate" with their lei and currency amounts kept consistent, and the
// amounts of the immediate payment at the header rate. Both round halves to
// the even cent.

#include "receptions/accounting_reception.h"

#include <optional>

namespace receptions {

double R2Par(double x);

enum class CelulaPlata { Curs, Valuta, Ron };

// An edited cell of a payment row (nullopt: emptied) and the amount it drives.
void editeazaRandPlata(RandPlata& p, CelulaPlata celula, std::optional<double> entry);

// "Suma  in RON" typed: the currency amount follows at `curs`, and the reverse.
void sumaPlataDinRon(PlataImediata& p, std::optional<double> ron, double curs);
void sumaPlataDinValuta(PlataImediata& p, std::optional<double> valuta, double curs);

// "Plata receptie" ticked: the tab takes the reception's totals.
void platesteTotalul(ReceptieContabila& r);

} // namespace receptions
