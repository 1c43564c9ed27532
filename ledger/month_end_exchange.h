#pragma once
// Exchange differences at month end: the month's turnovers, partner and
// currency balances are rebuilt, then every balance held in a currency is
// revalued at the user's rate and each difference proposed as a journal line
// against the favourable or unfavourable differences account (DIFVALCONST).
// A save adds one note of kind "DIF".

#include "ledger/month_end_common.h"

#include <QVector>

namespace ledger {

struct ContDiferente {
    int id = 0;
    QString simbol;
};
struct ConturiDiferente {
    ContDiferente favorabile, nefavorabile;
};
// The two accounts of IDFORMA 1 (the last row of each kind wins; id 0 when none).
ConturiDiferente CitesteConturiDiferente(platform::db::Transaction& tr);
// The foreign currencies of the accounts (CONTURIVALUTA other than "RON").
QStringList MonedeleConturilor(platform::db::Transaction& tr);

struct CursMoneda {
    QString simbol;
    double curs = 1;
};

// One proposed line (a row of the result grid).
struct DiferentaCurs {
    int idContDebit = 0, idContCredit = 0;
    QString contDebit, contCredit;
    QString denPart;
    int idPartener = 0;
    double suma = 0;            // always positive
    double soldInValuta = 0;    // the currency balance revalued
    double soldInRon = 0;       // that balance at the rate
    double soldRonVechi = 0;    // the lei balance in the books
    double curs = 0;
    QString moneda;
    QString explicatii;
};

// What one balance becomes: the side by the account's type, the revalued lei
// balance and the line (none for a zero difference or another type).
struct SoldDeReevaluat {
    QString tipCont;
    double d = 0, c = 0;     // currency balances
    double dl = 0, cl = 0;   // lei balances in the books
};
std::optional<DiferentaCurs> Reevalueaza(const SoldDeReevaluat& s, double curs, int idCont, const QString& simbol,
                                         const ConturiDiferente& conturi);

// "&Start calcul": steps 1 to 9 each in their own transaction (a failing one
// told and passed, except the partner currency turnovers which end the run:
// nullopt), then the revaluation of every currency at its rate. Refused
// (nullopt) while another run of the month's balances is under way.
std::optional<QVector<DiferentaCurs>> CalculeazaDiferente(const MediuInchidere& m, const QVector<CursMoneda>& cursuri,
                                                          const ConturiDiferente& conturi);

struct NotaDiferente {
    QDate data;
    QString nrDoc;
    int idNota = 0;
};
// "&Salveaza": a new note of every proposed line. True when committed (the
// window then closes); the note id is returned through `idJurnCont`.
bool SalveazaDiferente(const MediuInchidere& m, const NotaDiferente& nota, const QVector<DiferentaCurs>& linii,
                       int* idJurnCont = nullptr);

} // namespace ledger
