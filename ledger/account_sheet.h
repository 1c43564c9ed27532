#pragma once
// The account sheet of the working month: one account's journal lines with
// the amount on the account's side and the correspondent account and partner,
// computed in the query (nothing shared is written for it), the opening
// balance of the account or of one partner on it, the closing balance and the
// turnover by correspondent account.

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace ledger {

struct SolduriCont {
    double soldId = 0, soldIc = 0, rulajPd = 0, rulajPc = 0;
};

// The account as the sheet keeps it, read from the month's chart.
struct ContFisa {
    int id = 0;
    QString simbol, denumire, tip, felCont, altTip;   // trimmed; altTip empty for null
    SolduriCont solduri;
    bool areAnalitice() const { return felCont == QLatin1String("P"); }
};

// By symbol (DENCONT equal to the trimmed text) or by id; nullopt when none.
std::optional<ContFisa> ContulDupaSimbol(platform::db::Transaction& tr, const QString& sufix, const QString& simbol);
std::optional<ContFisa> ContulDupaId(platform::db::Transaction& tr, const QString& sufix, int idCont);

// The partner's balances on the account (SP of the month), 0 when none.
SolduriCont SolduriPartener(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener);

struct Sold {
    double valoare = 0;
    QString tipSold;      // a bifunctional account's side: "A" debit, "P" credit; empty otherwise
};
// Opening balance by the account type: "Activ" D - C, "Pasiv" C - D, "Bifunctional"
// the magnitude with its side; any other type 0. D and C add the previous months' turnover.
Sold SoldInitial(const QString& tip, const SolduriCont& s);

struct SoldFinalCont {
    double valoare = 0;
    bool debitor = true;  // a bifunctional account's side (an "Activ" one is always debit)
};
// From the opening balance and the sheet's debit and credit sums; without lines
// (nullopt sums) the opening balance stands (a bifunctional one as magnitude).
SoldFinalCont SoldFinal(const QString& tip, const Sold& initial, std::optional<double> totalDebit, double totalCredit);

// The sheet's lines, ordered by DATA and IDJURNCONT: every column of the line
// and VALD, VALC (its amount on the account's debit and credit side), IDCONT,
// IDPART (the correspondent), DENCONT, DENUMIRE (their symbol and name), NRNOTA
// and NRJURNAL. With a partner, only the lines of that partner on the account's side.
void DeschideFisa(platform::db::Query& q, const QString& sufix, int idCont, int idPartener);

// Debit (DEBIT) and credit (CREDIT) turnover by correspondent account
// (DENCONT) and, detailed, by its partner (DENUMIRE). With a partner, the lines
// naming it on either side.
void DeschideRulajul(platform::db::Query& q, const QString& sufix, int idCont, int idPartener, bool peParteneri);

} // namespace ledger
