/*
 * Reads and edits the roles in ROLURI and their links to users and profiles. A card is meant to
 * pass ValidareRol before SalveazaRol, which writes the role and then hands its profile list to
 * SalveazaProfileRol; RolFolosit is the question to ask before StergeRol. None of these functions
 * commits: they all work in the caller's transaction, so the several statements of a save or a
 * delete stand or fall together with it.
 */
#include "admin/roles.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace admin {

const QString kMesajFaraParinte = QStringLiteral("Selectati rolul parinte!");
const QString kMesajRolExistent = QStringLiteral("Rolul exista deja in baza de date!");
const QString kMesajFaraDenumireRol = QStringLiteral("Nu ati introdus denumirea rolului!");
const QString kMesajRolFolosit = QStringLiteral("Nu pot sterge inregistrarea deoarece este folosita!");

namespace {

// Opens the query itself, so the SQL and its parameters must be set beforehand. Columns are read
// by name, and the select must supply all five.
QList<Rol> citeste(platform::db::Query& q)
{
    QList<Rol> out;
    for (q.open(); !q.eof(); q.next()) {
        Rol r;
        r.id = q.field(QStringLiteral("ID")).asInt();
        r.idParent = q.field(QStringLiteral("IDPARENT")).asInt();
        r.denumire = q.field(QStringLiteral("DENUMIRE")).asString();
        r.descriere = q.field(QStringLiteral("DESCRIERE")).asString();
        r.rank = q.field(QStringLiteral("RANK")).asInt();
        out << r;
    }
    return out;
}

} // namespace

QList<Rol> CitesteRoluri(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, IDPARENT, DENUMIRE, DESCRIERE, RANK from ROLURI order by ID"));
    return citeste(q);
}

// The inner join drops links whose user row does not exist.
QStringList InterogareUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, int idRol)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select u.NUMEPREN from LEG_USER_ROLURI l join UTILIZATORI u on u.ID = l.IDUSER "
                            "where l.IDROLURI = :r order by u.NUMEPREN"));
    q.set(QStringLiteral("r"), idRol);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

QList<ProfilAtasat> InterogareProfile(platform::db::Database& db, platform::db::Transaction& tr, int idRol)
{
    platform::db::Query q(tr);
    // Sorting by the link's ID, not the profile's, keeps the order of the links; a profile linked
    // twice is listed twice.
    q.setSql(QStringLiteral("select p.ID, p.DENUMIRE, p.DESCRIERE from LEG_PROFIL_ROLURI l "
                            "join PROFILE p on p.ID = l.IDPROFIL where l.IDROLURI = :r order by l.ID"));
    q.set(QStringLiteral("r"), idRol);
    QList<ProfilAtasat> out;
    for (q.open(); !q.eof(); q.next())
        out << ProfilAtasat{q.field(0).asInt(), q.field(1).asString(), q.field(2).asString()};
    return out;
}

QList<Rol> InterogareRoluriParinte(platform::db::Database& db, platform::db::Transaction& tr, bool rolNou, int idRol)
{
    platform::db::Query q(tr);
    if (rolNou) {
        q.setSql(QStringLiteral("select ID, IDPARENT, DENUMIRE, DESCRIERE, RANK from ROLURI order by DENUMIRE"));
    } else {
        // A null RANK counts as 0 on both sides. A role of rank 2 is offered the other roles of
        // rank 0, 1 and 2, but not one of rank 3. If :id matches no role, the subquery gives null,
        // the comparison is not true, and the list is empty.
        q.setSql(QStringLiteral(
            "select ID, IDPARENT, DENUMIRE, DESCRIERE, RANK from ROLURI where ID <> :id and "
            "coalesce(RANK, 0) <= (select coalesce(RANK, 0) from ROLURI where ID = :id) order by DENUMIRE"));
        q.set(QStringLiteral("id"), idRol);
    }
    return citeste(q);
}

// Returns the first failure only: the parent, then for a new role the duplicate name, then the
// missing name. The count does not leave out the role's own row, so running it for a modified role
// would report an unchanged name as a duplicate.
std::optional<EroareRol> ValidareRol(platform::db::Database& db, platform::db::Transaction& tr, ModRol mod, const DateRolCard& d)
{
    if (mod == ModRol::Nou) {
        if (!d.idParinte)
            return EroareRol{kMesajFaraParinte, CampRol::Parinte};
        platform::db::Query q(tr);
        // Both sides are trimmed and lowercased, so " Manager " collides with a stored "MANAGER".
        q.setSql(QStringLiteral("select count(*) from ROLURI where lower(trim(DENUMIRE)) = :d"));
        q.set(QStringLiteral("d"), d.denumire.trimmed().toLower());
        q.open();
        // A count(*) select yields exactly one row even when nothing matches, so the field can be
        // read without testing eof().
        if (q.field(0).asInt() > 0)
            return EroareRol{kMesajRolExistent, CampRol::Denumire};
    } else if (!d.idParinte) {
        return EroareRol{kMesajFaraParinte, CampRol::Parinte};
    }
    if (d.denumire.trimmed().isEmpty())
        return EroareRol{kMesajFaraDenumireRol, CampRol::Denumire};
    return std::nullopt;
}

int SalveazaRol(platform::db::Database& db, platform::db::Transaction& tr, ModRol mod, const DateRolCard& d)
{
    const int id = mod == ModRol::Nou ? shell::ValoareGenerator(QStringLiteral("G_ROLURI"), db, tr, 1) : d.id;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("execute procedure AMROLURI(:id, :p, :d, :s)"));
    q.set(QStringLiteral("id"), id);
    // With no parent chosen the procedure receives -1, the same value a Rol starts with in
    // idParent.
    q.set(QStringLiteral("p"), d.idParinte.value_or(-1));
    q.set(QStringLiteral("d"), d.denumire.trimmed());
    q.set(QStringLiteral("s"), d.descriere.trimmed());
    q.execute();
    // The links carry the role's id, so they are written after the role itself, and in the same
    // transaction.
    SalveazaProfileRol(db, tr, id, d.profile);
    return id;
}

// Looks only for direct children; users or profiles linked to the role do not count as use, since
// StergeRol removes those links.
bool RolFolosit(platform::db::Database& db, platform::db::Transaction& tr, int idRol)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from ROLURI where IDPARENT = :id"));
    q.set(QStringLiteral("id"), idRol);
    q.open();
    return q.field(0).asInt() > 0;
}

void StergeRol(platform::db::Database& db, platform::db::Transaction& tr, int idRol)
{
    platform::db::Query q(tr);
    // The link rows go before the role row, so no link refers to a role already deleted. Child
    // roles are not touched here, which is why RolFolosit has to be asked first.
    for (const char* sql : {"delete from LEG_USER_ROLURI where IDROLURI = :id",
                            "delete from LEG_PROFIL_ROLURI where IDROLURI = :id", "delete from ROLURI where ID = :id"}) {
        q.setSql(QString::fromLatin1(sql));
        q.set(QStringLiteral("id"), idRol);
        q.execute();
    }
}

// Replaces the whole set instead of comparing old and new links: everything is deleted, then one
// row is inserted per list element, in list order. An empty list leaves the role without profiles,
// and a repeated profile is inserted once per occurrence.
void SalveazaProfileRol(platform::db::Database& db, platform::db::Transaction& tr, int idRol, const QList<int>& profile)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from LEG_PROFIL_ROLURI where IDROLURI = :r"));
    q.set(QStringLiteral("r"), idRol);
    q.execute();
    q.setSql(QStringLiteral("insert into LEG_PROFIL_ROLURI (IDROLURI, IDPROFIL) values (:r, :p)"));
    for (int p : profile) {
        q.set(QStringLiteral("r"), idRol);
        q.set(QStringLiteral("p"), p);
        q.execute();
    }
}

} // namespace admin
