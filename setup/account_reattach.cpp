/*
 * Moves an account in the chart tree. The form's values are checked first, then the tree is asked
 * whether the new parent lies below the account, and only then is the same update run on every
 * chart inside one write. Each failed check shows its message and returns before anything is
 * written.
 */
#include "setup/account_reattach.h"
#include "setup/account_save.h"
#include "setup/every_chart.h"

#include "platform/db/query.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Planul de conturi ");

// Whether `idParinte` is the account or one of the accounts below it.
bool inSubtree(platform::db::Transaction& rTrans, const QString& simbol, int idParinte)
{
    // The procedure is asked for the subtree of the symbol, and one matching node is enough; an
    // empty result means the parent lies outside it.
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select first 1 NODE_ID from GET_SUBTREE_NCONTP(:s) where NODE_ID = :p"));
    q.set("s", simbol);
    q.set("p", idParinte);
    q.open();
    return !q.eof();
}

} // namespace

bool saveReattach(platform::db::Database& db, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                  shell::Mesaje& messages, const Reattach& r)
{
    if (r.idCont == 0) {
        messages.eroare(kTitlu, QStringLiteral("Introduceti simbolul contului !!!"));
        return false;
    }
    if (r.analitic && r.textParinte.trimmed().isEmpty()) {
        messages.eroare(kTitlu, QStringLiteral("Nu ati selectat nici un cont analitic !!!"));
        return false;
    }
    if (r.idCont == r.idContParinte) {
        messages.eroare(kTitlu, QStringLiteral("Contul parinte este acelasi cu contul ales !!!"));
        return false;
    }
    if (r.functiune < 0) {
        messages.eroare(kTitlu, QStringLiteral("Selectati functiunea contului !!!"));
        return false;
    }
    // A move to the root cannot close a loop, so the tree is queried only for an analytic account.
    if (r.analitic) {
        bool loop = false;
        // A failed read also stops the save, since loop would still be false without having been
        // checked.
        if (!shell::readScoped(rTrans, messages, kTitlu, [&] { loop = inSubtree(rTrans, r.simbol.trimmed(), r.idContParinte); }))
            return false;
        if (loop) {
            messages.eroare(kTitlu, QStringLiteral("Contul parinte ales se afla in arborescenta contului ales !!!"));
            return false;
        }
    }
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        platform::db::Query q(wTrans);
        // One query object is reused: each chart gets its own text, a fresh set of parameters and
        // a close before the next.
        forEveryChart(db, wTrans, [&](const QString& table) {
            q.setSql(QStringLiteral("update %1 set TIPCONT = :TIPCONT, PARINTE = :PARINTE, NIVEL = :NIVEL, "
                                    "FELCONT = :FELCONT, SINTETIC = :SINTETIC where IDCONT = :IDCONT")
                         .arg(table));
            q.set("TIPCONT", functiuneText(r.functiune));
            // At the root both parent and level are 0; under a parent of level 1 the account gets
            // level 2.
            q.set("PARINTE", r.analitic ? r.idContParinte : 0);
            q.set("NIVEL", r.analitic ? r.nivelParinte + 1 : 0);
            q.set("FELCONT", r.contParinte ? QStringLiteral("P") : QStringLiteral("F"));
            // The mark is "T" or null, not "T" or "F".
            q.setVariant("SINTETIC", r.vizibilSintetic ? QVariant(QStringLiteral("T")) : QVariant());
            q.set("IDCONT", r.idCont);
            q.execute();
            q.close();
        });
    });
}

} // namespace setup
