/*
 * Checks the transaction's state before each commit and rollback, so callers need not know whether
 * tr is active. Family 1 starts a transaction when it finds none; the family 2 commit and rollback
 * do nothing then. Retaining calls end the work but leave tr active.
 */
#include "shell/core/transactions.h"

namespace shell {

void RestartTranzactie(platform::db::Transaction& tr)
{
    if (tr.inTransaction())
        tr.commit();
    tr.start();
}

void ConfirmaTranzactie(platform::db::Transaction& tr)
{
    if (!tr.inTransaction())
        tr.start();
    tr.commitRetaining();
}

void AnuleazaTranzactie(platform::db::Transaction& tr)
{
    if (tr.inTransaction()) {
        tr.rollbackRetaining();
    } else {
        // tr ends inactive here, while the branch above leaves it active.
        tr.start();
        tr.rollback();
    }
}

void IncepeTranzactie(platform::db::Transaction& tr, bool anuleazaActiva)
{
    if (tr.inTransaction()) {
        if (!anuleazaActiva)
            return;
        tr.rollback();
    }
    tr.start();
}

void CommitTranzactie(platform::db::Transaction& tr, bool retaining)
{
    if (!tr.inTransaction())
        return;
    if (retaining)
        tr.commitRetaining();
    else
        tr.commit();
}

void RollbackTranzactie(platform::db::Transaction& tr, bool retaining)
{
    if (!tr.inTransaction())
        return;
    if (retaining)
        tr.rollbackRetaining();
    else
        tr.rollback();
}

} // namespace shell
