#pragma once
// The money flow of the bank accounts flagged for it (CONTURIBANCARE.IMPORTANT
// = 1): per ledger account and day of the working month the receipts, the
// payments and the balance before them (FLUXBANI, whose final balance the
// database computes), and the working year laid out day by day.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/currency_turnovers.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

namespace treasury {

// The lock that keeps two users' month computations apart (the month's rows of every account are replaced).
inline const QString kBlocareFluxBani = QStringLiteral("FLUX_BANI");

struct ContextFlux {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    shell::Mesaje& mesaje;
    QString luna, an;          // the working month
    QString utilizator;        // NumePrenumeUtilizator
    const shell::RulajeValutare& blocari;
};

// "&Calcul solduri luna": false when an error (already shown) stopped it.
bool CalculSolduriLuna(const ContextFlux& c);

// A flagged bank account as its band shows it.
struct ContFlux {
    int idContBancar = 0;
    QString cont, moneda, dencont;
};
QList<ContFlux> ConturiFlux(platform::db::Transaction& r);

struct SumeFlux {
    QVariant soldInitial, incasari, plati, soldFinal;   // null where the row holds none
};

// One day of the year's layout: the audit values of the last account of the
// day and each account's figures by its bank account id.
struct ZiFlux {
    QDate data;
    QString operatorNume;
    QDate dataOp;
    QTime oraOp;
    QHash<int, SumeFlux> conturi;
};

// "Prelucrare": the days of year `anul` with their flagged accounts' rows.
QList<ZiFlux> ZileFlux(platform::db::Transaction& r, int anul);

} // namespace treasury
