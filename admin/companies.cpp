/*
 * Edits company rows and the rights of users on them. A correction takes two calls:
 * VerificaModificarea tests the new text against the selected companies, then ModificaFirme writes
 * it without testing again, so callers must keep that order. The connection test opens a database
 * of its own, while the other database work runs on the caller's transaction, which is never
 * committed here. Rights are written one pair at a time, and a refused pair is logged and skipped
 * so that the rest still go in.
 */
#include "admin/companies.h"

#include "platform/db/query.h"

#include <QDir>
#include <QFileInfo>

namespace admin {

// A const at namespace scope is local to its source file by default; the extern declarations in
// the header are what let other files link to these texts.
const QString kMesajCampGol = QStringLiteral("Cimpul nu contine date !!! Nu am ce modifica !!!");
const QString kMesajConexiuneEsuata =
    QStringLiteral("Conexiunea la server NU s-a realizat !!! Nu pot continua salvarile !!!! ");
const QString kMesajFolderInvalid = QStringLiteral("Folderul local trebuie sa fie in folderul programului !!!");

namespace {

// A column name cannot be a bound parameter, so it goes into the SQL text; taking it from this
// closed list keeps typed text out of the statement.
QString coloana(CampFirma c)
{
    switch (c) {
    case CampFirma::Denumire: return QStringLiteral("DENUMIRE");
    case CampFirma::CodServer: return QStringLiteral("CODSERVER");
    case CampFirma::ServerDoc: return QStringLiteral("SERVERDOC");
    case CampFirma::CaleServer: return QStringLiteral("CALESERVER");
    case CampFirma::CaleWeb: return QStringLiteral("CALEWEB");
    case CampFirma::ServerDocLocal: return QStringLiteral("SERVERDOCLOCAL");
    case CampFirma::ServerDocWeb: return QStringLiteral("SERVERDOCWEB");
    case CampFirma::Folder: return QStringLiteral("FOLDER");
    }
    return {};
}

// Shared by reading and cloning. ID is left out because a clone needs its own; a new column of
// FIRMENEW has to be added here to be copied.
const QString kColoaneFirma = QStringLiteral(
    "DENUMIRE, CODSERVER, CALESERVER, CALEWEB, SERVERDOC, SERVERDOCLOCAL, SERVERDOCWEB, FOLDER, LUNACUR, ANULCUR, "
    "LUNASTR, BLOCAT");

QString text(const platform::db::Query& q, const char* col)
{
    return q.field(QString::fromLatin1(col)).asString();
}

} // namespace

QList<RandFirma> CitesteFirme(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, ") + kColoaneFirma + QStringLiteral(" from FIRMENEW order by ID"));
    QList<RandFirma> out;
    for (q.open(); !q.eof(); q.next()) {
        RandFirma f;
        f.id = q.field(QStringLiteral("ID")).asInt();
        f.denumire = text(q, "DENUMIRE");
        f.codServer = text(q, "CODSERVER");
        f.caleServer = text(q, "CALESERVER");
        f.caleWeb = text(q, "CALEWEB");
        f.serverDoc = text(q, "SERVERDOC");
        f.serverDocLocal = text(q, "SERVERDOCLOCAL");
        f.serverDocWeb = text(q, "SERVERDOCWEB");
        f.folder = text(q, "FOLDER");
        f.lunaCur = text(q, "LUNACUR");
        f.anulCur = text(q, "ANULCUR");
        f.lunaStr = text(q, "LUNASTR");
        // Only "T" means blocked; BlocheazaFirme writes null, not "F", for an open company.
        f.blocat = text(q, "BLOCAT") == QLatin1String("T");
        out << f;
    }
    return out;
}

void BlocheazaFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, bool blocat)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update FIRMENEW set BLOCAT = :BLOCAT where ID = :ID"));
    // One statement is run again for each id with new values; an empty list changes nothing.
    for (int id : ids) {
        if (blocat)
            q.set(QStringLiteral("BLOCAT"), "T");
        else
            q.setNull(QStringLiteral("BLOCAT"));
        q.set(QStringLiteral("ID"), id);
        q.execute();
    }
}

int CloneazaFirma(platform::db::Database& db, platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    // RDB$DATABASE has exactly one row, so this select gives one number. The number is drawn
    // before the insert so that it can be returned, and a rollback does not give it back, which
    // leaves a gap in the ids.
    q.setSql(QStringLiteral("select gen_id(GFIRMENEW, 1) as ID from RDB$DATABASE"));
    q.open();
    const int nou = q.field(QStringLiteral("ID")).asInt();
    // The same column list stands on both sides, so each value lands in its own column. BLOCAT is
    // copied too: the clone of a blocked company starts blocked. Rights in DREPTURIFIRME are not
    // copied.
    q.setSql(QStringLiteral("insert into FIRMENEW (ID, ") + kColoaneFirma + QStringLiteral(") select :NOU, ") +
             kColoaneFirma + QStringLiteral(" from FIRMENEW where ID = :ID"));
    q.set(QStringLiteral("NOU"), nou);
    q.set(QStringLiteral("ID"), id);
    q.execute();
    return nou;
}

const QList<ModificareFirma>& ModificariFirma()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<ModificareFirma> m = {
        {CampFirma::Denumire, QStringLiteral("Modifica nume firma"), QStringLiteral("Modifica nume firma")},
        {CampFirma::CodServer, QStringLiteral("Modifica nume server date"), QStringLiteral("Modifica nume server date")},
        {CampFirma::ServerDoc, QStringLiteral("Modifica nume server documente"),
         QStringLiteral("Modifica nume server documente")},
        {CampFirma::CaleServer, QStringLiteral("Modifica cale server date retea locala"),
         QStringLiteral("Modifica cale server date")},
        {CampFirma::CaleWeb, QStringLiteral("Modifica cale server date internet"),
         QStringLiteral("Modifica cale server date internet")},
        {CampFirma::ServerDocLocal, QStringLiteral("Modifica cale server documente retea locala"),
         QStringLiteral("Modifica cale server documente retea locala")},
        {CampFirma::ServerDocWeb, QStringLiteral("Modifica cale server documente internet"),
         QStringLiteral("Modifica cale server documente internet")},
        {CampFirma::Folder, QStringLiteral("Modifica folder local fisiere/sigle"),
         QStringLiteral("Modifica folder local fisiere/sigle")},
    };
    return m;
}

// A database path is a folder column followed by a file column, and the new text replaces one
// half. With caleServer "srv:/data/" and the text "alfa.fdb" the path is "srv:/data/alfa.fdb". No
// separator is added, so folder values must end with one.
std::optional<QString> CaleDeTest(const RandFirma& f, CampFirma camp, const QString& text)
{
    const QString t = text.trimmed();
    switch (camp) {
    // A new file name is tried in the local network folder only, not in the internet one.
    case CampFirma::CodServer: return f.caleServer + t;
    case CampFirma::ServerDoc: return f.serverDocLocal + t;
    // A new folder is tried with the file name the row already holds, so these rows must be
    // freshly read.
    case CampFirma::CaleServer:
    case CampFirma::CaleWeb: return t + f.codServer;
    case CampFirma::ServerDocLocal:
    case CampFirma::ServerDocWeb: return t + f.serverDoc;
    case CampFirma::Denumire:
    case CampFirma::Folder: return std::nullopt;
    }
    return std::nullopt;
}

// Whatever fails, from a wrong path to refused credentials, ends as false; the reason is not kept.
bool TesteazaConexiunea(const QString& cale, const platform::db::Credentials& credentiale)
{
    try {
        platform::db::Database test(cale, credentiale);
        test.open();
        {
            // The inner block ends the transaction object before the database is closed.
            platform::db::Transaction tr(test);
            tr.start();
            tr.rollback();
        }
        test.close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<QString> CaleFolderLocal(const QString& folderProgram, const QString& nume)
{
    const QDir program(QDir(folderProgram).absolutePath());
    // cleanPath folds ".." before the comparison. Under "/opt/app", "sigle/a" gives
    // "/opt/app/sigle/a" and passes, while "../alt" gives "/opt/alt" and is refused.
    const QString cale = QDir::cleanPath(program.absoluteFilePath(nume.trimmed()));
    const QString radacina = QDir::cleanPath(program.absolutePath());
    // The added slash keeps out a neighbour such as "/opt/app2", and also the program folder
    // itself. Absolute names are refused even when they point inside, since absoluteFilePath
    // returns them unchanged.
    if (!cale.startsWith(radacina + QLatin1Char('/')) || QFileInfo(nume.trimmed()).isAbsolute())
        return std::nullopt;
    return cale;
}

RezultatModificare VerificaModificarea(const QList<RandFirma>& selectate, CampFirma camp, const QString& text,
                                       const platform::db::Credentials& credentiale, const QString& folderProgram)
{
    // The empty text is refused before any connection is tried, as a connection can be slow.
    if (text.trimmed().isEmpty())
        return RezultatModificare::CampGol;
    // Stops at the first company whose database does not answer, so one bad path refuses the whole
    // correction. Denumire and Folder give no path and skip the test.
    for (const RandFirma& f : selectate) {
        const auto cale = CaleDeTest(f, camp, text);
        if (cale && !TesteazaConexiunea(*cale, credentiale))
            return RezultatModificare::ConexiuneEsuata;
    }
    if (camp == CampFirma::Folder) {
        const auto cale = CaleFolderLocal(folderProgram, text);
        if (!cale)
            return RezultatModificare::FolderInvalid;
        // The folder is made during the check, so it can exist even if the caller then writes
        // nothing.
        QDir().mkpath(*cale);
    }
    return RezultatModificare::Salvat;
}

void ModificaFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, CampFirma camp, const QString& text)
{
    platform::db::Query q(tr);
    // the column name comes from the program's own list, never from the user
    q.setSql(QStringLiteral("update FIRMENEW set %1 = :VALOARE where ID = :ID").arg(coloana(camp)));
    for (int id : ids) {
        q.set(QStringLiteral("VALOARE"), text.trimmed());
        q.set(QStringLiteral("ID"), id);
        q.execute();
    }
}

QList<RandUtilizatorFirma> UtilizatoriFirma(platform::db::Database& db, platform::db::Transaction& tr, int idFirma)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select d.IDUSER, u.NUMEPREN, d.ANULCUR, d.LUNASTR, u.ACTIV from DREPTURIFIRME d "
                            "join UTILIZATORI u on u.ID = d.IDUSER where d.IDFIRMA = :IDFIRMA order by u.NUMEPREN"));
    q.set(QStringLiteral("IDFIRMA"), idFirma);
    QList<RandUtilizatorFirma> out;
    // The members are filled by position: LUNASTR, the month's name, goes into lunaCur, unlike
    // RandFirma, which keeps LUNACUR and LUNASTR apart.
    for (q.open(); !q.eof(); q.next())
        out << RandUtilizatorFirma{q.field(QStringLiteral("IDUSER")).asInt(), text(q, "NUMEPREN"), text(q, "ANULCUR"),
                                   text(q, "LUNASTR"), q.field(QStringLiteral("ACTIV")).asInt() == 1};
    return out;
}

QList<RandFirmaUtilizator> FirmeUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int idUser)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select d.IDFIRMA, f.DENUMIRE, d.ANULCUR, d.LUNASTR, f.BLOCAT from DREPTURIFIRME d "
                            "join FIRMENEW f on f.ID = d.IDFIRMA where d.IDUSER = :IDUSER order by d.IDFIRMA"));
    q.set(QStringLiteral("IDUSER"), idUser);
    QList<RandFirmaUtilizator> out;
    // The same positional filling as in UtilizatoriFirma; blocat here is the state of the company,
    // not of the right.
    for (q.open(); !q.eof(); q.next())
        out << RandFirmaUtilizator{q.field(QStringLiteral("IDFIRMA")).asInt(), text(q, "DENUMIRE"),
                                   text(q, "ANULCUR"), text(q, "LUNASTR"), text(q, "BLOCAT") == QLatin1String("T")};
    return out;
}

namespace {

// One right; false when the database refuses it (the pair may exist already):
// that insert is skipped without a message.
bool insereazaDrept(platform::db::Query& q)
{
    // Firebird undoes only the failed statement and keeps the transaction open, so the caller's
    // loop can go on. Errors of other types are not caught and end the whole grant.
    try {
        q.execute();
        return true;
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("company right insert", e);
        return false;
    }
}

} // namespace

int AcordaFirmeUtilizatorului(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& firme, int idUser)
{
    platform::db::Query q(tr);
    // The month is copied from the company row by the select, so a company that no longer exists
    // inserts no row and raises no error.
    q.setSql(QStringLiteral("insert into DREPTURIFIRME (IDFIRMA, IDUSER, POZITIA, LUNACUR, ANULCUR, LUNASTR) "
                            "select ID, :IDUSER, 1, LUNACUR, ANULCUR, LUNASTR from FIRMENEW where ID = :IDFIRMA"));
    int scrise = 0;
    for (int idFirma : firme) {
        q.set(QStringLiteral("IDUSER"), idUser);
        q.set(QStringLiteral("IDFIRMA"), idFirma);
        // Adds the rows written, not 1: for companies 3, 7 and 9, where 7 is refused and 9 no
        // longer exists, the result is 1.
        if (insereazaDrept(q))
            scrise += q.rowsAffected();
    }
    return scrise;
}

int AcordaFirmaUtilizatorilor(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& utilizatori, int idFirma)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into DREPTURIFIRME (IDFIRMA, IDUSER, POZITIA, LUNACUR, ANULCUR, LUNASTR) "
                            "values (:IDFIRMA, :IDUSER, 1, '', '', '')"));
    int scrise = 0;
    for (int idUser : utilizatori) {
        q.set(QStringLiteral("IDFIRMA"), idFirma);
        q.set(QStringLiteral("IDUSER"), idUser);
        // The values are given directly here, so an insert that succeeds is exactly one row and
        // counting by one is enough.
        if (insereazaDrept(q))
            ++scrise;
    }
    return scrise;
}

void StergeDrepturiFirme(platform::db::Database& db, platform::db::Transaction& tr, const QList<std::pair<int, int>>& drepturi)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from DREPTURIFIRME where IDFIRMA = :IDFIRMA and IDUSER = :IDUSER"));
    // The first of the pair is the company and the second the user; both are int, so swapping them
    // would compile. A pair with no row deletes nothing and is no error.
    for (const auto& [idFirma, idUser] : drepturi) {
        q.set(QStringLiteral("IDFIRMA"), idFirma);
        q.set(QStringLiteral("IDUSER"), idUser);
        try {
            q.execute();
        } catch (const platform::db::DbError& e) {
            platform::db::logSkippedError("company right delete", e);   // a failing delete is skipped
        }
    }
}

} // namespace admin
