/*
 * Lists who may do what, and removes two kinds of link. A right is a chain: a user holds roles
 * through LEG_USER_ROLURI, a role holds profiles through LEG_PROFIL_ROLURI, and a profile holds
 * operations through LEG_OPERATII_PROFILE. The queries walk that chain from different ends, so one
 * user and operation can meet by several paths. The link ids carried by the wide list are the keys
 * the two deletes expect. Everything runs on the caller's transaction and nothing here commits, so
 * a delete lasts only if the caller commits it.
 */
#include "admin/access_views.h"
#include "platform/db/query.h"

namespace admin {

namespace {

// The column each filter choice compares; program text, never user input.
QString coloanaFiltru(CampFiltruAcces c)
{
    switch (c) {
    // The number becomes text so that the same prefix match serves it: filter "12" finds
    // operations 12, 120 and 1234.
    case CampFiltruAcces::CodOperatie: return QStringLiteral("cast(l.IDOPERATIE as varchar(20))");
    case CampFiltruAcces::DenumireOperatie: return QStringLiteral("o.DENUMIRE");
    case CampFiltruAcces::Profil: return QStringLiteral("p.DENUMIRE");
    case CampFiltruAcces::Rol: return QStringLiteral("r.DENUMIRE");
    case CampFiltruAcces::Utilizator: return QStringLiteral("u.NUMEPREN");
    }
    // Reached only by a value outside the enum; falling back to a real column keeps the SQL well
    // formed.
    return QStringLiteral("o.DENUMIRE");
}

} // namespace

// All joins are inner, so a profile with no role, or a role with no user, gives no line. A grant
// reached by three users gives three lines with the same idDrept.
QList<LinieAcces> InterogareProfileRoluri(platform::db::Database& db, platform::db::Transaction& tr, CampFiltruAcces camp,
                                          const QString& filtru, int primaPozitie, int pagina)
{
    platform::db::Query q(tr);
    QString sql = QStringLiteral(
        "select first :pagina skip :skip l.ID, l.IDOPERATIE, l.IDPROFILE, o.DENUMIRE as OPERATIE, "
        "p.DENUMIRE as PROFIL, pr.ID as IDPROFILROL, r.DENUMIRE as ROL, u.ID as IDUSER, u.NUMEPREN "
        "from LEG_OPERATII_PROFILE l "
        "join OPERATII o on o.ID = l.IDOPERATIE "
        "join PROFILE p on p.ID = l.IDPROFILE "
        "join LEG_PROFIL_ROLURI pr on pr.IDPROFIL = p.ID "
        "join ROLURI r on r.ID = pr.IDROLURI "
        "join LEG_USER_ROLURI ur on ur.IDROLURI = r.ID "
        "join UTILIZATORI u on u.ID = ur.IDUSER");
    // Lowercased here because the SQL lowercases the column; a filter of blanks alone becomes
    // empty and means no filter.
    const QString f = filtru.trimmed().toLower();
    // This test must stay the same as the one that sets :f below, so that the placeholder and its
    // value appear together.
    if (!f.isEmpty())
        sql += QStringLiteral(" where lower(") + coloanaFiltru(camp) + QStringLiteral(") like :f");
    q.setSql(sql);
    q.set(QStringLiteral("pagina"), pagina);
    // Firebird refuses a negative skip, so a negative start counts as 0.
    q.set(QStringLiteral("skip"), std::max(0, primaPozitie));
    // The wildcard goes only at the end: "Adm" becomes "adm%", which finds "Administrator" but not
    // "Sub administrator".
    if (!f.isEmpty())
        q.set(QStringLiteral("f"), f + QLatin1Char('%'));
    QList<LinieAcces> out;
    for (q.open(); !q.eof(); q.next()) {
        LinieAcces l;
        l.idDrept = q.field(QStringLiteral("ID")).asInt();
        l.idOperatie = q.field(QStringLiteral("IDOPERATIE")).asInt();
        l.idProfil = q.field(QStringLiteral("IDPROFILE")).asInt();
        l.operatie = q.field(QStringLiteral("OPERATIE")).asString();
        l.profil = q.field(QStringLiteral("PROFIL")).asString();
        l.idProfilRol = q.field(QStringLiteral("IDPROFILROL")).asInt();
        l.rol = q.field(QStringLiteral("ROL")).asString();
        l.idUtilizator = q.field(QStringLiteral("IDUSER")).asInt();
        l.utilizator = q.field(QStringLiteral("NUMEPREN")).asString();
        out << l;
    }
    return out;
}

// Takes the grant's own id (idDrept), not the operation's. The operation leaves the profile for
// all users who hold that profile, not just for the one on the chosen line.
void StergeDreptDinProfil(platform::db::Database& db, platform::db::Transaction& tr, int idDrept)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from LEG_OPERATII_PROFILE where ID = :id"));
    q.set(QStringLiteral("id"), idDrept);
    q.execute();
}

// Takes idProfilRol, the id of the link. Users of the role lose what the profile gave them, unless
// another role or profile still leads there.
void StergeProfilDinRol(platform::db::Database& db, platform::db::Transaction& tr, int idProfilRol)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from LEG_PROFIL_ROLURI where ID = :id"));
    q.set(QStringLiteral("id"), idProfilRol);
    q.execute();
}

QList<Operatie> ToateOperatiile(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // These operation columns also stand in InterogareDrepturi, because both pass their row to
    // OperatieDinRand; keep the two lists in step.
    q.setSql(QStringLiteral(
        "select ID, GRUPAPRINCIPALA, GRUPA, DENUMIRE, TIPOPERATIE, OBSERVATII from OPERATII order by ID"));
    QList<Operatie> out;
    for (q.open(); !q.eof(); q.next())
        out << OperatieDinRand(q);
    return out;
}

QStringList InterogareUserOperatie(platform::db::Database& db, platform::db::Transaction& tr, int idOperatie)
{
    platform::db::Query q(tr);
    // A user can reach the operation through several roles or profiles; distinct folds those paths
    // into one name.
    q.setSql(QStringLiteral(
        "select distinct u.NUMEPREN from LEG_OPERATII_PROFILE l "
        "join LEG_PROFIL_ROLURI pr on pr.IDPROFIL = l.IDPROFILE "
        "join LEG_USER_ROLURI ur on ur.IDROLURI = pr.IDROLURI "
        "join UTILIZATORI u on u.ID = ur.IDUSER where l.IDOPERATIE = :o"));
    q.set(QStringLiteral("o"), idOperatie);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

QList<Rol> InterogareRoluriProfile(platform::db::Database& db, platform::db::Transaction& tr, int idProfil)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select r.ID, r.IDPARENT, r.DENUMIRE, r.DESCRIERE, r.RANK from LEG_PROFIL_ROLURI l "
                            "join ROLURI r on r.ID = l.IDROLURI where l.IDPROFIL = :p order by l.ID"));
    q.set(QStringLiteral("p"), idProfil);
    QList<Rol> out;
    // Fields are read by position, so the order of the select list must follow the order of the
    // members of Rol.
    for (q.open(); !q.eof(); q.next())
        out << Rol{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(), q.field(3).asString(),
                   q.field(4).asInt()};
    return out;
}

QList<UtilizatorActiv> UtilizatoriActivi(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, NUMEPREN from UTILIZATORI where ACTIV = 1 order by NUMEPREN"));
    QList<UtilizatorActiv> out;
    for (q.open(); !q.eof(); q.next())
        out << UtilizatorActiv{q.field(0).asInt(), q.field(1).asString()};
    return out;
}

// An operation granted by two profiles comes twice with different idDrept; one profile held
// through two roles comes twice with the same idDrept.
QList<DreptUtilizator> InterogareDrepturi(platform::db::Database& db, platform::db::Transaction& tr, int idUtilizator)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select o.ID, o.GRUPAPRINCIPALA, o.GRUPA, o.DENUMIRE, o.TIPOPERATIE, o.OBSERVATII, l.ID as IDDREPT "
        "from LEG_USER_ROLURI ur "
        "join LEG_PROFIL_ROLURI pr on pr.IDROLURI = ur.IDROLURI "
        "join LEG_OPERATII_PROFILE l on l.IDPROFILE = pr.IDPROFIL "
        "join OPERATII o on o.ID = l.IDOPERATIE where ur.IDUSER = :u order by o.ID"));
    q.set(QStringLiteral("u"), idUtilizator);
    QList<DreptUtilizator> out;
    for (q.open(); !q.eof(); q.next())
        out << DreptUtilizator{OperatieDinRand(q), q.field(QStringLiteral("IDDREPT")).asInt()};
    return out;
}

} // namespace admin
