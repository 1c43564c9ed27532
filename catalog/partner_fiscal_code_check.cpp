/*
 * Rewrites the CODBUN flag of the listed partners, reusing one update statement inside the write
 * that ScrieInBaza runs.
 */
#include "catalog/partner_fiscal_code_check.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "shell/text/small_routines.h"

namespace catalog {

bool TesteazaCodFiscal(const std::vector<ListedFiscalCode>& listed, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Parteneri"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update PARTENERI set CODBUN = :CODBUN where IDPARTENER = :id"));
        for (const ListedFiscalCode& p : listed) {
            // Null is written on failure, not skipped, so a "T" from an earlier run does not
            // outlive a changed code.
            if (shell::ValideazaCodFiscal(p.codFisc))
                q.set("CODBUN", "T");
            else
                q.setNull("CODBUN");
            q.set("id", p.idPartener);
            q.execute();
        }
    });
}

} // namespace catalog
