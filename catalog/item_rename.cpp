/*
 * Changes an item's code in two stages: a read-only check that yields a refusal text, then one
 * write that updates PRODUSE and the listed code columns and queues the item's files. The files
 * themselves are carried only after that write has succeeded.
 */
#include "catalog/item_rename.h"

#include "catalog/item_code_columns.h"
#include "catalog/item_files.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace catalog {

QString renameRefusal(platform::db::Transaction& tr, const QString& codVechi, const QString& codNou)
{
    // The tests that need no database come first, so the queries below run only for a code that is
    // well formed and really different.
    if (codNou.isEmpty())
        return QStringLiteral("Introduceti codul articolului");
    if (codNou.size() > kLungimeCodArticol)
        return QStringLiteral("Codul articolului poate avea cel mult %1 de caractere").arg(kLungimeCodArticol);
    if (codVechi == u"-")
        return QStringLiteral("Codul \"-\" tine locul articolului lipsa si nu poate fi schimbat");
    if (codNou == codVechi)
        return QStringLiteral("Codul nou este acelasi cu cel vechi");
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDPROD from PRODUSE where IDPROD = :COD"));
    q.set("COD", codVechi);
    q.open();
    if (q.eof())
        return QStringLiteral("Articolul cu codul \"%1\" nu mai exista in baza de date").arg(codVechi);
    // the key is exact; another item's code in any letter case is taken
    q.setSql(QStringLiteral("select first 1 IDPROD from PRODUSE where lower(IDPROD) = :COD and IDPROD <> :VECHI"));
    q.set("COD", codNou.toLower());
    // Leaving out the item itself lets a change of letter case alone pass: "ab1" to "AB1" matches
    // only its own row.
    q.set("VECHI", codVechi);
    q.open();
    if (!q.eof())
        return QStringLiteral("Articolul cu codul \"%1\" este in baza de date").arg(codNou);
    return QString();
}

bool renameItem(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                platform::db::Database& docs, shell::Mesaje& mesaje, const QString& codVechi, const QString& codNou)
{
    // Trimmed before the check, so the length and equality tests see exactly the text that is
    // stored. The old code stays untouched because it must match the key.
    const QString nou = codNou.trimmed();
    QString refuz;
    if (!shell::readScoped(rTr, mesaje, kTitluDosarArticole, [&] { refuz = renameRefusal(rTr, codVechi, nou); }))
        return false;
    if (!refuz.isEmpty()) {
        mesaje.eroare(kTitluDosarArticole, refuz);
        return false;
    }
    bool fisiere = false;
    const bool scris = shell::ScrieInBaza(wTr, mesaje, kTitluDosarArticole, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update PRODUSE set IDPROD = :NOU where IDPROD = :VECHI"));
        q.set("NOU", nou);
        q.set("VECHI", codVechi);
        q.execute();
        // The item can vanish between the check and this update; throwing here stops before any
        // other table is touched.
        if (q.rowsAffected() != 1)
            throw platform::db::DbError(
                0, QStringLiteral("Articolul cu codul \"%1\" nu mai exista in baza de date").arg(codVechi));
        // Table and column names cannot be query parameters, so they are put into the text; the
        // codes stay parameters.
        for (const ItemCodeColumn& c : itemCodeColumns(wTr)) {
            q.setSql(QStringLiteral("update %1 set %2 = :NOU where %2 = :VECHI").arg(c.table, c.column));
            q.set("NOU", nou);
            q.set("VECHI", codVechi);
            q.execute();
        }
        q.close();
        // rows still waiting from before are carried first, so these follow them
        fisiere = filesMustFollow(wTr, docs, codVechi);
        // Queued through the same transaction as the rename, so the queue entry and the new code
        // are kept or dropped together.
        if (fisiere)
            queueFiles(wTr, codVechi, nou);
    });
    // The result reports the rename alone: what happens to the files here does not alter the
    // returned value.
    if (scris && fisiere)
        carryFileRenames(db, docs);
    return scris;
}

} // namespace catalog
