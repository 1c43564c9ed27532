#pragma once
// The text file of payment orders a bank imports: one line per order in one
// of two layouts, fields joined by the chosen separator, CRLF after every
// line, single-byte Windows-1250 text.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace treasury {

// "Libra bank furnizori" (suppliers) and "Libra bank buget stat" (state budget), in the list's order.
enum class FormatBanca { Furnizori = 0, BugetStat = 1 };

struct RandFisierBanca {
    QString nrop;
    QDate data;
    double valoare = 0;   // in lei, whatever the order's currency
    QString contPlata, contBeneficiar, beneficiar, explicatii;
    int idDoc = 0;
    QString moneda;
};

struct FirmaFisierBanca {
    QString denumire, atribut, codfiscal;
};

// The amount as the bank reads it: "." for decimals, at most 15 significant
// digits, no trailing zeros (1500, 1500.5, 12.07).
QString sumaFisierBanca(double valoare);

QString linieFisierBanca(const RandFisierBanca& r, FormatBanca format, const QString& separator, const FirmaFisierBanca& firma);

// The lines in Windows-1250, each followed by CR LF. Comma-below s and t,
// which that code page lacks, become their cedilla forms; any other
// character it lacks becomes "?".
QByteArray textFisierBanca(const QStringList& linii);

} // namespace treasury
