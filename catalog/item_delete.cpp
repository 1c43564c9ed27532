/*
 * Refuses or removes one item in two stages. A read on rTr looks for rows that name it without a
 * foreign key; then one write on wTr deletes its own rows and its PRODUSE row, and queues its
 * files if they must follow. Foreign keys refuse the delete by themselves, and that error gets the
 * same in-use message as the read.
 */
#include "catalog/item_delete.h"

#include "catalog/item_code_columns.h"
#include "catalog/item_files.h"
#include "catalog/item_rename.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace catalog {

namespace {

// Another row naming the item outside a foreign key.
bool namedElsewhere(platform::db::Transaction& tr, const QString& cod)
{
    platform::db::Query q(tr);
    for (const ItemCodeColumn& c : itemCodeColumns(tr)) {
        if (c.ownRows)
            continue;
        q.setSql(QStringLiteral("select first 1 1 as X from %1 where %2 = :COD").arg(c.table, c.column));
        q.set("COD", cod);
        q.open();
        if (!q.eof())
            return true;
    }
    return false;
}

} // namespace

bool deleteItem(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                platform::db::Database& docs, shell::Mesaje& mesaje, const QString& cod)
{
    if (cod == u"-") {
        mesaje.eroare(kTitluDosarArticole, QStringLiteral("Articolul \"-\" tine locul articolului lipsa si nu poate fi sters"));
        return false;
    }
    bool folosit = false;
    if (!shell::readScoped(rTr, mesaje, kTitluDosarArticole, [&] { folosit = namedElsewhere(rTr, cod); }))
        return false;
    if (folosit) {
        mesaje.eroare(kTitluDosarArticole, kArticolFolosit);
        return false;
    }
    bool fisiere = false;
    try {
        shell::RestartTranzactie(wTr);
        platform::db::Query q(wTr);
        // Own rows go before the PRODUSE row, since a foreign key from one of them would otherwise
        // refuse the delete.
        for (const ItemCodeColumn& c : itemCodeColumns(wTr)) {
            if (!c.ownRows)
                continue;
            q.setSql(QStringLiteral("delete from %1 where %2 = :COD").arg(c.table, c.column));
            q.set("COD", cod);
            q.execute();
        }
        q.setSql(QStringLiteral("delete from PRODUSE where IDPROD = :COD"));
        q.set("COD", cod);
        q.execute();
        q.close();
        // Queued in the transaction of the delete, so a rollback takes the queue row back too.
        fisiere = filesMustFollow(wTr, docs, cod);
        if (fisiere)
            queueFiles(wTr, cod, std::nullopt);
        shell::ConfirmaTranzactie(wTr);
    } catch (const platform::db::DbError& e) {
        const QString text = e.hasCode(platform::db::codes::foreignKey) ? kArticolFolosit : shell::MesajEroareBD(e);
        shell::undoFailedWrite(wTr);
        mesaje.eroare(kTitluDosarArticole, text);
        return false;
    }
    // carryFileRenames reads the queue on a transaction of its own, so the row must be committed
    // by now. Its result does not change the answer: the item is gone, and rows not carried stay
    // waiting.
    if (fisiere)
        carryFileRenames(db, docs);
    return true;
}

} // namespace catalog
