#pragma once
// What the main window reads and writes when it shows and closes, apart from
// its widgets: the company settings it loads, the login log, the customisation
// profile and the quick-search menu.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/working_context.h"

#include <QDate>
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
SetariFereastraPrincipala CitesteSetarileFerestreiPrincipale(platform::db::Database& db, platform::db::Transaction& rTrans);
// Copies them into the working context.
void AplicaSetarile(WorkingContext& ctx, const SetariFereastraPrincipala& s);

// Inserts one LOGURIUSERI row ("Intrare" or "Iesire") on the write transaction; throws platform::db::DbError.
void ScrieJurnalLogin(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& nume, const QString& tipLog);

// Customisation profiles: the values of "Particularizare Korvane" an installation may hold.
int ProfilParticularizare(const QString& valoare);   // 1..5, 0 for none

struct IntrareMeniu {
    int id = 0;
    QString descriere, categorie;
};
// The quick-search list for a text: name or keywords contain it, any letter case.
QList<IntrareMeniu> InterogareMeniuKorvane(platform::db::Database& useri, platform::db::Transaction& tr, const QString& text);

} // namespace shell

namespace shell {
class Tg;
// "Reconectare la server": force-closes and reopens the documents, users and
// company databases, each on its own; returns the messages of those that failed.
QStringList ReconecteazaBazele(Tg& tg, const WorkingContext& ctx);
} // namespace shell

namespace shell {

// A greeting of the main window's alert: caption, text and picture index.
struct Felicitare {
    QString titlu, text;
    int imagine = 0;
};
// The greetings of the day: the user's birthday (from the employee history,
// when it can be read), 8 March, and 15 to 31 December; dates are the server's.
QList<Felicitare> FelicitariZilei(platform::db::Database& dgest, platform::db::Transaction& tr, int idSalariat);
// The same rules on given dates (the birthday as day and month, invalid for none).
QList<Felicitare> FelicitariPentru(const QDate& azi, const QDate& dataNasterii, const QString& numeSalariat);

} // namespace shell
