#include "shell/core/transactions.h"

namespace shell {

void RestartTranzactie(kdb::Transaction& tr)
{
    if (tr.inTransaction())
        tr.commit();
    tr.start();
}

void ConfirmaTranzactie(kdb::Transaction& tr)
{
    if (!tr.inTransaction())
        tr.start();
    tr.commitRetaining();
}

void AnuleazaTranzactie(kdb::Transaction& tr)
{
    if (tr.inTransaction()) {
        tr.rollbackRetaining();
    } else {
        tr.start();
        tr.rollback();
    }
}

void IncepeTranzactie(kdb::Transaction& tr, bool anuleazaActiva)
{
    if (tr.inTransaction()) {
        if (!anuleazaActiva)
            return;
        tr.rollback();
    }
    tr.start();
}

void CommitTranzactie(kdb::Transaction& tr, bool retaining)
{
    if (!tr.inTransaction())
        return;
    if (retaining)
        tr.commitRetaining();
    else
        tr.commit();
}

void RollbackTranzactie(kdb::Transaction& tr, bool retaining)
{
    if (!tr.inTransaction())
        return;
    if (retaining)
        tr.rollbackRetaining();
    else
        tr.rollback();
}

} // namespace shell
