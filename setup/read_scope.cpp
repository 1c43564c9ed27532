/*
 * Runs the given read and commits, turning any standard exception, one from the commit included,
 * into a message and false.
 */
#include "setup/read_scope.h"

#include "shell/core/error_texts.h"

namespace setup {

bool readInScope(platform::db::Transaction& rTr, shell::Mesaje& mesaje, const QString& title,
                 const std::function<void()>& read)
{
    try {
        read();
        if (rTr.inTransaction())
            rTr.commit();
        return true;
    } catch (const std::exception& e) {
        // The text is taken before the rollback, so a second failure there cannot replace the
        // first error.
        const QString text = shell::MesajEroareBD(e);
        try {
            if (rTr.inTransaction())
                rTr.rollback();
        } catch (const std::exception&) {
            // a lost connection: the message still goes out
        }
        mesaje.eroare(title, text);
        return false;
    }
}

} // namespace setup
