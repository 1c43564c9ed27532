#pragma once
// The VAT-journal rows of an accounting entry, rebuilt from its journal lines,
// and the cache of the posting template a document used.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QString>

namespace ledger {

struct ArgumenteJurnalTVA {
    QString TipJurnal;
    QString Luna;          // two-digit month of the journal table
    QString An;            // four-digit year of the journal table
    QDate DataDoc;
    int IdJurnCont = 0;
    int IdDoc = 0;
    int IdDocFact = 0;
    int IdPartener = 0;
    int TvaLaIncasare = 0;
    int Regularizare = 0;
    int Decl394 = 0;
    double Cota = 0.0;     // the document's VAT rate in percent
    int TipAchizitie = 0;
    QString TipDecl394;
    int CodTipDoc = 0;
    QString TipDoc;
};

// What one group of journal lines (journal, number, date, rate) becomes.
struct RandJurnalTVA {
    int idJurnal;
    double valoare;
    double cota;
};
// Reversal journals 15 and 16 move to the journal of their rate with the sum
// negated; COTA follows the group's own journal where that fixes the rate.
RandJurnalTVA CalculeazaRandJurnalTVA(int idJurnal, double cotaGrup, double suma, double cotaDocument);

// Replaces the entry's rows with DVI = 0. Every row is its own transaction
// on trScriere; a failing step shows its message and the routine goes on.
void ReconstruiesteJurnalTVA(const ArgumenteJurnalTVA& a, platform::db::Database& db, platform::db::Transaction& trCitire,
                             platform::db::Transaction& trScriere, const QString& operatorNume, shell::Mesaje& mesaje);

// One CACHESABLOANE row; an error is rolled back silently. True when saved.
bool SalveazaCacheSablon(const QString& IdDoc, const QString& Sursa, const QString& Dest, const QString& VSursa,
                         const QString& VDest, const QString& CodSablon, int IdSablon, int TvaLaIncasare,
                         platform::db::Database& db, platform::db::Transaction& tr);

} // namespace ledger
