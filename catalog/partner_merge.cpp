/*
 * Replaces one partner by another across the database: an ordered list of steps is first built
 * from the columns that exist, then run inside one write. A step is either a statement taking the
 * partner ids or, for a balance table, just a month, because balances must be summed by account
 * and not merely given a new id. The plan and the sums are read through rTrans, while the changes
 * go through wTrans. The same plan also yields the statement list, without running anything.
 */
#include "catalog/partner_merge.h"

#include "catalog/partner_merge_list.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QSet>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Dosar parteneri");
// Position matters: the balance query selects IDCONT first and then these columns, so
// kSoldColumns[i] is field i + 1. The write loop counts to 12, which must stay the length of this
// array.
const char* const kSoldColumns[] = {"SOLDID", "SOLDIC", "RULAJPD", "RULAJPC", "RULAJCD", "RULAJCC",
                                    "TOTRULD", "TOTRULC", "TOTSUMED", "TOTSUMEC", "SOLDFD", "SOLDFC"};

// "TABLE.COLUMN" of every column of the database.
QSet<QString> existingColumns(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // Firebird pads its catalogue names with blanks, so without trim the joined text would not
    // match a name built in code.
    q.setSql(QStringLiteral("select trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS"));
    q.execute();
    QSet<QString> s;
    for (; !q.eof(); q.next())
        s.insert(q.field(0).asString());
    return s;
}

QString rewrite(const QString& table, const QString& column)
{
    return QStringLiteral("update %1 set %2 = :idpartnou where %2 = :oldidpartener")
        .arg(platform::db::checkedIdentifier(table), platform::db::checkedIdentifier(column));
}

QStringList months(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // Each entry is a table suffix: a SIMBOL of AB with an ANUL of 24 gives AB24, hence the
    // balance table SPAB24.
    q.setSql(QStringLiteral("select trim(SIMBOL) || trim(ANUL) from IDLUNA order by IDLUNA"));
    q.execute();
    QStringList l;
    for (; !q.eof(); q.next())
        l << q.field(0).asString();
    return l;
}

// One merge step: a statement with the two ids, or a month's balances.
struct Step {
    QString sql;
    QString soldMonth;   // not empty: the balances of SP<soldMonth>
};

// The order of the additions is the order of the run. A listed column that the database lacks
// yields no step, as a statement naming it would fail and end the merge; the final rename is added
// without such a test.
QList<Step> plan(platform::db::Transaction& rTrans)
{
    const QSet<QString> cols = existingColumns(rTrans);
    const auto has = [&cols](const QString& t, const QString& c) { return cols.contains(t + u'.' + c); };
    QList<Step> steps;
    const auto add = [&](const QList<MergeColumn>& list, const QString& suffix) {
        for (const MergeColumn& m : list) {
            const QString t = QString::fromLatin1(m.table) + suffix;
            if (has(t, QString::fromLatin1(m.column)))
                steps << Step{rewrite(t, QString::fromLatin1(m.column)), {}};
        }
    };
    add(mergeColumnsBeforeGroups(), {});
    if (has(QStringLiteral("GRUPAPART"), QStringLiteral("IDPARTENER")))
        steps << Step{QStringLiteral("delete from GRUPAPART where IDPARTENER = :oldidpartener"), {}};
    add(mergeColumnsAfterGroups(), {});
    for (const QString& luna : months(rTrans)) {
        add(mergeMonthColumns(), luna);
        if (has(QStringLiteral("SP") + luna, QStringLiteral("IDPART")))
            steps << Step{{}, luna};
    }
    add(mergeColumnsAfterMonths(), {});
    steps << Step{QStringLiteral("update PARTENERI set DENUMIRE = :denumire where IDPARTENER = :oldidpartener"), {}};
    return steps;
}

// Example: for one account the old partner has SOLDID 30 and the kept one 50; the query gives one
// row with 80, which is written under the kept id before the old rows are deleted. An account only
// the old partner had is inserted, and one only the kept partner had is written back with its own
// totals.
void mergeBalances(platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, const QString& luna,
                   int idVechi, int idNou)
{
    const QString sp = platform::db::checkedIdentifier(QStringLiteral("SP") + luna);
    QStringList sums, names, params;
    for (const char* c : kSoldColumns) {
        sums << QStringLiteral("sum(%1)").arg(QLatin1String(c));
        names << QLatin1String(c);
        params << u':' + QLatin1String(c);
    }
    platform::db::Query read(rTrans);
    read.setSql(QStringLiteral("select IDCONT, %1 from %2 where IDPART in (:nou, :vechi) group by IDCONT")
                    .arg(sums.join(u','), sp));
    read.set(QStringLiteral("nou"), idNou);
    read.set(QStringLiteral("vechi"), idVechi);
    read.execute();
    platform::db::Query write(wTrans);
    write.setSql(QStringLiteral("update or insert into %1 (IDPART, IDCONT, POZITIA, %2) values (:IDPART, :IDCONT, 1, %3) "
                                "matching (IDPART, IDCONT)")
                     .arg(sp, names.join(u','), params.join(u',')));
    // The sums are read in rTrans and do not see the rows being written in wTrans, so no total is
    // counted twice.
    for (; !read.eof(); read.next()) {
        write.set(QStringLiteral("IDPART"), idNou);
        write.set(QStringLiteral("IDCONT"), read.field(0).asInt());
        for (int i = 0; i < 12; ++i)
            write.set(QLatin1String(kSoldColumns[i]), read.field(i + 1).asDouble());
        write.execute();
    }
    platform::db::Query del(wTrans);
    del.setSql(QStringLiteral("delete from %1 where IDPART = :vechi").arg(sp));
    del.set(QStringLiteral("vechi"), idVechi);
    del.execute();
}

} // namespace

QString mergeRefusal(const MergeRequest& r)
{
    if (r.idVechi == 0)
        return QStringLiteral("Selectati partenerul pe care doriti sa-l modificati!");
    if (r.idNou == 0)
        return QStringLiteral("Selectati partenerul pentru unificare!");
    // Reached only with two non-zero ids, so two missing choices are reported as a missing
    // partner, not as equal ones.
    if (r.idVechi == r.idNou)
        return QStringLiteral("Partenerii pentru unificare sunt aceeasi!");
    return {};
}

QStringList mergeStatements(platform::db::Transaction& rTrans)
{
    QStringList l;
    // A balance step has no text of its own and appears as its table name, so the list is as long
    // as the plan.
    for (const Step& s : plan(rTrans))
        l << (s.sql.isEmpty() ? QStringLiteral("SP") + s.soldMonth : s.sql);
    return l;
}

bool UnificaParteneri(platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje,
                      const MergeRequest& r, const std::function<void()>& step)
{
    if (const QString refuz = mergeRefusal(r); !refuz.isEmpty()) {
        mesaje.eroare(kTitlu, refuz);
        return false;
    }
    mesaje.eroare(kTitlu, QStringLiteral("Atentie modificarea partenerului  este ireversibila !!!!!!!!!!"));
    if (!mesaje.confirma(kTitlu,
                         QStringLiteral("Sigur modific partenerul cu  ") + r.numeVechi.trimmed() +
                             QStringLiteral(" cu partenerul  ") + r.numeNou.trimmed() + QStringLiteral(" ?"),
                         3))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, kTitlu, [&] {
        // the plan reads the catalogue and the months through the read transaction
        if (rTrans.inTransaction())
            rTrans.commit();
        const QList<Step> steps = plan(rTrans);
        for (const Step& s : steps) {
            if (!s.soldMonth.isEmpty()) {
                mergeBalances(rTrans, wTrans, s.soldMonth, r.idVechi, r.idNou);
            } else {
                platform::db::Query q(wTrans);
                q.setSql(s.sql);
                // Only parameters present in the text are bound: the rename takes :denumire, the
                // rewrites take :idpartnou, the GRUPAPART delete takes neither, and all of them
                // take :oldidpartener.
                if (s.sql.contains(QLatin1String(":denumire")))
                    q.set(QStringLiteral("denumire"), QStringLiteral("OLD_") + r.numeVechi.trimmed());
                else if (s.sql.contains(QLatin1String(":idpartnou")))
                    q.set(QStringLiteral("idpartnou"), r.idNou);
                q.set(QStringLiteral("oldidpartener"), r.idVechi);
                q.execute();
            }
            if (step)
                step();
        }
    });
}

} // namespace catalog
