#pragma once
// The save of an accounting reception (TForm30.BitBtn5Click): the checks and
// questions, then one write transaction for a new or cloned reception or the
// re-synchronisation of a modified one, then the audit row, the journal
// history, the VAT journal and the lots' barcodes, each on its own.

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_checks.h"
#include "receptions/accounting_reception_context.h"

#include <stdexcept>

namespace receptions {

enum class RezultatSalvare {
    Nesalvat,        // a check, a "Nu" or a failed write: nothing of this save stays
    Salvat,          // stored; the window closes
    SalvatCuErori,   // stored, but a step after the commit failed: the window stays open
};

// A refusal found while writing; the transaction is rolled back and the
// message shown under its title.
struct RefuzSalvare : std::runtime_error {
    RefuzSalvare(QString titlu, QString text);
    QString titlu, text;
};

RezultatSalvare salveazaReceptia(ReceptieContabila& r, MediuReceptie& m, FocusVerificare* focus = nullptr);

// The writes alone, after the checks (also what the benchmark times).
void scrieReceptieNoua(ReceptieContabila& r, MediuReceptie& m, bool taxareInversa);
void scrieReceptieModificata(ReceptieContabila& r, MediuReceptie& m, bool taxareInversa);
// After the commit: audit row, journal history, VAT journal, barcodes. False
// when a step failed (its message shown).
bool dupaSalvare(ReceptieContabila& r, MediuReceptie& m, int idJurnContPlata);

} // namespace receptions
