#pragma once
// What the main window reads and writes when it shows and closes, apart from
// its widgets: the company settings it loads, the login log, the customisation
// profile and the quick-search menu.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/working_context.h"

#include <QList>
#include <QString>

namespace shell {

struct SetariFereastraPrincipala {
    bool CursBnrAlterat = false;
    double ProcentCursAlterat = 0.0;
    QString Particularizare;
    bool TrasabilitateUIC = false;
    QString CheieApi;
    std::optional<quint32> CuloareAntetTabel;   // empty: keep the previous colour
    QString AtributArticol1, AtributArticol2;
    QString Specificatii1, Specificatii2, Specificatii3;
};

// The settings of CONSTANTE that the main window reads at show.
SetariFereastraPrincipala CitesteSetarileFerestreiPrincipale(kdb::Database& db, kdb::Transaction& rTrans);
// Copies them into the working context.
void AplicaSetarile(WorkingContext& ctx, const SetariFereastraPrincipala& s);

// One LOGURIUSERI row ("Intrare" or "Iesire") in the write transaction; throws kdb::DbError.
void ScrieJurnalLogin(kdb::Database& db, kdb::Transaction& wTrans, const QString& nume, const QString& tipLog);

// Customisation profiles: the values of "Particularizare Korvane" an installation may hold.
int ProfilParticularizare(const QString& valoare);   // 1..5, 0 for none

struct IntrareMeniu {
    int id = 0;
    QString descriere, categorie;
};
// The quick-search list for a text: name or keywords contain it, any letter case.
QList<IntrareMeniu> InterogareMeniuKorvane(kdb::Database& useri, kdb::Transaction& tr, const QString& text);

} // namespace shell

namespace shell {
class Tg;
// "Reconectare la server": force-closes and reopens the documents, users and
// company databases, each on its own; returns the messages of those that failed.
QStringList ReconecteazaBazele(Tg& tg, const WorkingContext& ctx);
} // namespace shell
