/*
 * Supplies the main window with its database-backed data: company settings, login log,
 * quick-search menu, reconnection and greetings of the day. Settings move in two steps, read into
 * a SetariFereastraPrincipala and then copied into the WorkingContext, so reading alone changes no
 * shared state. The query routines work on the caller's transaction and do not commit it. Most
 * database errors pass to the caller; reconnection turns them into messages, and the birth-date
 * lookup logs them and goes on.
 */
#include "shell/core/main_window_setup.h"
#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"

#include <QDateTime>

namespace shell {

namespace {
// Settings are rows of CONSTANTE found by their name in DENUMIRE, so the literals passed below
// must match the stored names.
QString setare(platform::db::Database& db, platform::db::Transaction& tr, const QString& nume)
{
    return CautaValoare(db, tr, QStringLiteral("constante"), QStringLiteral("valoare"), QStringLiteral("denumire"),
                        nume);
}
} // namespace

SetariFereastraPrincipala CitesteSetarileFerestreiPrincipale(platform::db::Database& db, platform::db::Transaction& rTrans)
{
    SetariFereastraPrincipala s;
    s.CursBnrAlterat = setare(db, rTrans, QStringLiteral("Curs BNR alterat")) == QStringLiteral("Da");
    bool ok = false;
    const double procent = setare(db, rTrans, QStringLiteral("Procent curs BNR alterat")).trimmed().toDouble(&ok);
    s.ProcentCursAlterat = ok ? procent : 0.0;
    s.Particularizare = setare(db, rTrans, QStringLiteral("Particularizare Korvane"));
    s.TrasabilitateUIC = setare(db, rTrans, QStringLiteral("Trasabilitate pe cod UIC")) == QStringLiteral("Da");
    s.CheieApi = setare(db, rTrans, QStringLiteral("x-api-key"));
    const QString culoare = setare(db, rTrans, QStringLiteral("Culoare antet tabel"));
    // Three outcomes: an empty setting leaves the optional unset, a readable number is taken, and
    // anything else gives the fixed default colour.
    if (!culoare.isEmpty()) {
        const uint c = culoare.trimmed().toUInt(&ok);
        s.CuloareAntetTabel = ok ? c : 15395562u;
    }
    s.AtributArticol1 = setare(db, rTrans, QStringLiteral("Atribut articol 1"));
    s.AtributArticol2 = setare(db, rTrans, QStringLiteral("Atribut articol 2"));
    s.Specificatii1 = setare(db, rTrans, QStringLiteral("Specificatii 1"));
    s.Specificatii2 = setare(db, rTrans, QStringLiteral("Specificatii 2"));
    s.Specificatii3 = setare(db, rTrans, QStringLiteral("Specificatii 3"));
    return s;
}

// CuloareAntetTabel is not copied, as it may be unset; the window has to take it from s itself.
void AplicaSetarile(WorkingContext& ctx, const SetariFereastraPrincipala& s)
{
    ctx.Particularizare = s.Particularizare;
    ctx.CursBnrAlterat = s.CursBnrAlterat;
    ctx.ProcentCursAlterat = s.ProcentCursAlterat;
    ctx.TrasabilitateUIC = s.TrasabilitateUIC;
    ctx.DataFirma.CheieApi = s.CheieApi;
    ctx.AtributArticol1 = s.AtributArticol1;
    ctx.AtributArticol2 = s.AtributArticol2;
    ctx.Specificatii1 = s.Specificatii1;
    ctx.Specificatii2 = s.Specificatii2;
    ctx.Specificatii3 = s.Specificatii3;
}

void ScrieJurnalLogin(platform::db::Database& db, platform::db::Transaction& wTrans, const QString& nume, const QString& tipLog)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral(" insert into LOGURIUSERI(NUME,DATAOP,ORAOP,TIPLOG) values (:NUME,:DATAOP,:ORAOP,:TIPLOG) "));
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime acum = QDateTime::currentDateTime();
    q.set(QStringLiteral("NUME"), nume).set(QStringLiteral("DATAOP"), acum.date());
    q.set(QStringLiteral("ORAOP"), acum.time()).set(QStringLiteral("TIPLOG"), tipLog);
    q.execute();
}

int ProfilParticularizare(const QString& valoare)
{
    static const QStringList profile = {QStringLiteral("PROD"), QStringLiteral("SUDURA"), QStringLiteral("MANAGER"),
                                        QStringLiteral("ETICHETE"), QStringLiteral("SIMPLU")};
    // The match is exact, including letter case. The list order defines the profile numbers:
    // "SUDURA" has index 1 and gives 2, so new names belong at the end.
    const int i = static_cast<int>(profile.indexOf(valoare));
    return i < 0 ? 0 : i + 1;
}

QList<IntrareMeniu> InterogareMeniuKorvane(platform::db::Database& useri, platform::db::Transaction& tr, const QString& text)
{
    // Lowered here to match lower() in the query. An empty text becomes "%%", which matches every
    // row where either column is not null; a typed % or _ acts as a wildcard.
    const QString cautat = QStringLiteral("%") + text.trimmed().toLower() + QStringLiteral("%");
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from MENIUKORVANE where lower(DESCRIERE) like :DESCRIERE or  "
                            "lower(CUVINTECHEIE) like :CUVINTECHEIE order by ID "));
    q.set(QStringLiteral("DESCRIERE"), cautat).set(QStringLiteral("CUVINTECHEIE"), cautat);
    QList<IntrareMeniu> out;
    for (q.open(); !q.eof(); q.next())
        out.append({q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("DESCRIERE")).asString(),
                    q.field(QStringLiteral("CATEGORIE")).asString()});
    return out;
}

} // namespace shell

#include "shell/core/data_module.h"

namespace shell {

QStringList ReconecteazaBazele(Tg& tg, const WorkingContext& ctx)
{
    QStringList erori;
    // Handles one database and catches its error inside, so a failure does not keep the next ones
    // from being tried. The new path is set before the reopening that has to use it.
    auto reconecteaza = [&](platform::db::Database& db, const QString& cale, const QString& mesaj, bool doarCuCale) {
        if (doarCuCale && cale.isEmpty())
            return;
        try {
            if (!cale.isEmpty())
                db.setPath(cale);
            db.forceClose();
            db.open();
        } catch (const platform::db::DbError&) {
            erori << mesaj;
        }
    };
    // With an empty path, documents and users are reopened on the path they already have, while
    // the company database is left alone, since its flag is true.
    reconecteaza(tg.dbDoc, ctx.CaleBazaDocumente, QStringLiteral("Conexiune esuata la serverul de documente"), false);
    reconecteaza(tg.useri, ctx.CaleBazaUseri, QStringLiteral("Conexiune esuata la serverul de operatori"), false);
    reconecteaza(tg.dgest, ctx.CaleBazaFirma, QStringLiteral("Conexiune esuata la serverul firmei"), true);
    return erori;
}

} // namespace shell

namespace shell {

// The rules are independent and add up in this order: a user born on 8 March gets two greetings
// that day, the birthday first. A birth date of 29 February matches only in leap years.
QList<Felicitare> FelicitariPentru(const QDate& azi, const QDate& dataNasterii, const QString& numeSalariat)
{
    QList<Felicitare> out;
    if (dataNasterii.isValid() && dataNasterii.day() == azi.day() && dataNasterii.month() == azi.month())
        out.append({QStringLiteral("E ziua ta"),
                    QStringLiteral("Korvane va ureaza  \rLa multi ani ") + numeSalariat + QStringLiteral(" !!!"), 4});
    if (azi.day() == 8 && azi.month() == 3)
        out.append({QStringLiteral("8 Martie"), QStringLiteral("La multi ani doamnelor si domnisoarelor !!! "), 2});
    if (azi.month() == 12 && azi.day() >= 15)
        out.append({QStringLiteral("Korvane va ureaza "),
                    QStringLiteral("Sarbatori fericite !\rLa multi ani !\rUn an bun si prosper alaturi de Korvane !"),
                    3});
    return out;
}

QList<Felicitare> FelicitariZilei(platform::db::Database& dgest, platform::db::Transaction& tr, int idSalariat)
{
    QDate azi;
    QDate nastere;
    QString nume;
    // On an error or an unknown employee nastere stays invalid, which FelicitariPentru takes as no
    // birthday, and the other greetings still work.
    try {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select DATANAS,numesiprenume,current_date from salariati_istoric where id=:id"));
        q.set(QStringLiteral("id"), idSalariat);
        q.open();
        if (!q.eof()) {
            nastere = q.field(QStringLiteral("DATANAS")).asDate();
            nume = q.field(QStringLiteral("NUMESIPRENUME")).asString();
        }
    } catch (const platform::db::DbError& e) {
        // an unreadable birth date only means no birthday greeting
        platform::db::logSkippedError("birth date", e);
    }
    // The date is asked for separately so that it does not depend on the employee row. This query
    // is outside the try, so its errors reach the caller.
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select  current_date from idluna "));
    q.open();
    // Without a row in IDLUNA there is no date to compare with, so not even the birthday is
    // greeted.
    if (q.eof())
        return {};
    azi = q.field(0).asDate();
    return FelicitariPentru(azi, nastere, nume);
}

} // namespace shell
