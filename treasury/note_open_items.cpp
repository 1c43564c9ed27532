/*
 * Decides whether a journal note may be deleted and removes the treasury rows tied to it.
 * RefuzStergereNota has to be asked first, because StergeRanduriTrezorerieNota deletes without
 * checking again for settlements.
 */
#include "treasury/note_open_items.h"

#include "platform/db/query.h"

namespace treasury {

namespace {

// The note's open item (the first one), 0 when it has none.
int articolulNotei(platform::db::Transaction& tr, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDJURNCONT=:IDJURNCONT"));
    q.set("IDJURNCONT", idJurnCont);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

} // namespace

QString RefuzStergereNota(platform::db::Transaction& citire, const shell::NotaDeSters& nota)
{
    const int idDoc = articolulNotei(citire, nota.idJurnCont);
    // A note without an open item cannot be settled by a treasury document, so nothing stands in
    // the way.
    if (idDoc == 0)
        return {};
    platform::db::Query q(citire);
    q.setSql(QStringLiteral("select first 1 ID from PTREZORERIE where IDDOCFACT=:IDDOC"));
    q.set("IDDOC", idDoc);
    q.open();
    if (q.eof())
        return {};
    return QStringLiteral("Documentul este implicat in trezorerie !!! Nu poate fi stearsa !!!Stergeti inregistrarea din "
                          "trezorerie ca sa puteti sterge !!!");
}

void StergeRanduriTrezorerieNota(platform::db::Transaction& scriere, const shell::NotaDeSters& nota)
{
    platform::db::Query q(scriere);
    if (const int idDoc = articolulNotei(scriere, nota.idJurnCont); idDoc != 0) {
        q.setSql(QStringLiteral("delete from DOCUMENTE where IDDOC=:IDDOC"));
        q.set("IDDOC", idDoc);
        q.execute();
    }
    // These allocations are found by the posting that created them, not by the open item, so this
    // runs even when the note has none.
    if (nota.tipDoc == QLatin1String("DIF")) {
        q.setSql(QStringLiteral("delete from PTREZORERIE where IDJURNCONTNEW=:IDJURNCONT"));
        q.set("IDJURNCONT", nota.idJurnCont);
        q.execute();
    }
}

} // namespace treasury
