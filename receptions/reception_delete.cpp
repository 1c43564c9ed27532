/*
 * Decides whether a reception may be deleted and carries the deletion out. The checks look first
 * at the fields the caller read from the register, then at the lots in the database, and stop at
 * the first obstacle. The deletion repeats none of these checks, so the caller has to ask for a
 * refusal first. Nothing here commits: the deletes stand or fall together with the caller's
 * transaction.
 */
#include "receptions/reception_delete.h"

#include "platform/db/query.h"

#include <QList>

namespace receptions {

namespace {

const QString kRegister = QStringLiteral("Dosar receptii");

// The ids are collected before any check runs on them; their order decides which lot's refusal is
// reported when several have one.
QList<int> lotsOf(platform::db::Transaction& tr, int idDocTmp)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID from INART where IDDOCTMP = :id order by POZITIADOCTEMP, ID"));
    q.set("id", idDocTmp);
    QList<int> ids;
    for (q.execute(); !q.eof(); q.next())
        ids << q.field(0).asInt();
    return ids;
}

// The statement must take its parameter as :lot; only the presence of a row counts, not its
// values.
bool exists(platform::db::Transaction& tr, const QString& sql, int lot)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("lot", lot);
    q.execute();
    return !q.eof();
}

} // namespace

std::optional<Refusal> deletionRefusal(platform::db::Transaction& rTr, const ReceptionToDelete& r)
{
    // Any non-null value blocks here, whatever it holds, while DOCVALIDAT below passes both when
    // null and when 0.
    if (!r.isPrel.isNull())
        return Refusal{QStringLiteral("Intrare Aviz de insotire /Factura (Fara receptie pe gestiuni)"),
                       QStringLiteral("Este prelucrat la receptii .Documentul nu poate fi sters ")};
    if (!r.idJurnCont.isNull())
        return Refusal{QStringLiteral("Dosar receptii)"),
                       QStringLiteral("Acest document nu mai poate fi sters deoarece sunt efectuate note contabile !!!")};
    if (r.docValidat.toInt() != 0)
        return Refusal{kRegister, QStringLiteral("Acest document nu mai poate fi sters deoarece este validat si verificat !!!  ")};
    const Refusal issued{kRegister, QStringLiteral("Documentul nu poate fi sters deorece sunt efectuate iesiri ")};
    for (int lot : lotsOf(rTr, r.idDocTmp)) {
        if (exists(rTr, QStringLiteral("select first 1 1 from OUTART where IDINDEX = :lot"), lot))
            return issued;
        // an issue typed in another open document holds the lot as well
        if (exists(rTr, QStringLiteral("select 1 from IESTMPLOT(:lot, '') where ALTE > 0"), lot))
            return issued;
        // Another lot pointing at this one through IDINDEX counts as a return.
        if (exists(rTr, QStringLiteral("select first 1 1 from INART where IDINDEX = :lot"), lot))
            return Refusal{kRegister, QStringLiteral("Documentul nu poate fi sters deoarece sunt efectuate iesiri (Retur) !!!")};
    }
    return std::nullopt;
}

void deleteReception(platform::db::Transaction& wTr, const ReceptionToDelete& r)
{
    const auto run = [&](const char* sql, const QVariant& key) {
        platform::db::Query q(wTr);
        q.setSql(QString::fromLatin1(sql));
        q.setVariant("id", key);
        q.execute();
    };
    const QVariant id(r.idDocTmp);
    run("delete from JUSTFACTNEW where IDDOCTMP = :id", id);
    run("delete from INART where IDDOCTMP = :id", id);
    run("delete from INDOCTMP where IDDOCTMP = :id", id);
    run("delete from INTRARISTOC where IDDOC = :id", id);
    // These rows are keyed by their own document id, not by the reception's; a null id means there
    // are none to remove.
    if (!r.idJurnContSimplu.isNull())
        run("delete from JURNALCONTSIMPLU where IDDOC = :id", r.idJurnContSimplu);
}

} // namespace receptions
