/*
 * Asks, deletes the partner's PARTENERI row and then writes a journal entry. Nothing here looks
 * for uses beforehand: the delete is simply tried, and a failure is reported with one fixed
 * message.
 */
#include "catalog/partner_delete.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/write_pattern.h"

namespace catalog {

bool StergePartener(const PartnerToDelete& p, const shell::WorkingContext& ctx, platform::db::Database& db,
                    platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString nume = p.denumire.trimmed();
    if (!mesaje.confirma(QStringLiteral("Parteneri"), QStringLiteral("Sigur sterg partenerul  %1 din baza de date ").arg(nume), 1))
        return false;
    // every refusal alike: a key that holds the partner, or any other error
    const bool sters = shell::ScrieInBazaTacut(wTrans, [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from PARTENERI where IDPARTENER = :id"));
        q.set("id", p.id);
        q.execute();
    });
    if (!sters) {
        mesaje.eroare(QStringLiteral("Korvane"), QStringLiteral("Partenerul nu poate fi sters. Este utilizat in baza de date !!! "));
        return false;
    }
    // Comes after the delete has succeeded, so a declined or failed one leaves no entry; the name
    // and fiscal code come from p, since the row is gone by now.
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Parteneri"), nume,
                          p.codFiscal.trimmed(), QStringLiteral("Stergere"), db, wTrans);
    return true;
}

} // namespace catalog
