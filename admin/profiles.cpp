/*
 * Reads and writes access profiles, the operations they may grant, and the links between the two
 * in LEG_OPERATII_PROFILE. The list functions turn typed filters into prefix searches, and both
 * operation lists share one row reader. ValidareProfil only reports the first problem and
 * SalveazaProfil does not repeat its checks, so a caller has to validate before saving. Everything
 * runs on the caller's transaction and nothing here commits, which lets a profile and its links
 * succeed or fail together.
 */
#include "admin/profiles.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace admin {

const QStringList kGrupePrincipale = {
    QStringLiteral("Nomenclatoare"), QStringLiteral("Gestiune"),     QStringLiteral("Documente interne"),
    QStringLiteral("Aprovizionare"), QStringLiteral("Comercial"),    QStringLiteral("Productie"),
    QStringLiteral("Proiecte"),      QStringLiteral("Salarii"),      QStringLiteral("Trezorerie"),
    QStringLiteral("Mijloace fixe"), QStringLiteral("Contabilitate"), QStringLiteral("Rapoate stocuri"),
    QStringLiteral("Administrare"),  QStringLiteral("Meniu rapid")};
const QStringList kTipuriOperatie = {QStringLiteral("Adaugare"),         QStringLiteral("Modificare"),
                                     QStringLiteral("Stergere"),         QStringLiteral("Tiparire"),
                                     QStringLiteral("Coloane vizibile"), QStringLiteral("Alte operatii"),
                                     QStringLiteral("Acces")};

const QString kMesajFaraDenumireProfil = QStringLiteral("Nu ati introdus denumirea profilului!");
const QString kMesajProfilExistent = QStringLiteral("Profilul exista deja in baza de date!");
const QString kMesajFaraOperatii = QStringLiteral("Nu sunt operatii in baza de date!");

namespace {

// Makes a LIKE pattern for the lowercased columns: " Con " becomes "con%". An empty filter becomes
// "%", which matches any text but not a null. A % or _ typed in the filter keeps its wildcard
// meaning.
QString prefix(const QString& filtru)
{
    return filtru.trimmed().toLower() + QLatin1Char('%');
}

QList<Operatie> citesteOperatii(platform::db::Query& q)
{
    QList<Operatie> out;
    for (q.open(); !q.eof(); q.next())
        out << OperatieDinRand(q);
    return out;
}

} // namespace

// Reads by column name, so a select may list its columns in any order but must supply all six.
Operatie OperatieDinRand(const platform::db::Query& q)
{
    Operatie o;
    o.id = q.field(QStringLiteral("ID")).asInt();
    o.grupaPrincipala = q.field(QStringLiteral("GRUPAPRINCIPALA")).asString();
    o.grupa = q.field(QStringLiteral("GRUPA")).asString();
    o.denumire = q.field(QStringLiteral("DENUMIRE")).asString();
    o.tipOperatie = q.field(QStringLiteral("TIPOPERATIE")).asString();
    o.observatii = q.field(QStringLiteral("OBSERVATII")).asString();
    return o;
}

QList<Profil> RefreshProfile(platform::db::Database& db, platform::db::Transaction& tr, const QString& filtru)
{
    platform::db::Query q(tr);
    // The rows below are read by position, so this column order has to match the order of Profil's
    // members.
    q.setSql(QStringLiteral("select ID, DENUMIRE, DESCRIERE from PROFILE where lower(DENUMIRE) like :f order by ID"));
    q.set(QStringLiteral("f"), prefix(filtru));
    QList<Profil> out;
    for (q.open(); !q.eof(); q.next())
        out << Profil{q.field(0).asInt(), q.field(1).asString(), q.field(2).asString()};
    return out;
}

QList<Operatie> InterogAcess(platform::db::Database& db, platform::db::Transaction& tr, int idProfil)
{
    platform::db::Query q(tr);
    // Sorted by the link row's ID, not the operation's. The inner join leaves out a link whose
    // operation no longer exists.
    q.setSql(QStringLiteral(
        "select o.ID, o.GRUPAPRINCIPALA, o.GRUPA, o.DENUMIRE, o.TIPOPERATIE, o.OBSERVATII from LEG_OPERATII_PROFILE l "
        "join OPERATII o on o.ID = l.IDOPERATIE where l.IDPROFILE = :p order by l.ID"));
    q.set(QStringLiteral("p"), idProfil);
    return citesteOperatii(q);
}

// An empty result means the card may be saved. Otherwise it carries the message and the field at
// fault, for the first check that fails: name, then duplicate name, then an empty operation list.
std::optional<EroareProfil> ValidareProfil(platform::db::Database& db, platform::db::Transaction& tr, ModProfil mod,
                                           const DateProfilCard& d)
{
    if (d.denumire.trimmed().isEmpty())
        return EroareProfil{kMesajFaraDenumireProfil, CampProfil::Denumire};
    if (mod == ModProfil::Nou) {
        platform::db::Query q(tr);
        // Both sides are trimmed and lowercased, so " Casier" clashes with a stored "casier".
        q.setSql(QStringLiteral("select count(*) from PROFILE where lower(trim(DENUMIRE)) = :d"));
        q.set(QStringLiteral("d"), d.denumire.trimmed().toLower());
        q.open();
        if (q.field(0).asInt() > 0)
            return EroareProfil{kMesajProfilExistent, CampProfil::Denumire};
    }
    if (d.operatii.isEmpty())
        return EroareProfil{kMesajFaraOperatii, CampProfil::Operatii};
    return std::nullopt;
}

int SalveazaProfil(platform::db::Database& db, platform::db::Transaction& tr, ModProfil mod, const DateProfilCard& d)
{
    platform::db::Query q(tr);
    int id = d.id;
    if (mod == ModProfil::Nou) {
        // The id is drawn before the insert because the link rows further down need it too.
        id = shell::ValoareGenerator(QStringLiteral("G_PROFILE"), db, tr, 1);
        q.setSql(QStringLiteral("insert into PROFILE (ID, DENUMIRE, DESCRIERE) values (:id, :d, :s)"));
        q.set(QStringLiteral("d"), d.denumire.trimmed());
    } else {
        q.setSql(QStringLiteral("update PROFILE set DENUMIRE = :d, DESCRIERE = :s where ID = :id"));
        q.set(QStringLiteral("d"), d.denumire);
    }
    // Both statements use the same parameter names, so the shared values are bound once after the
    // branch.
    q.set(QStringLiteral("id"), id);
    q.set(QStringLiteral("s"), d.descriere.trimmed());
    q.execute();
    // The links are replaced as a whole instead of compared. If profile 5 had operations 1, 2 and
    // 3 and is saved with 2 and 4, all three rows go and then 2 and 4 are inserted. An operation
    // missing from the list thus loses its link.
    q.setSql(QStringLiteral("delete from LEG_OPERATII_PROFILE where IDPROFILE = :p"));
    q.set(QStringLiteral("p"), id);
    q.execute();
    q.setSql(QStringLiteral("insert into LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE, ACCESS) values (:o, :p, 1)"));
    for (int o : d.operatii) {
        q.set(QStringLiteral("o"), o);
        q.set(QStringLiteral("p"), id);
        q.execute();
    }
    return id;
}

void StergeProfil(platform::db::Database& db, platform::db::Transaction& tr, int idProfil)
{
    platform::db::Query q(tr);
    // the grants go too: they reference the profile and could grant nothing without it
    for (const char* sql : {"delete from LEG_PROFIL_ROLURI where IDPROFIL = :id",
                            "delete from LEG_OPERATII_PROFILE where IDPROFILE = :id",
                            "delete from PROFILE where ID = :id"}) {
        // The PROFILE row goes last, after the rows that point to it. The two link tables spell
        // the profile column differently, but each statement names its parameter :id.
        q.setSql(QString::fromLatin1(sql));
        q.set(QStringLiteral("id"), idProfil);
        q.execute();
    }
}

QList<Operatie> InterogOperatii(platform::db::Database& db, platform::db::Transaction& tr, const QString& filtruGrupaPrincipala,
                                const QString& filtruGrupa, const QString& filtruDenumire)
{
    platform::db::Query q(tr);
    // Row 0 is kept out of the list; SalveazaOperatie takes id 0 to mean a new operation, so an
    // operation loaded with that id would be inserted again instead of updated.
    q.setSql(QStringLiteral(
        "select ID, GRUPAPRINCIPALA, GRUPA, DENUMIRE, TIPOPERATIE, OBSERVATII from OPERATII where ID <> 0 "
        "and lower(GRUPAPRINCIPALA) like :gp and lower(GRUPA) like :g and lower(DENUMIRE) like :d order by ID"));
    q.set(QStringLiteral("gp"), prefix(filtruGrupaPrincipala));
    q.set(QStringLiteral("g"), prefix(filtruGrupa));
    q.set(QStringLiteral("d"), prefix(filtruDenumire));
    return citesteOperatii(q);
}

int SalveazaOperatie(platform::db::Database& db, platform::db::Transaction& tr, const Operatie& o)
{
    platform::db::Query q(tr);
    int id = o.id;
    // Id 0 marks an operation not yet stored and gets a fresh id; any other value updates that
    // row. The id used is returned in both cases, even when the update finds no row.
    if (id == 0) {
        id = shell::ValoareGenerator(QStringLiteral("G_OPERATII"), db, tr, 1);
        q.setSql(QStringLiteral("insert into OPERATII (ID, GRUPAPRINCIPALA, GRUPA, DENUMIRE, OBSERVATII, TIPOPERATIE) "
                                "values (:id, :gp, :g, :d, :o, :t)"));
    } else {
        q.setSql(QStringLiteral("update OPERATII set GRUPAPRINCIPALA = :gp, GRUPA = :g, DENUMIRE = :d, "
                                "OBSERVATII = :o, TIPOPERATIE = :t where ID = :id"));
    }
    q.set(QStringLiteral("id"), id);
    q.set(QStringLiteral("gp"), o.grupaPrincipala.trimmed());
    q.set(QStringLiteral("g"), o.grupa.trimmed());
    q.set(QStringLiteral("d"), o.denumire.trimmed());
    q.set(QStringLiteral("o"), o.observatii.trimmed());
    q.set(QStringLiteral("t"), o.tipOperatie.trimmed());
    q.execute();
    return id;
}

void StergeOperatie(platform::db::Database& db, platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from OPERATII where ID = :id"));
    q.set(QStringLiteral("id"), id);
    q.execute();
}

} // namespace admin
