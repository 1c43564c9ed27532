#pragma once
// "Actualizare Korvane" (TForm10): a script typed by the administrator applied
// to the current company database, to every unblocked company's business or
// documents database, to every month's copy of one per-month table, or to the
// users database. Statements run one by one (SET TERM splits PSQL bodies),
// each committed on its own, as DDL takes effect only at commit; a failing
// statement is logged and skipped, the others stay.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace admin {

using JurnalScript = std::function<void(const QString&)>;

// The fifteen per-month table bases offered.
const QStringList& BazeTabeleLunare();

// Runs the script on an open database (see above).
void RuleazaScript(platform::db::Database& db, const QString& script, const JurnalScript& jurnal);

// The statement of one month: "<inainte> <BAZA><MM><YYYY> <dupa>".
QString InstructiuneLunara(const QString& inainte, const QString& baza, const QString& simbol, const QString& an,
                           const QString& dupa);

// An unblocked company of FIRMENEW with its database paths.
struct SocietateDeActualizat {
    QString denumire;
    QString caleServer;      // CALESERVER + CODSERVER
    QString caleFirma;       // CALEWEB + CODSERVER over the internet, else caleServer
    QString caleDocumente;   // SERVERDOCWEB / SERVERDOCLOCAL + SERVERDOC
};
QVector<SocietateDeActualizat> SocietatiDeActualizat(platform::db::Transaction& useri, bool accesWeb);

struct CerereActualizare {
    QString script;
    bool tabeleLunare = false;
    QString baza, inainte, dupa;   // per-month mode
    bool numaiServerulCurent = false;
    bool serverDocumente = false;
    QString caleBazaCurenta;       // CaleBazaFirma
};

// "&Actualizare". A company database that cannot be opened ends the run
// there (DbError); true when a closing message is due.
bool ActualizeazaSocietatile(const CerereActualizare& c, const QVector<SocietateDeActualizat>& societati,
                             const platform::db::Credentials& credentiale, const JurnalScript& jurnal);

} // namespace admin

namespace admin {
// "&Actualizare admin": the script on the users database.
void ActualizeazaBazaUtilizatori(const QString& cale, const platform::db::Credentials& credentiale, const QString& script,
                                 const JurnalScript& jurnal);
} // namespace admin
