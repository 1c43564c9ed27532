/*
 * Creates numbered barcodes for an item and runs the print queue for them. Generation reserves a
 * block of numbers and inserts one row per number; queueing then writes label rows to TEMPDOC and
 * marks the codes printed. The prepare functions only set SQL and parameters on the caller's
 * query, which the caller opens. prepareQueuedLabels reads what queueBarcodeLabels wrote, so
 * queueing comes first, and both meet through kKind.
 */
#include "receptions/barcode_generator.h"

#include <QDateTime>

namespace receptions {

namespace {

const QString kKind = QStringLiteral("Receptie cod bare");

} // namespace

QPair<qint64, qint64> generateItemBarcodes(platform::db::Transaction& wTr, const QString& idprod, int count,
                                           const QString& prefix, const QString& suffix)
{
    // one step reserves the whole block, so two users get disjoint blocks
    platform::db::Query g(wTr);
    // gen_id returns the value after the step, which is the last number of the block: from 100 a
    // count of 5 returns 105, so the first is 101. Generators stand outside transaction control,
    // so a rollback leaves a gap in the numbers.
    g.setSql(QStringLiteral("select gen_id(gproductie, %1) from RDB$DATABASE").arg(count));
    g.execute();
    const qint64 last = g.field(0).asInt64();
    g.close();
    const qint64 first = last - count + 1;
    for (qint64 k = first; k <= last; ++k) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("insert into CODURIBAREARTICOLE (CODBARE, IDPROD, ISALOCAT, IDPARTENER, CODBAREINT) "
                                "values (:c, :p, 0, 0, :k)"));
        q.set("c", prefix.trimmed() + QString::number(k) + suffix.trimmed()).set("p", idprod).set("k", k);
        q.execute();
    }
    return {first, last};
}

void prepareItemBarcodes(platform::db::Query& q, bool all)
{
    // generated codes have no supplier yet: they are listed all the same
    q.setSql(QStringLiteral("select c.*, p.DENUMIRE, f.DENUMIRE as PARTENER from CODURIBAREARTICOLE c "
                            "left join PRODUSE p on p.IDPROD = c.IDPROD left join PARTENERI f on f.IDPARTENER = c.IDPARTENER") +
             (all ? QString() : QStringLiteral(" where c.ISALOCAT = 0")) + QStringLiteral(" order by c.ID"));
}

void queueBarcodeLabels(platform::db::Transaction& wTr, const QList<QPair<int, int>>& codesAndCopies, const QString& user)
{
    platform::db::Query d(wTr);
    // The queue is keyed by kKind alone, so a new print replaces the rows of the previous one,
    // whoever queued it.
    d.setSql(QStringLiteral("delete from TEMPDOC where TIPDOC = :t"));
    d.set("t", kKind);
    d.execute();
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& [id, copies] : codesAndCopies) {
        // Three copies write three identical rows; 0 or a negative count still writes one.
        for (int i = 0; i < std::max(1, copies); ++i) {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("insert into TEMPDOC (ID, TIPDOC) values (:id, :t)"));
            q.set("id", id).set("t", kKind);
            q.execute();
        }
        platform::db::Query u(wTr);
        u.setSql(QStringLiteral("update CODURIBAREARTICOLE set ISTIPARIT = 1, OPTIPARIRE = :u, DATAOPTIPARIRE = :d, "
                                "ORAOPTIPARIRE = :o where ID = :id"));
        u.set("u", user).set("d", now.date()).set("o", now.time()).set("id", id);
        u.execute();
    }
}

void prepareQueuedLabels(platform::db::Query& q)
{
    // The join repeats a code for each of its TEMPDOC rows, which is what produces the copies, and
    // ordering by code keeps them together.
    q.setSql(QStringLiteral("select c.CODBARE, trim(c.IDPROD) || ' ' || trim(p.DENUMIRE) as ARTICOL from TEMPDOC t "
                            "join CODURIBAREARTICOLE c on c.ID = t.ID left join PRODUSE p on p.IDPROD = c.IDPROD "
                            "where t.TIPDOC = :t order by c.ID"));
    q.set("t", kKind);
}

} // namespace receptions
