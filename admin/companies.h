#pragma once
// Companies of the users database (FIRMENEW) and the companies each user may
// open (DREPTURIFIRME): the corrections, blocking and cloning of company rows
// and the grant and removal of company rights.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace admin {

struct RandFirma {
    int id = 0;
    QString denumire, codServer, caleServer, caleWeb, serverDoc, serverDocLocal, serverDocWeb, folder;
    QString lunaCur, anulCur, lunaStr;
    bool blocat = false;
};

// Every company, by ID.
QList<RandFirma> CitesteFirme(platform::db::Database& db, platform::db::Transaction& tr);

// BLOCAT "T" or null for every company of `ids`.
void BlocheazaFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, bool blocat);

// A copy of the company under a new ID (the database assigns it); returns it.
int CloneazaFirma(platform::db::Database& db, platform::db::Transaction& tr, int id);

// The columns the companies window corrects.
enum class CampFirma { Denumire, CodServer, ServerDoc, CaleServer, CaleWeb, ServerDocLocal, ServerDocWeb, Folder };

struct ModificareFirma {
    CampFirma camp;
    QString comanda;    // the command's text
    QString titlu;      // the edit panel's caption
};
const QList<ModificareFirma>& ModificariFirma();

extern const QString kMesajCampGol;            // the text to write is empty
extern const QString kMesajConexiuneEsuata;    // a test connection failed
extern const QString kMesajFolderInvalid;      // a local folder outside the program's folder

// The database path to try before `camp` of `f` takes `text`; nullopt when the
// column names no database.
std::optional<QString> CaleDeTest(const RandFirma& f, CampFirma camp, const QString& text);

// True when `cale` opens and a transaction starts on it. The path is only ever
// used to attach: nothing is created.
bool TesteazaConexiunea(const QString& cale, const platform::db::Credentials& credentiale);

// The folder for files and logos: `nume` under the program's folder; nullopt when
// the name would leave it.
std::optional<QString> CaleFolderLocal(const QString& folderProgram, const QString& nume);

enum class RezultatModificare { Salvat, CampGol, ConexiuneEsuata, FolderInvalid };

// The checks before a correction: the trimmed text, each selected company's
// test connection, the local folder (created when missing). Salvat = the
// update may run.
RezultatModificare VerificaModificarea(const QList<RandFirma>& selectate, CampFirma camp, const QString& text,
                                       const platform::db::Credentials& credentiale, const QString& folderProgram);

// Sets the column of every company of `ids` to the trimmed text.
void ModificaFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, CampFirma camp, const QString& text);

// Company rights.
struct RandUtilizatorFirma {   // a user allowed in a company
    int idUser = 0;
    QString numePren, anulCur, lunaCur;
    bool activ = false;
};
struct RandFirmaUtilizator {   // a company allowed to a user
    int idFirma = 0;
    QString denumire, anulCur, lunaCur;
    bool blocat = false;
};
QList<RandUtilizatorFirma> UtilizatoriFirma(platform::db::Database& db, platform::db::Transaction& tr, int idFirma);
QList<RandFirmaUtilizator> FirmeUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int idUser);

// A right for `idUser` on every company of `firme`, starting at the company's
// own month. A right that cannot be written (it exists, the company is gone)
// is skipped. Returns the rights written.
int AcordaFirmeUtilizatorului(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& firme, int idUser);
// A right on `idFirma` for every user of `utilizatori`, with no month yet.
int AcordaFirmaUtilizatorilor(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& utilizatori, int idFirma);
// Removes the rights (IDFIRMA, IDUSER); a failing delete is skipped.
void StergeDrepturiFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<std::pair<int, int>>& drepturi);

} // namespace admin
