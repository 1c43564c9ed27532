/*
 * Creates a company as two Firebird databases plus the rows that make it visible to its user.
 * Executa leads: it settles earlier stopped creations, validates, notes the new company in
 * FIRME_IN_CREARE, has construieste fill both files under temporary names, marks them complete,
 * renames them and registers the company. The FIRME_IN_CREARE row and the file names on disk
 * together tell how far a creation got, and TerminaCreariIntrerupte finishes or removes it from
 * them, so the order of these steps must hold. The demo company takes the same path with messages
 * that answer themselves.
 */
#include "admin/company_create.h"
#include "admin/company_reference_data.h"
#include "admin/month_template.h"

#include "platform/db/kill_point.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "shell/core/company_data.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/text/small_routines.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"
#include "shell/core/year_calendar.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tuple>

namespace admin {

// PregatesteSabloane makes files with these names, Valideaza requires them and construieste copies
// them, all in CaleDBServer.
const QString kSablonServer = QStringLiteral("SERVER.FDB");
const QString kSablonDocumente = QStringLiteral("documente.FDB");

namespace {
const QString kTitlu = QStringLiteral("Societate noua");
const QString kTitluSp = QStringLiteral("Societate noua ");
const QString kTitluCreare = QStringLiteral("Creare societate ");

// A path column ends with the separator the server's path syntax needs.
QString cuSeparator(const QString& folder)
{
    // On Windows "C:\date" becomes "C:/date/". pathOf later joins the folder and file name with
    // nothing between, so without the slash "date" and "a.fdb" would give "datea.fdb".
    QString f = QDir::fromNativeSeparators(folder.trimmed());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}
} // namespace

QString EliminSpatii(const QString& text)
{
    QString s = text.toUpper();
    // Only the plain space is removed; tabs and other blanks inside the text remain.
    s.remove(QLatin1Char(' '));
    return s;
}

std::optional<NumePropuse> PropuneNume(const QString& denumire)
{
    if (denumire.trimmed().isEmpty())
        return std::nullopt;
    // file names stay ASCII whatever the company is called
    const QString ascii = shell::FaraDiacritice(denumire);
    // The name is cut first and loses its spaces after. "Alfa Beta Gama SRL" is cut to "Alfa Beta
    // Gama " and gives ALFABETAGAMA.fdb; the ten-letter cut, "Alfa Beta ", gives DOC_ALFABETA.fdb.
    const QString k15 = EliminSpatii(ascii.left(15)).trimmed();
    const QString k10 = EliminSpatii(ascii.left(10)).trimmed();
    return NumePropuse{k15 + QStringLiteral(".fdb"), k15, QStringLiteral("DOC_") + k10 + QStringLiteral(".fdb")};
}

void PregatesteSabloane(const QString& folder, const platform::db::Credentials& credentiale)
{
    QDir().mkpath(folder);
    const std::pair<QString, QString> sabloane[] = {{kSablonServer, QStringLiteral("company")},
                                                   {kSablonDocumente, QStringLiteral("documents")}};
    // Each file has its own scope of steps; construieste applies the same two scopes again to the
    // copies.
    for (const auto& [fisier, scope] : sabloane)
        platform::db::createOrUpdateFromSteps(QDir(folder).filePath(fisier), scope, credentiale);
}

CreareSocietate::CreareSocietate(shell::AlegereSocietate& alegere) : a_(alegere) {}

void CreareSocietate::log(const QString& linie)
{
    if (jurnal)
        jurnal(linie);
    // Runs after each logged line, even with no journal set, so that a window can stay responsive
    // during the long build.
    if (proceseazaEvenimente)
        proceseazaEvenimente();
}

// nullopt means that all is in order. A returned value means failure, and it may be an empty
// string when no field is to blame, so callers test the optional and not the text.
std::optional<QString> CreareSocietate::Valideaza(const DateSocietateNoua& d)
{
    auto lipsa = [](const QString& s) { return s.trimmed().isEmpty(); };
    // titlu is a reference, so a rule must name one of the constants above and not a temporary
    // string.
    struct Regula {
        bool esuat;
        const QString& titlu;
        QString text;
        QString focus;
    };
    const QString folder = d.folder.trimmed();
    const QString caleDBServer = a_.ctx().CaleDBServer;
    // The conditions are all worked out while the array is built, file checks included, but only
    // the first failure is shown. Order therefore matters: an empty server name would make
    // filePath give the folder itself, which exists, so the rule for a missing name stands before
    // the one for an existing file.
    const Regula reguli[] = {
        {lipsa(d.denumire), kTitlu, QStringLiteral("Introduceti denumirea societatii !!!"), QStringLiteral("cxTextEdit13")},
        {lipsa(d.codFiscal), kTitluSp, QStringLiteral("Introduceti codul unic de inregistrare !!!"), QStringLiteral("cxTextEdit6")},
        {lipsa(d.codCaen), kTitluSp, QStringLiteral("Selectati codul CAEN !!!"), QStringLiteral("cxLookupComboBox1")},
        {lipsa(d.adresa), kTitluSp, QStringLiteral("Introduceti Sediu principal societate !!!"), QStringLiteral("cxTextEdit3")},
        {lipsa(d.cont), kTitluSp, QStringLiteral("Introduceti contul bancar principal !!!"), QStringLiteral("cxTextEdit9")},
        {lipsa(d.numeDeclarant), kTitluSp, QStringLiteral("Introduceti nume declarant Anaf !!!"), QStringLiteral("cxTextEdit26")},
        {lipsa(d.prenumeDeclarant), kTitluSp, QStringLiteral("Introduceti  prenume declarant Anaf!!!"), QStringLiteral("cxTextEdit7")},
        {lipsa(d.functieDeclarant), kTitluSp, QStringLiteral("Introduceti functie declarant Anaf !!!"), QStringLiteral("cxTextEdit27")},
        {lipsa(d.casaSanatate), kTitluSp, QStringLiteral("Selectati casa de asigurari de sanatate angajator !!!"), QStringLiteral("cxComboBox5")},
        {folder.isEmpty(), kTitlu, QStringLiteral("Introduceti calea catre noua baza de date!!!"), QStringLiteral("cale")},
        {!QFileInfo(folder).isDir(), kTitlu,
         QStringLiteral("Folderul introdus nu exista !!! Nu am unde salva serverul pentru noua firma creata !!! "), QString()},
        {lipsa(d.fisierServer), kTitlu, QStringLiteral("Introduceti numele bazei de date!!!"), QString()},
        {QFile::exists(QDir(folder).filePath(d.fisierServer.trimmed())), kTitlu,
         QStringLiteral("Fisierul  ") + d.fisierServer.trimmed() +
             QStringLiteral(" exista deja. introduceti o alta denumire pentru fisier !!!"),
         QStringLiteral("cxTextEdit1")},
        {QFile::exists(QDir(folder).filePath(d.fisierDocumente.trimmed())), kTitlu,
         QStringLiteral("Fisierul ") + d.fisierDocumente.trimmed() +
             QStringLiteral(" exista deja. introduceti o alta denumire pentru fisier !!!"),
         QStringLiteral("cxTextEdit39")},
        {!QFile::exists(QDir(caleDBServer).filePath(kSablonServer)), kTitlu, QStringLiteral("Serverul sablon nu exista !!!"), QString()},
        {!QFile::exists(QDir(caleDBServer).filePath(kSablonDocumente)), kTitlu,
         QStringLiteral("Serverul sablon documente nu exista !!!"), QString()},
    };
    for (const Regula& r : reguli) {
        if (r.esuat) {
            a_.mesaje().eroare(r.titlu, r.text);
            return r.focus;
        }
    }
    return std::nullopt;
}

namespace {

QString pathOf(const platform::db::Query& q, const char* folder, const char* file)
{
    // CALE already ends with a slash, put there by cuSeparator when the row was written.
    return q.field(QString::fromLatin1(folder)).asString() + q.field(QString::fromLatin1(file)).asString();
}

void removeBuilding(const QString& server, const QString& documente)
{
    // Only the temporary names are removed, so a file already standing under its final name is
    // left alone. Removing a file that does not exist just returns false.
    QFile::remove(platform::db::buildingPath(server));
    QFile::remove(platform::db::buildingPath(documente));
}

// The company becomes visible: its FIRMENEW and DREPTURIFIRME rows replace
// its FIRME_IN_CREARE row, all in one transaction.
void inregistreaza(platform::db::Database& useri, int idFirma)
{
    platform::db::Transaction tr(useri);
    platform::db::Query q(tr);
    // The one folder in CALE fills all four path columns, local and internet, for data and
    // documents; they can be corrected apart later.
    q.setSql(QStringLiteral("insert into FIRMENEW (ID,CODSERVER,DENUMIRE,LUNACUR,ANULCUR,LUNASTR,CALESERVER,CALEWEB,"
                            "SERVERDOCLOCAL,SERVERDOCWEB,FOLDER,SERVERDOC) select ID,CODSERVER,DENUMIRE,LUNACUR,ANULCUR,"
                            "LUNASTR,CALE,CALE,CALE,CALE,FOLDER,SERVERDOC from FIRME_IN_CREARE where ID = :ID"));
    q.set(QStringLiteral("ID"), idFirma);
    q.execute();
    q.setSql(QStringLiteral("insert into DREPTURIFIRME (IDFIRMA,IDUSER,LUNACUR,ANULCUR,LUNASTR) "
                            "select ID,IDUSER,LUNACUR,ANULCUR,LUNASTR from FIRME_IN_CREARE where ID = :ID"));
    q.set(QStringLiteral("ID"), idFirma);
    q.execute();
    // The delete has to come last, as both inserts read this row.
    q.setSql(QStringLiteral("delete from FIRME_IN_CREARE where ID = :ID"));
    q.set(QStringLiteral("ID"), idFirma);
    q.execute();
    platform::db::killPoint("company.before-visible");
    // A stop before the commit leaves the FIRME_IN_CREARE row, so the next run registers again; a
    // stop after it leaves nothing to finish.
    tr.commit();
    platform::db::killPoint("company.visible");
}

void stergeRandInCreare(platform::db::Database& useri, int idFirma)
{
    platform::db::Transaction tr(useri);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from FIRME_IN_CREARE where ID = :ID"));
    q.set(QStringLiteral("ID"), idFirma);
    q.execute();
    tr.commit();
}

} // namespace

// Creations that a stopped run left: those whose databases were complete
// (GATA) get their final names and are registered, the others are removed.
void TerminaCreariIntrerupte(platform::db::Database& useri)
{
    struct Creare {
        int id;
        bool gata;
        QString server, documente;
    };
    // The rows are read into memory and the reading transaction ends before any is handled,
    // because each creation is then settled in a transaction of its own.
    std::vector<Creare> creari;
    {
        platform::db::Transaction tr(useri);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, GATA, CALE, CODSERVER, SERVERDOC from FIRME_IN_CREARE order by ID"));
        for (q.open(); !q.eof(); q.next())
            creari.push_back({q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("GATA")).asString() == u"T",
                              pathOf(q, "CALE", "CODSERVER"), pathOf(q, "CALE", "SERVERDOC")});
        q.close();
        tr.commit();
    }
    for (const Creare& c : creari) {
        if (c.gata) {
            // A stop can fall between the two renames, so each file is renamed only if its
            // temporary name still exists; one already renamed is left as it is.
            for (const QString& f : {c.documente, c.server})
                if (QFile::exists(platform::db::buildingPath(f)))
                    platform::db::renameBuilt(platform::db::buildingPath(f), f);
            // Marked complete is not enough: both files must stand under their final names. If one
            // is missing, the creation falls through to the removal below.
            if (QFile::exists(c.server) && QFile::exists(c.documente)) {
                inregistreaza(useri, c.id);
                continue;
            }
        }
        // Files go before the row: a stop in between leaves the row, and the next run tries again.
        // The other order could leave files that no row points to.
        removeBuilding(c.server, c.documente);
        stergeRandInCreare(useri, c.id);
    }
}

bool CreareSocietate::Executa(const DateSocietateNoua& d)
{
    shell::Mesaje& m = a_.mesaje();
    try {
        // Done before validation, because finishing an old creation can put files under final
        // names that Valideaza must see as taken.
        TerminaCreariIntrerupte(a_.tg().useri);
    } catch (const std::exception& e) {
        m.eroare(kTitlu, shell::MesajEroareBD(e));
        return false;
    }
    // A value here means that a rule failed and its message has already been shown.
    if (Valideaza(d))
        return false;
    shell::WorkingContext& ctx = a_.ctx();
    shell::Tg& tg = a_.tg();
    if (!m.confirma(kTitlu, QStringLiteral("Sigur salvez serverul pentru societatea nou creata ?"), 3))
        return false;
    if (confirmat)
        confirmat();

    const QDir folder(d.folder.trimmed());
    const QString fisierServer = d.fisierServer.trimmed(), fisierDocumente = d.fisierDocumente.trimmed();
    CaleServer = folder.filePath(fisierServer);
    CaleDocumente = folder.filePath(fisierDocumente);
    // indexLuna counts from 0, so January is 0; it indexes both month arrays unchecked and must
    // lie within them.
    const QString simbol = shell::LuniCod[static_cast<std::size_t>(d.indexLuna)];
    const QString numeLuna = shell::LuniNume[static_cast<std::size_t>(d.indexLuna)];
    const QString an = QString::number(d.an);

    // the company is written down first, as being created: a stopped run is
    // finished or cleaned up by the next one
    try {
        platform::db::Transaction tr(tg.useri);
        // The number comes from the generator CloneazaFirma also uses, and it is the final id:
        // inregistreaza carries it over to FIRMENEW unchanged.
        IdFirmaNoua = shell::ValoareGenerator(QStringLiteral("GFIRMENEW"), tg.useri, tr, 1);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("insert into FIRME_IN_CREARE (ID,IDUSER,CODSERVER,DENUMIRE,LUNACUR,ANULCUR,LUNASTR,CALE,"
                                "FOLDER,SERVERDOC) values (:ID,:IDUSER,:CODSERVER,:DENUMIRE,:LUNACUR,:ANULCUR,:LUNASTR,"
                                ":CALE,:FOLDER,:SERVERDOC)"));
        q.set(QStringLiteral("ID"), IdFirmaNoua);
        q.set(QStringLiteral("IDUSER"), ctx.IdUtilizator);
        q.set(QStringLiteral("CODSERVER"), fisierServer);
        q.set(QStringLiteral("DENUMIRE"), d.denumire.trimmed());
        q.set(QStringLiteral("LUNACUR"), simbol);
        q.set(QStringLiteral("ANULCUR"), an);
        q.set(QStringLiteral("LUNASTR"), numeLuna);
        // The folder is stored with its closing slash, unlike the name columns, since pathOf only
        // joins the two texts.
        q.set(QStringLiteral("CALE"), cuSeparator(d.folder));
        q.set(QStringLiteral("FOLDER"), d.folderLocal.trimmed());
        q.set(QStringLiteral("SERVERDOC"), fisierDocumente);
        q.execute();
        // Committed before any file is made, so a run stopped during the build leaves a row from
        // which the next run knows the paths to clean.
        tr.commit();
    } catch (const std::exception&) {
        m.eroare(kTitlu, QStringLiteral("Eroare la adaugarea in baza de date a societatii noi !!! Contactati "
                                        "producatorul softului !!!"));
        return false;
    }
    platform::db::killPoint("company.in-creation");

    // both databases are built under temporary names and renamed once complete
    bool construita = false;
    try {
        construita = construieste(d, platform::db::buildingPath(CaleServer), platform::db::buildingPath(CaleDocumente));
        if (construita) {
            platform::db::Transaction tr(tg.useri);
            platform::db::Query q(tr);
            // GATA is committed between the build and the renames. Before it, recovery throws the
            // files away as half built; after it, recovery finishes the renames and registers the
            // company.
            q.setSql(QStringLiteral("update FIRME_IN_CREARE set GATA = 'T' where ID = :ID"));
            q.set(QStringLiteral("ID"), IdFirmaNoua);
            q.execute();
            tr.commit();
            platform::db::killPoint("company.built");
            // Registration comes only after both renames, so a visible company has both files in
            // place.
            platform::db::renameBuilt(platform::db::buildingPath(CaleDocumente), CaleDocumente);
            platform::db::renameBuilt(platform::db::buildingPath(CaleServer), CaleServer);
            platform::db::killPoint("company.renamed");
            inregistreaza(tg.useri, IdFirmaNoua);
        }
    } catch (const std::exception& e) {
        // The error may come from the marking or renaming, after construieste returned true, so
        // the flag has to be taken back.
        construita = false;
        m.eroare(kTitluCreare, shell::MesajEroareBD(e));
    }
    if (!construita) {
        try {
            // The same routine that serves a stopped run cleans up here: for a build that failed
            // before GATA was set, it removes the temporary files and the row.
            TerminaCreariIntrerupte(tg.useri);
        } catch (const std::exception& e) {
            // A second failure is only logged, as the first has been shown; a row that is still
            // there waits for the next call.
            qWarning("Societate noua: %s", e.what());
        }
        return false;
    }

    try {
        // The company is already registered at this point. A failure from here on does not undo
        // it, it only keeps the program from moving over to it.
        tg.dgest.reopen(CaleServer);
    } catch (const std::exception&) {
        m.eroare(kTitlu, QStringLiteral("Nu aveti permisiuni pentru a crea o societate noua in folderul selectat !!! "));
        return false;
    }
    ctx.CaleBazaFirma = CaleServer;
    ctx.LunaCurenta = simbol;
    ctx.AnulCurent = an;
    ctx.IdFirma = IdFirmaNoua;
    ctx.LunaStr = numeLuna;
    // IdLunaNoua was set by construieste from the new database, so this holds only after a
    // completed build.
    ctx.IdLunaCurenta = IdLunaNoua;
    ctx.EstePrimaLuna = ctx.IdLunaCurenta == 1;
    ctx.LunaInchisa = false;
    ctx.SalarizareInchisa = false;

    ctx.DenumireFirma = d.denumire.trimmed();
    // No folder stays empty, because a lone "/" would mean the root of the disk.
    ctx.FolderFirma = d.folderLocal.trimmed().isEmpty() ? QString() : d.folderLocal.trimmed() + QLatin1Char('/');
    ctx.CaleBazaDocumente = CaleDocumente;
    try {
        tg.dbDoc.reopen(CaleDocumente);
    } catch (const std::exception&) {
        // stays disconnected: never the previous company's documents
    }
    try {
        shell::IncarcaDateSocietate(ctx, tg.dgest, tg.rTrans);
    } catch (const std::exception&) {
    }
    a_.AfiseazaLunaDeLucru();
    {
        // The chosen month is written to the users database for both the user and the company; the
        // block ends this transaction before the closing message waits for an answer.
        platform::db::Transaction wTransUseri(tg.useri);
        a_.SalveazaLunaUtilizator(ctx.IdFirma, tg.useri, wTransUseri);
        a_.SalveazaLunaFirma(ctx.IdFirma, tg.useri, wTransUseri);
    }
    // Success is reported through eroare as well, so the texts kept by a demo creation include
    // this line.
    m.eroare(kTitlu, QStringLiteral("Societatea a fost creata cu succes !!!"));
    return true;
}

// The two databases at `server` and `documente`: copies of the templates
// brought up to date, the company data, the reference lists, the first month
// with its records, the calendar. False (its message shown) when the company
// cannot be complete.
bool CreareSocietate::construieste(const DateSocietateNoua& d, const QString& server, const QString& documente)
{
    // Both paths are the temporary names, not the final ones. IdFirmaNoua must already be set, and
    // IdLunaNoua is set here for Executa to use.
    shell::Mesaje& m = a_.mesaje();
    const platform::db::Credentials credentiale = a_.tg().dgest.credentials();
    const QDir sabloane(a_.ctx().CaleDBServer);
    for (const auto& [sursa, tinta, nume] : {std::tuple{sabloane.filePath(kSablonServer), server, d.fisierServer.trimmed()},
                                             std::tuple{sabloane.filePath(kSablonDocumente), documente, d.fisierDocumente.trimmed()}}) {
        // QFile::copy does not overwrite, so a leftover of an earlier attempt has to go first.
        QFile::remove(tinta);
        if (!QFile::copy(sursa, tinta)) {
            // nume is the name the user typed; the temporary path would mean nothing in the
            // message.
            m.eroare(kTitlu, QStringLiteral("Eroare de copierea si crearea fisierului ") + nume);
            return false;
        }
    }
    try {
        for (const auto& [cale, scope] : {std::pair{server, QStringLiteral("company")}, std::pair{documente, QStringLiteral("documents")}}) {
            // Each copy gets a connection of its own, closed before the server file is opened
            // again for filling.
            platform::db::Database db(cale, credentiale);
            platform::db::applySteps(db, scope);
            db.close();
        }
    } catch (const std::exception&) {
        m.eroare(kTitlu, QStringLiteral("Nu aveti permisiuni pentru a crea o societate noua in folderul selectat !!! "));
        return false;
    }

    const QString simbol = shell::LuniCod[static_cast<std::size_t>(d.indexLuna)];
    const QString numeLuna = shell::LuniNume[static_cast<std::size_t>(d.indexLuna)];
    const QString an = QString::number(d.an);
    platform::db::Database db(server, credentiale);
    db.open();
    platform::db::Transaction wTrans(db);

    // company data: a failure is logged and the creation goes on
    try {
        platform::db::Query q(wTrans);
        // Columns and values match by position, so both lists must change together. :CODJUDET
        // stands twice, filling CODJUDET and CODFNUASS with the health insurance house.
        q.setSql(QStringLiteral(
            "insert into DATEFIRMA (IDFIRMA,DENUMIRE,LOCALITATEA,JUDETUL,ADRESA,COMERT,CODFISCAL,CF,RJ,RN,RA,SECT,CNP,"
            "STR,NRSTR,BL,SC,ET,AP,NRREGC1,NRREGC2,NRREGC3,NUMECAS,PRENUMECAS,FUNCTIACAS,DCZZ,CODJUDET,CODFNUASS,"
            "CONT,BANCA,LOCBANCA,CONT1,CONT2,CONT3,CONT4,CONT5,CONT6,BANCA1,BANCA2,BANCA3,BANCA4,BANCA5,BANCA6,"
            "LUNACUR,LUNASTR,ANULCUR,CAPITALS,ISPLATITOR,TVAINCASARE,CENTRUDECONTARE,CODCAEN,ATRIBUT,ADMINISTRATOR,"
            "TELEFON,FAX,MOBIL,EMAIL,WWW,DIRGENERAL,DIRECONOMIC,DIRTEHNIC,DIRCOM,DIRPROD,FORMAORGANIZARE,FORMAJURIDICA) "
            "values (:IDFIRMA,:DENUMIRE,:LOCALITATEA,:JUDETUL,:ADRESA,:COMERT,:CODFISCAL,:CF,'J',0,0,'0','0',"
            "'','','','','','','','','',:NUMECAS,:PRENUMECAS,:FUNCTIACAS,:DCZZ,:CODJUDET,:CODJUDET,"
            ":CONT,:BANCA,:LOCBANCA,:CONT1,:CONT2,:CONT3,:CONT4,:CONT5,:CONT6,:BANCA1,:BANCA2,:BANCA3,:BANCA4,:BANCA5,"
            ":BANCA6,:LUNACUR,:LUNASTR,:ANULCUR,:CAPITALS,:ISPLATITOR,:TVAINCASARE,0,:CODCAEN,:ATRIBUT,:ADMINISTRATOR,"
            ":TELEFON,:FAX,:MOBIL,:EMAIL,:WWW,:DIRGENERAL,:DIRECONOMIC,:DIRTEHNIC,:DIRCOM,:DIRPROD,:FORMAORGANIZARE,"
            ":FORMAJURIDICA)"));
        auto t = [](const QString& s) { return s.trimmed(); };
        bool ok = false;
        // CODFISCAL keeps the text as typed, while CF holds its numeric form: "12345678" gives
        // 12345678, and "RO12345678" is not a number and gives 0.
        const int cf = t(d.codFiscal).toInt(&ok);
        q.set(QStringLiteral("IDFIRMA"), IdFirmaNoua);
        q.set(QStringLiteral("DENUMIRE"), t(d.denumire));
        q.set(QStringLiteral("LOCALITATEA"), t(d.localitate));
        q.set(QStringLiteral("JUDETUL"), t(d.judet));
        q.set(QStringLiteral("ADRESA"), t(d.adresa));
        q.set(QStringLiteral("COMERT"), t(d.nrRegCom));
        q.set(QStringLiteral("CODFISCAL"), t(d.codFiscal));
        q.set(QStringLiteral("CF"), ok ? cf : 0);
        q.set(QStringLiteral("NUMECAS"), t(d.numeDeclarant));
        q.set(QStringLiteral("PRENUMECAS"), t(d.prenumeDeclarant));
        q.set(QStringLiteral("FUNCTIACAS"), t(d.functieDeclarant));
        // Rounded to a whole number, though bound as a double: 14.6 is stored as 15.
        q.set(QStringLiteral("DCZZ"), static_cast<double>(qRound(d.ziPlata)));
        q.set(QStringLiteral("CODJUDET"), t(d.casaSanatate));
        q.set(QStringLiteral("CONT"), t(d.cont));
        q.set(QStringLiteral("BANCA"), t(d.banca));
        q.set(QStringLiteral("LOCBANCA"), t(d.locBanca));
        // The arrays count from 0 and the parameters from 1: conturi[0] goes to CONT1 and
        // conturi[5] to CONT6.
        for (int i = 0; i < 6; ++i) {
            q.set(QStringLiteral("CONT%1").arg(i + 1), t(d.conturi[static_cast<std::size_t>(i)]));
            q.set(QStringLiteral("BANCA%1").arg(i + 1), t(d.banci[static_cast<std::size_t>(i)]));
        }
        q.set(QStringLiteral("LUNACUR"), simbol);
        q.set(QStringLiteral("LUNASTR"), numeLuna);
        q.set(QStringLiteral("ANULCUR"), an);
        q.set(QStringLiteral("CAPITALS"), d.capital);
        // The two VAT flags are stored differently: ISPLATITOR as "T" or "F", TVAINCASARE as 1 or
        // 0.
        q.set(QStringLiteral("ISPLATITOR"), d.platitorTva ? "T" : "F");
        q.set(QStringLiteral("TVAINCASARE"), d.tvaLaIncasare ? 1 : 0);
        q.set(QStringLiteral("CODCAEN"), t(d.codCaen));
        q.set(QStringLiteral("ATRIBUT"), t(d.atribut));
        q.set(QStringLiteral("ADMINISTRATOR"), t(d.administrator));
        q.set(QStringLiteral("TELEFON"), t(d.telefon));
        q.set(QStringLiteral("FAX"), t(d.fax));
        q.set(QStringLiteral("MOBIL"), t(d.mobil));
        q.set(QStringLiteral("EMAIL"), t(d.email));
        q.set(QStringLiteral("WWW"), t(d.site));
        q.set(QStringLiteral("DIRGENERAL"), t(d.dirGeneral));
        q.set(QStringLiteral("DIRECONOMIC"), t(d.dirEconomic));
        q.set(QStringLiteral("DIRTEHNIC"), t(d.dirTehnic));
        q.set(QStringLiteral("DIRCOM"), t(d.dirComercial));
        q.set(QStringLiteral("DIRPROD"), t(d.dirProductie));
        q.set(QStringLiteral("FORMAORGANIZARE"), t(d.formaOrganizare));
        q.set(QStringLiteral("FORMAJURIDICA"), t(d.formaJuridica));
        q.execute();
        // Committed on its own, so a failure in the month steps below does not roll back this row.
        wTrans.commit();
        log(QStringLiteral("Societatea  a fost creata cu succes "));
    } catch (const std::exception&) {
        log(QStringLiteral("Eroare la adaugarea unei firme"));
        // The failure may come before a transaction is open or after it has ended, so rollback is
        // called only while one is running; wTrans serves the next steps too.
        if (wTrans.inTransaction())
            wTrans.rollback();
    }

    // the national chart of accounts and the reference lists
    try {
        log(QStringLiteral("Adaug nomenclatoarele de referinta ..."));
        // Must run before the month steps, which copy the chart of accounts from ncont into the
        // month's table. A failure is shown, but the creation goes on.
        IncarcaDateReferinta(db);
    } catch (const std::exception& e) {
        m.eroare(kTitluCreare, shell::MesajEroareBD(e));
    }

    // The generator belongs to the new company's own database, so month ids are counted separately
    // for each company.
    IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db, wTrans, 1);
    // sufixLuna takes the month from 1 to 12, hence the added one: January has index 0 and is
    // passed as 1. The suffix ends the names of the month's tables, such as ncont.
    const QString sufix = sufixLuna(d.indexLuna + 1, d.an);
    // Runs one piece of work through the shared write pattern on wTrans and tells whether it
    // succeeded.
    auto pas = [&](const std::function<void()>& lucru) { return shell::ScrieInBaza(wTrans, m, kTitluCreare, lucru); };

    // the first month; any failure leaves a company that cannot work, so the
    // creation stops and the files go
    db.clearStatementCache();
    // The && chain stops at the first step that fails, so later steps can rely on earlier ones.
    // The month's tables are filled in separate steps because Firebird lets statements use a new
    // table only after the transaction that created it has committed.
    const bool complet = pas([&] {
        log(QStringLiteral("Verific daca luna %1 din anul %2 este disponibila ...").arg(numeLuna, an));
        platform::db::Query q(wTrans);
        // The last argument tells whether the month is January.
        for (const MonthStatement& st : monthStatements(sufix, QString(), d.indexLuna == 0)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
            log(st.progres);
        }
    }) && pas([&] {
        platform::db::Query q(wTrans);
        // The month is noted in three places, constfirm, idluna and datefirma, within one step, so
        // that they cannot disagree after a failure.
        q.setSql(QStringLiteral("update constfirm set valnumar=:valnumar,valstr1=:valstr1,valstr=:valstr where denumire=:param"));
        q.set(QStringLiteral("valnumar"), IdLunaNoua);
        q.set(QStringLiteral("valstr1"), an);
        q.set(QStringLiteral("valstr"), numeLuna);
        q.set(QStringLiteral("param"), "ultima");
        q.execute();
        log(QStringLiteral("Setez parametrii pentru luna %1 din anul %2 ...").arg(numeLuna, an));
        // the company's first month begins its accounting year
        q.setSql(QStringLiteral("insert into idluna(luna,simbol,anul,idluna,isprima,seria) "
                                "values (:luna,:simbol,:anul,:idluna,'T',10000)"));
        q.set(QStringLiteral("luna"), numeLuna);
        q.set(QStringLiteral("simbol"), simbol);
        q.set(QStringLiteral("anul"), an);
        q.set(QStringLiteral("idluna"), IdLunaNoua);
        q.execute();
        log(QStringLiteral("Adaug  luna %1 din anul %2 ...").arg(numeLuna, an));
        // Repeats the month values of the DATEFIRMA insert above, using the same id.
        q.setSql(QStringLiteral("update datefirma set lunacur=:lunacur,anulcur=:anulcur,lunastr=:lunastr where idfirma=:idfirma"));
        q.set(QStringLiteral("lunacur"), simbol);
        q.set(QStringLiteral("anulcur"), an);
        q.set(QStringLiteral("lunastr"), numeLuna);
        q.set(QStringLiteral("idfirma"), IdFirmaNoua);
        q.execute();
    }) && pas([&] {
        platform::db::Query q(wTrans);
        // select * needs both tables to have the same columns in the same order. The suffix goes
        // into the text because a table name cannot be a bound parameter.
        q.setRawSql(QStringLiteral("insert into ncont%1 select * from ncont").arg(sufix));
        q.execute();
        log(QStringLiteral("Adaug  planul de conturi ..."));
        // Reset here because the next step copies contributii into the month's table; done later,
        // the month would keep the old values.
        q.setRawSql(QStringLiteral("update contributii set valoare=0,valoare1=0,valoare2=0 where id=9"));
        q.execute();
        log(QStringLiteral("Actualizez coeficientu de risc si accident ..."));
    }) && pas([&] {
        platform::db::Query q(wTrans);
        q.setRawSql(QStringLiteral("insert into contributii%1 select * from contributii").arg(sufix));
        q.execute();
        log(QStringLiteral("Adaug contributii salariale ..."));
    });
    // Returning false is enough here: Executa then calls the recovery, which removes both
    // temporary files and the FIRME_IN_CREARE row.
    if (!complet)
        return false;

    platform::db::Transaction rTrans(db);
    shell::GenereazaCalendarAn(static_cast<std::uint16_t>(d.an), db, rTrans, m);
    // Closed before returning, because Executa renames this file next and Windows refuses to
    // rename an open one.
    db.close();
    return true;
}

} // namespace admin

namespace admin {

namespace {
// Answers yes and keeps the texts, for a creation without windows.
class MesajeDemo : public shell::Mesaje {
public:
    QStringList texte;
    // The title is trimmed because kTitluSp ends with a space; without that a line would read
    // "Societate noua : ...".
    void eroare(const QString& titlu, const QString& text) override { texte << titlu.trimmed() + QStringLiteral(": ") + text; }
    bool confirma(const QString&, const QString&, int) override { return true; }
};
} // namespace

namespace {
// The demo rows of every area (items, partners, warehouses…), kept apart from
// the base rows so that no real company gets them; applied by name, so a run
// interrupted midway finishes them the next time.
void aplicaDateDemo(const QString& folderInstalare)
{
    platform::db::Database db;
    // The path repeats the folder and file name set in creeazaSocietateDemo; change both together.
    db.setPath(QDir(folderInstalare).absoluteFilePath(QStringLiteral("date/demo.fdb")));
    db.open();
    platform::db::applySteps(db, QStringLiteral("demo"));
}
// Declared ahead because the public function below calls it before its body. The two names differ
// only in the case of the first letter.
SocietateDemo creeazaSocietateDemo(const QString& folderInstalare, const QString& caleUseri);
} // namespace

SocietateDemo CreeazaSocietateDemo(const QString& folderInstalare, const QString& caleUseri)
{
    // The order matters: the demo rows go into the database that this call creates.
    SocietateDemo demo = creeazaSocietateDemo(folderInstalare, caleUseri);
    aplicaDateDemo(folderInstalare);
    return demo;
}

namespace {
SocietateDemo creeazaSocietateDemo(const QString& folderInstalare, const QString& caleUseri)
{
    shell::Tg tg;
    tg.useri.setPath(caleUseri);
    tg.useri.open();
    // Runs before the test for an existing company, so a demo that was complete but not yet
    // registered is registered now and found below instead of being built twice.
    TerminaCreariIntrerupte(tg.useri);
    {
        platform::db::Transaction tr(tg.useri);
        platform::db::Query q(tr);
        // min over an empty table still gives one row, holding null, so the field can be read
        // without testing for the end; null means no company yet.
        q.setSql(QStringLiteral("select min(ID) as ID from FIRMENEW"));
        q.open();
        // Any company at all, demo or not, stops the creation; the lowest id is returned with no
        // texts.
        if (!q.field(QStringLiteral("ID")).isNull())
            return {q.field(QStringLiteral("ID")).asInt(), {}};
    }
    shell::WorkingContext ctx;
    ctx.IdUtilizator = 0;
    ctx.NumePrenumeUtilizator = QStringLiteral("Administrator");
    ctx.CaleDBServer = QDir(folderInstalare).absoluteFilePath(QStringLiteral("DBServer"));
    // Valideaza refuses to go on without both templates, so they are prepared before Executa runs.
    PregatesteSabloane(ctx.CaleDBServer);
    const QString date = QDir(folderInstalare).absoluteFilePath(QStringLiteral("date"));
    // Valideaza also refuses a folder that does not exist, and a fresh installation may not have
    // this one.
    QDir().mkpath(date);

    DateSocietateNoua d;
    d.denumire = QStringLiteral("Demo Korvane SRL");
    d.an = QDate::currentDate().year();
    // QDate counts months from 1 while indexLuna counts from 0: March is 3 in QDate and becomes 2.
    d.indexLuna = QDate::currentDate().month() - 1;
    d.codFiscal = QStringLiteral("12345678");
    d.nrRegCom = QStringLiteral("J22/100/2020");
    d.codCaen = QStringLiteral("6201");
    d.adresa = QStringLiteral("Str. Exemplu nr. 1");
    d.localitate = QStringLiteral("Iasi");
    d.judet = QStringLiteral("Iasi");
    d.cont = QStringLiteral("RO00DEMO0000000000000000");
    d.banca = QStringLiteral("Banca Demo");
    d.numeDeclarant = QStringLiteral("Popescu");
    d.prenumeDeclarant = QStringLiteral("Ion");
    d.functieDeclarant = QStringLiteral("Administrator");
    d.casaSanatate = QStringLiteral("IS");
    d.platitorTva = true;
    d.folder = date;
    d.fisierServer = QStringLiteral("demo.fdb");
    d.fisierDocumente = QStringLiteral("demo_doc.fdb");
    d.folderLocal = QStringLiteral("DEMO");

    MesajeDemo mesaje;
    shell::AlegereSocietate alegere(ctx, tg, mesaje);
    CreareSocietate creare(alegere);
    // Executa returns only false and puts its reasons in the messages, so the collected texts
    // become the text of the exception.
    if (!creare.Executa(d))
        throw platform::db::DbError(0, mesaje.texte.join(QLatin1Char('\n')));
    return {creare.IdFirmaNoua, mesaje.texte};
}
} // namespace

} // namespace admin
