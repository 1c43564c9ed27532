#pragma once
// The checks of an accounting reception's save, in their fixed order, before
// anything is written: header, the supplier's VAT status, accounts and
// currency, the customs VAT, every line, the payments, the partner's item
// restriction and the currency questions.

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_context.h"

namespace receptions {

// Where the focus goes after a stop.
enum class FocusVerificare {
    Niciunul, DataInregistrarii, TipDocument, CotaTva, BazaVama, TvaVama, PartenerVama, JurnalBazaVama, JurnalTvaVama,
};

struct RezultatVerificare {
    bool trece = false;
    bool taxareInversa = false;   // a goods line is reverse-charged
    FocusVerificare focus = FocusVerificare::Niciunul;
};

// Shows the first stop (or asks the questions) through the messages.
RezultatVerificare verificaReceptia(ReceptieContabila& r, MediuReceptie& m);

// The questions about payments not yet matched with invoices (a new or
// modified reception without attached payments); false on "Nu".
bool intreabaPlatiNerezolvate(const ReceptieContabila& r, MediuReceptie& m);

// "...exista deja in baza de date!!! Continuati ???" when the supplier has the number; false on "Nu".
bool intreabaNumarDublat(const ReceptieContabila& r, MediuReceptie& m);

} // namespace receptions
