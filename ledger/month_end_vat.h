#pragma once
// The VAT closing of the working month: each pair of related VAT accounts is
// offset and the rest closed into the closing account, as one note of kind
// "TVA" dated the month's last day; its state-debt rows are rebuilt after.

#include "ledger/month_end_common.h"

namespace ledger {

// One line of a pair: debit account / credit account / amount.
struct LiniePereche {
    int idContD = 0, idContC = 0;
    double valoare = 0;
};

// One account of a pair with its month balance on its own side.
struct ContPereche {
    int idCont = 0, relatieCont = 0, contInchidSold = 0;
    double valoare = 0;
    QString tipCont;
};

// The lines of a pair A (met first) and B (its related account): line 1
// offsets the smaller balance, line 2 closes the rest of the larger one.
QVector<LiniePereche> LiniilePerechii(const ContPereche& a, const ContPereche& b);

// InchidTVANou; refused (false, nothing done) in a closed month and while
// another VAT closing runs. The run is one transaction; on an error it is
// rolled back and told (title "Note contabile"). True when committed.
bool InchidTVANou(const MediuInchidere& m);

// "&Anuleaza inchiderea de TVA": the month's VAT closing note and its
// state-debt rows removed. True when committed.
bool AnuleazaInchidereaTva(const MediuInchidere& m);

} // namespace ledger
