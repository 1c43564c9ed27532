/*
 * Lists, saves and deletes the rows of DIFVALCONST. The list is left open on the caller's Query,
 * while the writes go through shared helpers that receive the same title for their messages.
 */
#include "setup/exchange_accounts.h"
#include "setup/list_filter.h"

#include "setup/row_delete.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {
const QString kTitlu = QStringLiteral("Dosar constante diferente curs valutar");
}

void openExchangeAccounts(platform::db::Query& q, const QString& filter)
{
    q.setSql(QStringLiteral("select * from DIFVALCONST where lower(DENCONT) like :f"));
    q.set("f", likePrefix(filter));
    q.open();
}

bool saveExchangeAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, const ExchangeAccount& a, bool modify)
{
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        platform::db::Query q(wTrans);
        // Both statements name the same five fields, so one set of bindings serves insert and
        // update; a new field has to be added to both.
        q.setSql(modify ? QStringLiteral("update DIFVALCONST set IDCONT = :IDCONT, DENCONT = :DENCONT, TIPCONT = :TIPCONT, "
                                         "UNDESEAPLICA = :UNDESEAPLICA, IDFORMA = :IDFORMA where ID = :ID")
                        : QStringLiteral("insert into DIFVALCONST (IDCONT, DENCONT, TIPCONT, UNDESEAPLICA, IDFORMA) "
                                         "values (:IDCONT, :DENCONT, :TIPCONT, :UNDESEAPLICA, :IDFORMA)"));
        q.set("IDCONT", a.idCont);
        q.set("DENCONT", a.denCont.trimmed());
        q.set("TIPCONT", a.tipCont.trimmed());
        q.set("UNDESEAPLICA", a.undeSeAplica.trimmed());
        q.set("IDFORMA", a.idForma);
        // The insert has no :ID parameter, so the ID is bound for an update alone and a.id is not
        // used for a new row.
        if (modify)
            q.set("ID", a.id);
        q.execute();
    });
}

bool deleteExchangeAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, int id)
{
    return deleteRow(wTrans, messages, kTitlu, QStringLiteral("DIFVALCONST"), QStringLiteral("ID"), id);
}

} // namespace setup
