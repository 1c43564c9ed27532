#pragma once
// Value forms of the e-Factura document: decimals, dates, type codes.

#include <QDate>
#include <QString>

namespace sales {

// Shortest plain decimal (at most 15 significant digits, "." separator, never an exponent).
QString efacturaDecimal(double value);
QString efacturaDate(const QDate& date);
// UNTDID 1001 code of an invoice type text; "380" for an unknown or empty text.
QString untdidTypeCode(const QString& typeText);
// True for the type codes written as a CreditNote document.
bool isCreditNoteCode(const QString& code);

}  // namespace sales
