/*
 * Runs the caller's work in a freshly restarted transaction and turns a refusal or a database
 * error into a rollback and one message.
 */
#include "catalog/refusable_write.h"
#include "platform/db/db_error.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace catalog {

bool writeOrRefuse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QString& title,
                   const std::function<void()>& work, const QString& inUseText)
{
    QString text;
    try {
        shell::RestartTranzactie(wTr);
        work();
        shell::ConfirmaTranzactie(wTr);
        return true;
    } catch (const Refusal& r) {
        text = r.text;
    } catch (const platform::db::DbError& e) {
        text = e.hasCode(platform::db::codes::foreignKey) && !inUseText.isEmpty() ? inUseText : shell::MesajEroareBD(e);
    }
    // Rolled back before the message is shown, so the undo does not wait on the user.
    shell::undoFailedWrite(wTr);
    mesaje.eroare(title, text);
    return false;
}

} // namespace catalog
