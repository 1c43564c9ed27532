/*
 * Lists, saves and deletes partner groupings. A save trims the name, looks for a duplicate on the
 * read transaction and only then inserts or updates on the write transaction, so a refusal never
 * touches the write side.
 */
#include "catalog/partner_groups.h"

#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace catalog {

namespace {
const QString kTitluNoua = QStringLiteral("Grupa noua");
const QString kTitlu = QStringLiteral("Grupe");
} // namespace

void prepareGroupings(platform::db::Query& q, const QString& filter)
{
    q.setSql(QStringLiteral("select IDGRUPAP, DENUMIRE from GRUPAREPART where lower(DENUMIRE) like :p order by DENUMIRE"));
    // The wildcard goes only at the end: " Cli" becomes "cli%". An empty filter becomes "%" and
    // lists all named groupings.
    q.set("p", filter.trimmed().toLower() + u'%');
}

GroupingSaveResult SalveazaGrupa(const GroupingEdit& e, platform::db::Transaction& rTrans,
                                 platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString nume = e.nume.trimmed();
    if (nume.isEmpty()) {
        mesaje.eroare(kTitluNoua, QStringLiteral("Introduceti grupa noua"));
        return GroupingSaveResult::Refused;
    }
    // A modify with an unchanged name skips the lookup, which would otherwise find the grouping's
    // own row and refuse the save.
    if (e.modEditare == 1 || nume != e.numeIncarcat) {
        bool exista = false;
        // A failed read also ends as Refused, so a name that could not be checked is not written.
        if (!shell::readScoped(rTrans, mesaje, kTitlu, [&] {
                platform::db::Query q(rTrans);
                q.setSql(QStringLiteral("select first 1 IDGRUPAP from GRUPAREPART where lower(DENUMIRE) = :n"));
                q.set("n", nume.toLower());
                q.open();
                exista = !q.eof();
            }))
            return GroupingSaveResult::Refused;
        if (exista) {
            mesaje.eroare(kTitluNoua, QStringLiteral("Grupa cu denumirea %1 exista in baza de date").arg(nume));
            return GroupingSaveResult::Refused;
        }
    }
    const bool scris = shell::ScrieInBaza(wTrans, mesaje, kTitlu, [&] {
        platform::db::Query q(wTrans);
        // Any mode other than 1 takes the update branch; the id is bound only there because the
        // insert has no such parameter.
        if (e.modEditare == 1) {
            q.setSql(QStringLiteral("insert into GRUPAREPART (DENUMIRE) values (:n)"));
        } else {
            q.setSql(QStringLiteral("update GRUPAREPART set DENUMIRE = :n where IDGRUPAP = :id"));
            q.set("id", e.idGrupa);
        }
        q.set("n", nume);
        q.execute();
    });
    return scris ? GroupingSaveResult::Written : GroupingSaveResult::Failed;
}

bool StergeGrupa(int idGrupa, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    // Asked before the write begins, so a declined question leaves wTrans unused.
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea din baza de date ? "), 1))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, kTitlu, [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from GRUPAREPART where IDGRUPAP = :id"));
        q.set("id", idGrupa);
        q.execute();
    });
}

} // namespace catalog
