/*
 * Runs a caller's database work inside a transaction and turns a DbError into a rollback and a
 * result of false. lucru must throw DbError to have its work undone; returning normally commits
 * it. ScrieInBaza and ScrieInBazaTacut commit whatever was pending in wTrans before lucru runs,
 * while ScrieInBazaServer rolls it back.
 */
#include "shell/core/write_pattern.h"
#include "platform/db/db_error.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

#include <QDebug>

namespace shell {

namespace {

// The rollback may itself fail (a lost connection): logged, and the message
// of the first error still goes out.
template <typename Rollback>
void safely(Rollback&& rollback)
{
    // A std::exception stops here, so the caller still gets to show its message and return false.
    try {
        rollback();
    } catch (const std::exception& e) {
        qWarning().noquote() << "rollback after a failed write failed too:" << e.what();
    }
}

} // namespace

void undoFailedWrite(platform::db::Transaction& wTrans)
{
    safely([&] { AnuleazaTranzactie(wTrans); });
}

bool ScrieInBaza(platform::db::Transaction& wTrans, Mesaje& mesaje, const QString& titlu,
                 const std::function<void()>& lucru)
{
    try {
        RestartTranzactie(wTrans);
        lucru();
        ConfirmaTranzactie(wTrans);
        return true;
    } catch (const platform::db::DbError& e) {
        const QString msg = MesajEroareBD(e);
        // Rolled back before the message goes out, so no rows stay locked while it is on screen.
        undoFailedWrite(wTrans);
        mesaje.eroare(titlu, msg);
        return false;
    }
}

bool ScrieInBazaTacut(platform::db::Transaction& wTrans, const std::function<void()>& lucru)
{
    try {
        RestartTranzactie(wTrans);
        lucru();
        ConfirmaTranzactie(wTrans);
        return true;
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("silent write", e);
        undoFailedWrite(wTrans);
        return false;
    }
}

bool ScrieInBazaServer(platform::db::Transaction& wTrans, Mesaje& mesaje, const QString& titlu,
                       const std::function<void()>& lucru)
{
    try {
        IncepeTranzactie(wTrans, true);
        lucru();
        // A plain commit: unlike after a family 1 write, wTrans is inactive on return.
        CommitTranzactie(wTrans, false);
        return true;
    } catch (const platform::db::DbError& e) {
        const QString msg = MesajEroareServer(e);
        safely([&] { RollbackTranzactie(wTrans, false); });
        mesaje.eroare(titlu, msg);
        return false;
    }
}

} // namespace shell
