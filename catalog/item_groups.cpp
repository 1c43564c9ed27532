/*
 * Maintains the two kinds of item groups and the permission rows that grant them to users.
 * FelGrupa picks a set of table names through tabele, and the same code then serves both kinds.
 * Permission rows hold a copy of the group's name beside its id, so saving a group also rewrites
 * them. Writes go through shell::ScrieInBaza.
 */
#include "catalog/item_groups.h"

#include "catalog/dictionary_rows.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace catalog {

namespace {

// `cheie` is the key column of the group table, which differs by kind; both permission tables call
// their group column IDGRUPA.
struct Tabele {
    QString grupa, cheie, permisiuni, titlu;
};

Tabele tabele(FelGrupa fel)
{
    return fel == FelGrupa::Principala
               ? Tabele{QStringLiteral("GRUPA"), QStringLiteral("IDGRUPA"), QStringLiteral("PERMISIUNIGRUPE"), QStringLiteral("Grupe")}
               : Tabele{QStringLiteral("GRUPEMATPRIME"), QStringLiteral("ID"), QStringLiteral("PERMISIUNIGRUPEMATPRIME"),
                        QStringLiteral("Dosar grupe materii prime/semifabricate")};
}

} // namespace

bool SalveazaGrupa(FelGrupa fel, const GrupaEditata& g, platform::db::Database& db, platform::db::Transaction& rTrans,
                   platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const Tabele t = tabele(fel);
    const QString nume = g.denumire.trimmed();
    if (fel == FelGrupa::Secundara && nume.isEmpty()) {
        mesaje.eroare(t.titlu, QStringLiteral("Introduceti denumirea grupei!"));
        return false;
    }
    // Looked up for a new group or a changed name; an unchanged one would find its own row and be
    // refused.
    if (!g.id || nume != g.denumireIncarcata) {
        bool exista = false;
        if (!shell::readScoped(rTrans, mesaje, t.titlu, [&] { exista = ValoareExista(rTrans, t.grupa, QStringLiteral("DENUMIRE"), nume); }))
            return false;
        if (exista) {
            mesaje.eroare(QStringLiteral("Grupa noua"), QStringLiteral("Grupa cu denumirea %1 exista in baza de date").arg(nume));
            return false;
        }
    }
    return shell::ScrieInBaza(wTrans, mesaje, t.titlu, [&] {
        ColoaneRand c{{"DENUMIRE", nume}};
        // The sales mark exists for main groups alone and is stored as 'T' or null.
        if (fel == FelGrupa::Principala)
            c.push_back({"VINZARE", g.vanzare ? QVariant(QStringLiteral("T")) : QVariant()});
        // A new main group is passed on without a key value.
        if (!g.id && fel == FelGrupa::Secundara)
            c.push_back({"ID", shell::ValoareGenerator(QStringLiteral("G_GRUPEMATPRIME"), db, wTrans, 1)});
        ScrieRand(wTrans, t.grupa, t.cheie, g.id ? std::optional<qint64>(*g.id) : std::nullopt, c);
        // Runs for every saved existing group, renamed or not, in the same write as the group's
        // row. A new group has no permission rows yet.
        if (g.id) {
            platform::db::Query q(wTrans);
            q.setSql(QStringLiteral("update %1 set NUMEGRUPA = :n where IDGRUPA = :id").arg(t.permisiuni));
            q.set("n", nume);
            q.set("id", *g.id);
            q.execute();
        }
    });
}

bool StergeGrupa(FelGrupa fel, int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const Tabele t = tabele(fel);
    return shell::ScrieInBaza(wTrans, mesaje, t.titlu, [&] {
        StergeRand(wTrans, t.grupa, t.cheie, id);
        // Deleted by group id, so the grants of all users go with the group.
        StergeRand(wTrans, t.permisiuni, QStringLiteral("IDGRUPA"), id);
    });
}

bool AcordaGrupe(FelGrupa fel, const QList<GrupaAcordata>& grupe, int idUser, const QString& numeOperator,
                 platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const Tabele t = tabele(fel);
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Dosar grupe"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("insert into %1 (NUMEGRUPA, IDGRUPA, IDUSER, NUMEOPERATOR) values (:n, :g, :u, :o)").arg(t.permisiuni));
        for (const GrupaAcordata& g : grupe) {
            q.set("n", g.denumire);
            q.set("g", g.idGrupa);
            q.set("u", idUser);
            q.set("o", numeOperator.trimmed());
            try {
                // Caught inside the loop, so the error does not reach ScrieInBaza, which would
                // otherwise see the whole write fail. The result therefore does not tell whether a
                // grant was left out.
                q.execute();
            } catch (const platform::db::DbError&) {
                // a grant the database refuses is left out; the others go on
            }
        }
    });
}

// Takes the ids of the permission rows themselves, not group ids, so one user's grant can go while
// the others keep theirs.
bool RevocaGrupe(FelGrupa fel, const QList<int>& idPermisiuni, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const Tabele t = tabele(fel);
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Dosar grupari contracte"), [&] {
        for (int id : idPermisiuni)
            StergeRand(wTrans, t.permisiuni, QStringLiteral("ID"), id);
    });
}

} // namespace catalog
