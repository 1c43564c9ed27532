#pragma once
// The account sheet of the working month: one account's journal lines with
// the amount on the account's side and the correspondent account and partner,
// computed in the query (nothing shared is written for it), the opening
// balance of the account or of one partner on it, the closing balance and the
// turnover by correspondent account.

#include "platform/db/transaction.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>
#include <functional>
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

// One line of the sheet: the journal line with its amount on the account's
// debit (vald) and credit (valc) side and its correspondent account and
// partner (the debit side's when the line credits the account, also when it
// debits it too), with their symbol and name, the note type's number and the
// VAT journal's number (null without one).
struct RandFisa {
    int idJurnCont = 0, idNota = 0, idJurnal = 0;
    QString nrDoc, tipDoc, isDell, observatii, tipDocSir, referinta, simbolMoneda;
    QDate data;
    int idContD = 0, idContC = 0, idPartD = 0, idPartC = 0;
    double valoare = 0, vald = 0, valc = 0;
    int idCont = 0, idPart = 0;
    int nrNota = 0;
    QString denCont, denumire;
    QVariant nrJurnal;
    QString operatorNume, operatorM;
    QDate dataOp, dataOpM;
    QTime oraOp, oraOpM;
    QString taxType, taxCode, debitCreditIndicator;
    double cotaTva = 0, taxAmount = 0;
};

// The sheet's lines by DATA and IDJURNCONT, each handed to `rand`. With a
// partner, only the lines naming it on the account's own side. The names are
// resolved from the month's chart, the note types, the VAT journals and the
// partners read once per call, not joined line by line.
void CitesteFisa(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener,
                 const std::function<void(const RandFisa&)>& rand);

struct RandRulaj {
    QString denCont, denumire;   // denumire only by partner
    double debit = 0, credit = 0;
};
// The turnover by correspondent account and, `peParteneri`, by its partner,
// ordered by symbol (and name). With a partner, the lines naming it on either side.
QVector<RandRulaj> CitesteRulajul(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener,
                                  bool peParteneri);

} // namespace ledger
