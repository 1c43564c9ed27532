/*
 * Hands out document numbers from the rows of SERIIGENERATENEW, where a number is free while both
 * ISALOCAT and ISANULAT are null. The two propose functions only read, and the DocumentNumber they
 * return carries the companyWide flag by which takeNumber later chooses its path. The company path
 * searches again and retries on conflicts in its own transaction; the user path makes one attempt
 * at the proposed number. Both allocate through the same conditional update.
 */
#include "setup/document_numbers.h"

#include "platform/db/query.h"

#include <QDate>
#include <QThread>
#include <QTime>

namespace setup {

namespace {

using platform::db::DbError;
using platform::db::Query;

// The caller states companyWide, as it is not read from the row: firstFree passes true,
// proposeUserNumber false.
DocumentNumber numberOf(const Query& q, bool companyWide)
{
    DocumentNumber n;
    n.id = q.field(QStringLiteral("ID")).asInt();
    n.idSerie = q.field(QStringLiteral("ID_SERIE")).asInt();
    n.serie = q.field(QStringLiteral("SERIE")).asString().trimmed();
    n.numar = q.field(QStringLiteral("NRSERIE")).asString().trimmed();
    n.companyWide = companyWide;
    return n;
}

// The first free number of the range after `afterId`.
std::optional<DocumentNumber> firstFree(platform::db::Database& db, platform::db::Transaction& tr, int idSerie, int afterId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 ID, ID_SERIE, SERIE, NRSERIE from SERIIGENERATENEW where ID_SERIE = :S "
                            "and ID > :DUPA and ISALOCAT is null and ISANULAT is null order by ID"));
    q.set(QStringLiteral("S"), idSerie);
    // The bound is exclusive: the search starts with 0, and passing the ID of a number just tried
    // moves on to the next free one.
    q.set(QStringLiteral("DUPA"), afterId);
    q.open();
    if (q.eof())
        return std::nullopt;
    return numberOf(q, true);
}

// Marks the number allocated; false when another document has it already.
bool mark(platform::db::Database& db, platform::db::Transaction& tr, int id, const NumberTaker& t)
{
    Query q(tr);
    // The where clause tests again that the number is free, so one allocated or annulled since it
    // was read updates no row, gives false and keeps its holder.
    q.setSql(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T', IDPARTENER = :IDPARTENER, PARTENER = :PARTENER, "
                            "OPERATOR = :OPERATOR, DATAOP = :DATAOP, ORAOP = :ORAOP "
                            "where ID = :ID and ISALOCAT is null and ISANULAT is null"));
    q.set(QStringLiteral("IDPARTENER"), t.idPartener);
    q.set(QStringLiteral("PARTENER"), t.partener);
    q.set(QStringLiteral("OPERATOR"), t.operatorName);
    q.set(QStringLiteral("DATAOP"), QDate::currentDate());
    q.set(QStringLiteral("ORAOP"), QTime::currentTime());
    q.set(QStringLiteral("ID"), id);
    q.execute();
    return q.rowsAffected() == 1;
}

bool isConflict(const DbError& e)
{
    using namespace platform::db::codes;
    return e.hasCode(lockConflict) || e.hasCode(updateConflict) || e.hasCode(deadlock);
}

DocumentNumber takeCompanyWide(platform::db::Database& db, int idSerie, const NumberTaker& taker)
{
    // a number another document is marking right now is passed over; when
    // another document holds the range's row, the marking is tried again
    platform::db::Transaction tr(db);
    int after = 0;
    for (int attempt = 0;; ++attempt) {
        const std::optional<DocumentNumber> n = firstFree(db, tr, idSerie, after);
        if (!n) {
            tr.rollback();
            throw NumberRefused("Plaja de serii aleasa nu mai are numere libere !!!");
        }
        try {
            // No row was changed, so there is nothing to undo: the search goes on after this
            // number without a rollback.
            if (!mark(db, tr, n->id, taker)) {
                after = n->id;
                continue;
            }
        } catch (const DbError& e) {
            // The rollback comes before the error is sorted, so an error passed on to the caller
            // leaves nothing pending either. On a conflict `after` moves past this ID and the next
            // pass tries another number.
            tr.rollback();
            if (!isConflict(e))
                throw;
            after = n->id;
            continue;
        }
        try {
            Query q(tr);
            q.setSql(QStringLiteral("update SERIIDOCUMENTENEW set NRCURENT = :NRCURENT where ID = :ID"));
            // NRCURENT takes the value without leading zeros: "0098" is stored as 98.
            q.set(QStringLiteral("NRCURENT"), n->numar.toInt());
            q.set(QStringLiteral("ID"), idSerie);
            q.execute();
            q.close();
            tr.commit();
            return *n;
        } catch (const DbError& e) {
            tr.rollback();
            // Attempts count from 0 and include the passes that skipped a number, so a conflict at
            // attempt 200 is still retried and one at 201 goes to the caller.
            if (!isConflict(e) || attempt > 200)
                throw;
            // the number goes back to free: look again from its place
            after = 0;
            QThread::msleep(2);
        }
    }
}

} // namespace

QList<OpenRange> companyRanges(platform::db::Database& db, platform::db::Transaction& tr, int idIndexDoc)
{
    Query q(tr);
    // A range leaves this list once NRCURENT reaches its last number: 98 to 102 is still offered
    // at 101 and no longer at 102.
    q.setSql(QStringLiteral("select ID, SERIA, DELA, PINALA from SERIIDOCUMENTENEW where IDINDEXDOC = :TIP and IDUSER = 0 "
                            "and NRCURENT < NRPINALA and ARHIVAT = 0 order by ID"));
    q.set(QStringLiteral("TIP"), idIndexDoc);
    QList<OpenRange> out;
    for (q.open(); !q.eof(); q.next())
        out << OpenRange{q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                         q.field(3).asString().trimmed()};
    return out;
}

std::optional<DocumentNumber> proposeNumber(platform::db::Database& db, platform::db::Transaction& tr, int idSerie)
{
    return firstFree(db, tr, idSerie, 0);
}

std::optional<DocumentNumber> proposeUserNumber(platform::db::Database& db, platform::db::Transaction& tr, int idUser,
                                                int idIndexDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 ID, ID_SERIE, SERIE, NRSERIE from SERIIGENERATENEW where IDUSER = :U "
                            "and IDINDEXDOC = :TIP and ISALOCAT is null and ISANULAT is null order by ID"));
    q.set(QStringLiteral("U"), idUser);
    q.set(QStringLiteral("TIP"), idIndexDoc);
    q.open();
    if (q.eof())
        return std::nullopt;
    return numberOf(q, false);
}

DocumentNumber takeNumber(platform::db::Database& db, platform::db::Transaction& documentTr,
                          const DocumentNumber& proposed, const NumberTaker& taker)
{
    // Only the range of the proposal is used here; its ID and number text are ignored.
    if (proposed.companyWide)
        return takeCompanyWide(db, proposed.idSerie, taker);
    // There is no retry on this path: a conflict leaves as DbError, with documentTr still for the
    // caller to roll back.
    if (!mark(db, documentTr, proposed.id, taker))
        throw NumberRefused(QStringLiteral("Numarul %1%2 a fost alocat deja altui document !!!")
                                .arg(proposed.serie, proposed.numar)
                                .toStdString());
    return proposed;
}

} // namespace setup
