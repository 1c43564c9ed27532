/*
 * Switches the program to another company or month and keeps the databases, the working context
 * and the stored choice in step. AlegeSocietateaSiLuna reads the company's row from the user
 * database, tries its business database on a separate connection, then repoints the shared one and
 * fills the context; what follows may fail without undoing the choice. chooseAtLogin adds the
 * messages, while SchimbaLuna changes the month inside the open company. The functions that store
 * a month take it from the context, so the context must be filled before them. The free functions
 * list companies and months, lock months and keep a counter per month.
 */
#include "shell/core/company_choice.h"
#include "platform/db/file_check.h"
#include "platform/db/steps.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "shell/core/audit.h"
#include "shell/core/company_data.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace shell {

const QString kMesajFaraSocietati = QStringLiteral(
    "Nu aveti drept de acces la nicio societate !!! Cereti administratorului programului sa va dea acces la o "
    "societate.");
const QString kMesajNicioSocietateDeblocata = QStringLiteral(
    "Nu exista nicio societate deblocata !!! Creati una din \"Societate noua\" sau deblocati una din "
    "\"Administrare firme\".");

const QStringList& FerestreBlocanteSocietate()
{
    // SchimbareBlocata compares without regard to case, so "Tform371" with its small f still
    // matches a window reported as TForm371.
    static const QStringList l = {
        QStringLiteral("Tform371"), QStringLiteral("TForm96"),  QStringLiteral("TForm315"), QStringLiteral("TForm698"),
        QStringLiteral("TForm644"), QStringLiteral("TForm376"), QStringLiteral("TForm520"), QStringLiteral("TForm373"),
        QStringLiteral("TForm97"),  QStringLiteral("TForm695"), QStringLiteral("TForm713"), QStringLiteral("TForm338"),
        QStringLiteral("TForm30"),  QStringLiteral("TForm268"), QStringLiteral("TForm242"), QStringLiteral("TForm241"),
        QStringLiteral("TForm41"),  QStringLiteral("TForm246"), QStringLiteral("TForm340"), QStringLiteral("TForm193"),
        QStringLiteral("TForm357"), QStringLiteral("TForm45"),  QStringLiteral("TForm219"), QStringLiteral("TForm375"),
        QStringLiteral("TForm4"),   QStringLiteral("TForm774"), QStringLiteral("TForm161"), QStringLiteral("TForm121"),
        QStringLiteral("TForm679"), QStringLiteral("TForm678"), QStringLiteral("TForm882"), QStringLiteral("TForm239"),
        QStringLiteral("TForm883"), QStringLiteral("TForm90"),  QStringLiteral("TForm363"), QStringLiteral("TForm436"),
        QStringLiteral("TForm79"),  QStringLiteral("TForm425"), QStringLiteral("TForm933"), QStringLiteral("TForm523"),
        QStringLiteral("TForm541"), QStringLiteral("TForm934")};
    return l;
}

const QStringList& FerestreBlocanteLuna()
{
    // Built from the company list, so a window added there blocks the month change too. With just
    // TForm94 open the company may change but the month may not.
    static const QStringList l = FerestreBlocanteSocietate() + QStringList{QStringLiteral("TForm94")};
    return l;
}

AlegereSocietate::AlegereSocietate(WorkingContext& ctx, Tg& tg, Mesaje& mesaje) : ctx_(ctx), tg_(tg), mesaje_(mesaje) {}

// Without a ferestreDeschise callback there is nothing to compare and the answer is false, so the
// guard works only once the owner has set it.
bool AlegereSocietate::SchimbareBlocata(bool schimbaLuna) const
{
    if (!ferestreDeschise)
        return false;
    const QStringList& blocante = schimbaLuna ? FerestreBlocanteLuna() : FerestreBlocanteSocietate();
    for (const QString& f : ferestreDeschise())
        if (blocante.contains(f, Qt::CaseInsensitive))
            return true;
    return false;
}

// Everything read goes into `nou` first, and ctx_ is written only after tg_.dgest has been
// reopened, so a refusal leaves the context describing the previous company. False with an empty
// lastFailure_ means no row, a blocked company, no path or a failed query; false with a text means
// the business database was the cause.
bool AlegereSocietate::AlegeSocietateaSiLuna(int idFirma, int idUser)
{
    lastFailure_.clear();
    struct {
        QString luna, an, lunaStr, folder, denumire, caleFirma, caleDocumente;
    } nou;
    try {
        platform::db::Query q(tg_.tranzuseri);
        // A user's month comes from drepturifirme, and the join yields no row when the user has no
        // rights to the company. User 0 skips the rights and gets the month kept in firmenew. Both
        // queries return the columns read below under the same names.
        if (idUser != 0) {
            q.setSql(QStringLiteral(
                " select a.idfirma,a.pozitia,a.iduser,a.lunacur,a.anulcur,a.lunastr,b.codserver,b.denumire,"
                " b.serverdoclocal,b.serverdocweb,b.SERVERDOC,b.caleserver,b.CALEWEB,b.FOLDER,b.BLOCAT from "
                "drepturifirme a ,firmenew b where a.idfirma=b.id and a.iduser=:param and a.idfirma=:param1 "));
            q.set(QStringLiteral("param"), idUser);
        } else {
            q.setSql(QStringLiteral(
                " select b.id,b.codserver,b.denumire,b.caleserver,b.CALEWEB,b.LUNACUR,b.anulcur,b.lunastr,"
                " b.serverdoclocal,b.serverdocweb,b.SERVERDOC,b.FOLDER,b.BLOCAT from firmenew b where  b.id=:param1 "));
        }
        q.set(QStringLiteral("param1"), idFirma);
        q.open();
        if (q.eof())
            return false;
        auto t = [&q](const char* c) { return q.field(QString::fromLatin1(c)).asString().trimmed(); };
        // a blocked company is not opened, not even from the remembered choice
        if (t("BLOCAT") == u"T")
            return false;
        nou.luna = t("LUNACUR");
        nou.an = t("ANULCUR");
        nou.lunaStr = t("LUNASTR");
        nou.folder = t("FOLDER");
        // "ABC" becomes "ABC/", while an empty folder stays empty instead of turning into a lone
        // slash.
        if (!nou.folder.isEmpty())
            nou.folder += QLatin1Char('/');
        nou.denumire = t("DENUMIRE");
        // the stored parts are joined as they are: each path column ends with
        // the separator its server needs
        if (ctx_.AccesWeb) {
            // For example, CALEWEB "srv:/data/" and CODSERVER "f1.fdb" give "srv:/data/f1.fdb".
            nou.caleFirma = t("CALEWEB") + t("CODSERVER");
            nou.caleDocumente = t("SERVERDOCWEB") + t("SERVERDOC");
        } else {
            nou.caleFirma = t("CALESERVER") + t("CODSERVER");
            nou.caleDocumente = t("SERVERDOCLOCAL") + t("SERVERDOC");
        }
    } catch (const std::exception&) {
        return false;
    }
    // lastFailure_ stays empty here, so chooseAtLogin goes on to ask whether the user has any
    // company at all.
    if (nou.caleFirma.isEmpty())
        return false;

    // try the new business database on a connection of its own first, so that
    // an unreachable company leaves the open one untouched
    platform::db::Database proba(nou.caleFirma, tg_.dgest.credentials());
    // Opening and updating are tried in separate blocks because they are reported with different
    // texts: a database that cannot be used, or one whose structure could not be brought up to
    // date.
    try {
        proba.open();
        platform::db::checkNotTruncated(proba);
    } catch (const std::exception& e) {
        qWarning("Baza de date a societatii %d: %s", idFirma, e.what());
        lastFailure_ = MesajProblemaBD(e, nou.caleFirma);
        return false;
    }
    try {
        // the program brings every database it opens up to date
        platform::db::applySteps(proba, QStringLiteral("company"));
        // The steps have run on the trial connection by now, so tg_.dgest opens a database that is
        // already up to date.
        proba.close();
        tg_.dgest.reopen(nou.caleFirma);
    } catch (const std::exception& e) {
        qWarning("Baza de date a societatii %d: %s", idFirma, e.what());
        lastFailure_ = MesajStructuraNeactualizata(nou.caleFirma, e);
        return false;
    }

    // From here on the choice stands and the result will be true, whatever happens to the
    // settings, the stored month or the documents database.
    ctx_.LunaCurenta = nou.luna;
    ctx_.AnulCurent = nou.an;
    ctx_.LunaStr = nou.lunaStr;
    ctx_.FolderFirma = nou.folder;
    ctx_.DenumireFirma = nou.denumire;
    ctx_.CaleBazaFirma = nou.caleFirma;
    ctx_.CaleBazaDocumente = nou.caleDocumente;
    ctx_.IdFirma = idFirma;
    // With month "Mai", year "2024" and company "X" the texts are "Mai - 2024", "X", "Fisa
    // contului din luna Mai" and "X  Mai 2024".
    if (afiseaza)
        afiseaza({nou.lunaStr + QStringLiteral(" - ") + nou.an, nou.denumire,
                  QStringLiteral("Fisa contului din luna ") + nou.lunaStr,
                  nou.denumire + QStringLiteral("  ") + nou.lunaStr + QLatin1Char(' ') + nou.an});

    try {
        IncarcaDateSocietate(ctx_, tg_.dgest, tg_.rTrans);
        // For user 0 neither the ini file nor drepturifirme is written. SalveazaLunaUtilizator
        // stores the month for ctx_.IdUtilizator, not for idUser, so the context must already hold
        // the same user.
        if (idUser != 0) {
            SalveazaFirmaInIni(idFirma);
            SalveazaLunaUtilizator(idFirma, tg_.useri, tg_.tranzuseri);
        }
    } catch (const std::exception&) {
        // the company is open; only its settings or the remembered choice are stale
    }

    // the previous company's documents database must not receive this one's data
    try {
        if (nou.caleDocumente.isEmpty()) {
            // The path is cleared as well as the connection closed, so nothing in dbDoc still
            // points to the previous company.
            tg_.dbDoc.forceClose();
            tg_.dbDoc.setPath(QString());
        } else {
            tg_.dbDoc.reopen(nou.caleDocumente);
            platform::db::applySteps(tg_.dbDoc, QStringLiteral("documents"));
        }
    } catch (const std::exception&) {
        // stays disconnected
    }
    return true;
}

void AlegereSocietate::chooseAtLogin(int idFirma, int idUser)
{
    if (AlegeSocietateaSiLuna(idFirma, idUser))
        return;
    const QString titlu = QStringLiteral("Korvane");
    // The text belongs to this attempt, since AlegeSocietateaSiLuna clears it on entry. It goes
    // first because it names the actual cause, whatever other companies the user may open.
    if (!lastFailure_.isEmpty()) {
        mesaje_.eroare(titlu, lastFailure_);
        return;
    }
    // SocietatiPermise returns an empty list for a closed database, and without this test the user
    // would be told that no company is available.
    if (!tg_.useri.isOpen())
        return;
    try {
        if (SocietatiPermise(tg_.useri, tg_.tranzuseri, idUser).empty())
            mesaje_.eroare(titlu, idUser == 0 ? kMesajNicioSocietateDeblocata : kMesajFaraSocietati);
    } catch (const std::exception& e) {
        mesaje_.eroare(titlu, MesajEroareBD(e));
    }
}

// Builds from ctx_ the same four texts that AlegeSocietateaSiLuna builds from its own values, so a
// change of wording has to be made in both places.
void AlegereSocietate::AfiseazaLunaDeLucru()
{
    if (!afiseaza)
        return;
    afiseaza({ctx_.LunaStr.trimmed() + QStringLiteral(" - ") + ctx_.AnulCurent.trimmed(), ctx_.DenumireFirma.trimmed(),
              QStringLiteral("Fisa contului din luna ") + ctx_.LunaStr.trimmed(),
              ctx_.DenumireFirma.trimmed() + QStringLiteral("  ") + ctx_.LunaStr + QLatin1Char(' ') + ctx_.AnulCurent});
}

namespace {

// Writes in a fresh transaction and commits; a failure is rolled back and
// stays quiet, the choice goes on without it.
template <typename Scrie>
void scrieTacut(platform::db::Transaction& tr, Scrie&& scrie)
{
    try {
        RestartTranzactie(tr);
        scrie();
        // The commit sits inside the try so that a failed commit is rolled back just like a failed
        // write.
        tr.commit();
    } catch (const std::exception&) {
        // The rollback can throw as well; without this inner try its error would escape from the
        // handler and reach the caller.
        try {
            AnuleazaTranzactie(tr);
        } catch (const std::exception&) {
        }
    }
}

// Serves both the user's and the company's month, which differ only in the SQL. The month always
// comes from ctx, and a closed database means nothing is stored.
void salveazaLuna(const WorkingContext& ctx, const QString& sql, int idFirma, platform::db::Database& db, platform::db::Transaction& tr)
{
    if (!db.isOpen())
        return;
    scrieTacut(tr, [&] {
        platform::db::Query q(tr);
        q.setSql(sql);
        q.set(QStringLiteral("lunacur"), ctx.LunaCurenta);
        q.set(QStringLiteral("anulcur"), ctx.AnulCurent);
        q.set(QStringLiteral("lunastr"), ctx.LunaStr);
        q.set(QStringLiteral("idfirma"), idFirma);
        // Only the drepturifirme update has :iduser; the firmenew one selects by company alone.
        if (q.hasParam(QStringLiteral("iduser")))
            q.set(QStringLiteral("iduser"), ctx.IdUtilizator);
        q.execute();
    });
}

} // namespace

// Only updates: a user without a row for this company in drepturifirme gets none, and no error
// shows it.
void AlegereSocietate::SalveazaLunaUtilizator(int idFirma, platform::db::Database& db, platform::db::Transaction& tr)
{
    salveazaLuna(ctx_,
                 QStringLiteral("update drepturifirme set lunacur=:lunacur,anulcur=:anulcur,lunastr=:lunastr  "
                                "where iduser=:iduser and idfirma=:idfirma "),
                 idFirma, db, tr);
}

// This is the month user 0 gets when opening the company, because AlegeSocietateaSiLuna reads it
// from firmenew for that user.
void AlegereSocietate::SalveazaLunaFirma(int idFirma, platform::db::Database& db, platform::db::Transaction& tr)
{
    salveazaLuna(ctx_,
                 QStringLiteral("update firmenew set lunacur=:lunacur,anulcur=:anulcur,lunastr=:lunastr  "
                                "where  id=:idfirma "),
                 idFirma, db, tr);
}

bool AlegereSocietate::SalveazaFirmaInIni(int idFirma)
{
    // The path is tested first, so no IniFile is created for an empty CaleIni. An empty path and a
    // failed write end in the same message and false.
    if (!ctx_.CaleIni.isEmpty() && platform::ini::IniFile(ctx_.CaleIni).writeInteger(QStringLiteral("CALE"), QStringLiteral("IdFirma"), idFirma))
        return true;
    mesaje_.eroare(QStringLiteral("Alege societatea "), QStringLiteral("Nu gasesc fisierul korvane.ini !!!! "));
    return false;
}

// The order matters: month and year must be in ctx_ before CotaTVA looks up the rate for them, and
// the display and the save at the end read them from ctx_ too. No database is reopened, as all
// months belong to the open company.
void AlegereSocietate::SchimbaLuna(const RandLuna& luna, platform::db::Transaction& trUseri)
{
    ctx_.LunaStr = luna.luna.trimmed();
    ctx_.LunaCurenta = luna.simbol.trimmed();
    ctx_.AnulCurent = luna.anul.trimmed();
    ctx_.IdLunaCurenta = luna.idluna;
    ctx_.LunaInchisa = luna.inchisa;
    ctx_.SalarizareInchisa = luna.salarizareInchisa;
    try {
        ctx_.CotaTVALuna = CotaTVA(tg_.dgest, tg_.rTrans, ctx_.LunaCurenta, ctx_.AnulCurent);
    } catch (const std::exception&) {
        // Without this reset the previous month's rate would stay in force for the new month.
        ctx_.CotaTVALuna = 0.0;
    }
    ctx_.EstePrimaLuna = ctx_.IdLunaCurenta == 1;
    AfiseazaLunaDeLucru();
    SalveazaLunaUtilizator(ctx_.IdFirma, tg_.useri, trUseri);
}

std::vector<RandSocietate> SocietatiPermise(platform::db::Database& useri, platform::db::Transaction& tr, int idUser)
{
    std::vector<RandSocietate> out;
    // A closed database looks the same as a user without companies; a caller that needs the
    // difference must test isOpen() itself, as chooseAtLogin does.
    if (!useri.isOpen())
        return out;
    platform::db::Query q(tr);
    if (idUser != 0) {
        q.setSql(QStringLiteral("select a.pozitia,a.iduser,a.lunacur,a.anulcur,a.lunastr,b.* from drepturifirme a "
                                ",firmenew b where a.idfirma=b.id and a.iduser=:param and b.blocat is null  order by b.id"));
        q.set(QStringLiteral("param"), idUser);
    } else {
        q.setSql(QStringLiteral("select b.* from firmenew b where  b.blocat is null  order by b.id"));
    }
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("DENUMIRE")).asString()});
    return out;
}

std::vector<RandLuna> LunileFirmei(platform::db::Database& dgest, platform::db::Transaction& tr)
{
    std::vector<RandLuna> out;
    // Here too a closed database gives an empty list instead of an error; a failing query,
    // however, throws to the caller.
    if (!dgest.isOpen())
        return out;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select idluna,luna,anul,(luna||'-'||anul) as luna1,simbol,isinchis,isprima,salarizare "
                            "from idluna order by idluna "));
    for (q.open(); !q.eof(); q.next()) {
        RandLuna r;
        r.idluna = q.field(QStringLiteral("IDLUNA")).asInt();
        r.luna = q.field(QStringLiteral("LUNA")).asString().trimmed();
        r.simbol = q.field(QStringLiteral("SIMBOL")).asString().trimmed();
        r.anul = q.field(QStringLiteral("ANUL")).asString().trimmed();
        // A flag is set only by the exact text "T"; null, which the unlocking statements in
        // BlocheazaLuni write, reads as false.
        r.inchisa = q.field(QStringLiteral("ISINCHIS")).asString() == u"T";
        r.salarizareInchisa = q.field(QStringLiteral("SALARIZARE")).asString() == u"T";
        r.prima = q.field(QStringLiteral("ISPRIMA")).asString() == u"T";
        out.push_back(r);
    }
    return out;
}

void BlocheazaLuni(BlocareLuna operatie, const std::vector<RandLuna>& luni, const WorkingContext& ctx,
                   platform::db::Database& dgest, platform::db::Transaction& wTrans, Mesaje& mesaje)
{
    struct Fel {
        const char* sql;
        const char* modul;
        const char* referire;
    };
    // The rows follow the order of BlocareLuna, whose value is the index: BlocheazaLuna is 0 and
    // takes the first row, DeblocheazaSalarizarea is 3 and takes the last. Reordering either one
    // alone would run the wrong update and log it under the wrong name.
    static const Fel feluri[] = {
        {"update idluna set isinchis=:param where idluna=:idluna ", "Blocare luna", "Blocare"},
        {"update idluna set isinchis=null where idluna=:idluna ", "Deblocare luna", "Deblocare"},
        {"update idluna set salarizare=:param where idluna=:idluna ", "Blocare luna salarii", "Blocare"},
        {"update idluna set salarizare=null where idluna=:idluna ", "Deblocare luna salarii", "Deblocare"},
    };
    const Fel& fel = feluri[static_cast<int>(operatie)];
    for (const RandLuna& l : luni) {
        const bool scris = ScrieInBaza(wTrans, mesaje, QStringLiteral("Luna de lucru"), [&] {
            platform::db::Query q(wTrans);
            q.setSql(QString::fromLatin1(fel.sql));
            // Only the two locking statements have :param, since unlocking writes null. "T" is the
            // value LunileFirmei reads back as locked.
            if (q.hasParam(QStringLiteral("param")))
                q.set(QStringLiteral("param"), "T");
            q.set(QStringLiteral("idluna"), l.idluna);
            q.execute();
        });
        // The audit row is written only for a month whose update succeeded, and after ScrieInBaza
        // has returned, because JurnalOperatie restarts the same wTrans. It swallows its own
        // errors, so a lost audit row does not stop the remaining months.
        if (scris)
            JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QString::fromLatin1(fel.modul),
                           QString::fromLatin1(fel.referire),
                           QStringLiteral("Luna ") + l.luna + QStringLiteral(" Anul ") + l.anul,
                           QStringLiteral("Prelucrare"), dgest, wTrans);
    }
}

int SeriaLunii(int idLuna, platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from idluna where idluna=:param1 "));
    q.set(QStringLiteral("param1"), idLuna);
    q.open();
    // A null SERIA also gives 0, so the caller cannot tell it from a missing month or a stored 0.
    // Database errors are not caught here, unlike in SalveazaSeriaLunii.
    if (q.eof() || q.field(QStringLiteral("SERIA")).isNull())
        return 0;
    return q.field(QStringLiteral("SERIA")).asInt();
}

void SalveazaSeriaLunii(int idLuna, int seria, platform::db::Database& db, platform::db::Transaction& tr)
{
    // This is only an update: for an idLuna not in IDLUNA nothing is stored, and SeriaLunii still
    // returns 0 afterwards.
    scrieTacut(tr, [&] {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("update idluna set seria=:seria where idluna=:param1 "));
        q.set(QStringLiteral("seria"), seria);
        q.set(QStringLiteral("param1"), idLuna);
        q.execute();
    });
}

} // namespace shell
