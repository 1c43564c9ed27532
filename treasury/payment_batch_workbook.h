#pragma once
// The payment batch as a one-sheet .xlsx: the letterhead, a title line, one
// row per order with empty approval columns for signatures, and the total.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

namespace treasury {

struct RandFoaieBorderou {
    QString nrOp, simbolMoneda, beneficiar, contBeneficiar, bancaBeneficiar, lucrare, ordonator, explicatii, obsBorderou,
        operatoriNecesari;
    QDate data;
    double valoare = 0, valInValuta = 0;
};

struct FoaieBorderou {
    int idBorderou = 0;
    QDate data;
    QString moneda, cont, banca;
    QString antet;          // the "Antet general" letterhead
    QString utilizator;     // the user's full name
    QString adminSpecial;   // of the company record
    QList<RandFoaieBorderou> ordine;
};

// The batch's orders as InterogarePozBorderou lists them.
QList<RandFoaieBorderou> ordineleFoii(platform::db::Transaction& tr, int idBorderou);

// Writes the sheet to `cale`; std::runtime_error (Romanian) when it cannot.
void scrieFoaiaBorderoului(const QString& cale, const FoaieBorderou& f);

// "Borderou" + number + ".xlsx".
QString numeFisierBorderou(int idBorderou);

} // namespace treasury
