#pragma once
// A supplier's paid advances with what their reversals left of each, and a
// services line turned into the reversal of one of them.

#include "platform/db/transaction.h"
#include "receptions/accounting_reception.h"

#include <QDate>
#include <QList>

namespace receptions {

struct AvansFurnizor {
    int id = 0;
    QString nrdoc, explicatii, moneda;
    QDate data;
    double sumaAvans = 0, sumaValuta = 0;
    double ramasron = 0, restval = 0, cantram = 0;   // left in lei, in currency, in quantity
    double pretunitar = 0, pretinvaluta = 0;
};

// The "Platit" advances of `idPartener` with something left in lei or in currency.
QList<AvansFurnizor> avansuriPlatite(platform::db::Transaction& tr, int idPartener);

// The line becomes the reversal of `a` in the reception's currency at rate `curs`.
void stornoAvans(LinieServiciu& l, const AvansFurnizor& a, const QString& simbolMoneda, double curs);

} // namespace receptions
