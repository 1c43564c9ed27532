#pragma once
// Published balance-sheet indicators of a partner for a year ("Bilant anaf"):
// the answer read into TBilant (at most 21 indicators), the rows shown last
// indicator first with the amount also in euro at the latest EUR rate.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/text/json_value.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace catalog {

struct TElement {
    QString indicator;
    qint64 valoare = 0;
    QString denumire;
};

struct TBilant {
    static constexpr int kSlots = 21;
    qint64 an = 0, cui = 0, caen = 0;
    QString deni, denCaen;
    int numar = 0;   // indicators kept
    std::array<TElement, kSlots + 1> elemente{};   // numbered from 1
};

// TForm68.ShowJsonBilant: walks from `Nume` and `Valoare` into `b`.
void ShowJsonBilant(const QString& Nume, const shell::TJson& Valoare, TBilant& b);

// Half-way cases to the even neighbour.
qint64 roundHalfEven(double v);

struct BalanceRow {
    int nr = 0;
    QString denumire;
    qint64 lei = 0;
    std::optional<qint64> euro;   // none for "Numar mediu de salariati"
};
QList<BalanceRow> balanceRows(const TBilant& b, double cursEuro);

// CURS of the latest EUR rate in CURSVALNEW, 1 when there is none.
double cursEuroRecent(platform::db::Transaction& tr);

// GET <base>/bilant?an=&cui= with the code as stored, saved as
// <folder>/Bilant_<an>_<cui>.json and read back into `b` (only the count is
// reset first). false when no file is there. NetError and EJsonError reach the caller.
bool cereBilant(const QString& base, const QString& caFile, int an, const QString& codFiscal, const QString& folder,
                TBilant& b);

} // namespace catalog
