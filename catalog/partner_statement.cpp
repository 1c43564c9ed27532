/*
 * Keeps the partners selected for one print run in EXTRASCONTPART and builds the statement queries
 * over that month's balance table. A run starts with PregatesteExtrase; the key it returns goes to
 * the head and line queries and to statementPartners, and StergeRulareExtrase ends the run with
 * the same key. The two prepare functions set only SQL and parameters, so opening the query is
 * left to the caller. The month suffix becomes part of a table name, which cannot be a parameter,
 * hence the identifier check.
 */
#include "catalog/partner_statement.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QDir>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one. The explicit
// call matters when the resources sit in a static library, where the linker may otherwise drop
// them.
static void initStatementLayouts()
{
    Q_INIT_RESOURCE(partner_reports);
}

namespace catalog {

namespace {

// Shared by heads and lines, so both queries must alias PARTENERI as p. The coalesce calls are
// needed because in SQL one null operand makes the whole || result null: without them a partner
// with no fax would lose the phone number too.
const QString kPartnerColumns = QStringLiteral(
    "p.IDPARTENER, p.DENUMIRE as PARTENER, "
    "trim(trailing from coalesce(p.CODFISC, '')) || ' ' || trim(trailing from coalesce(p.REGISTRUCOMERTULUI, '')) as CODFISC, "
    "p.ADRESA, p.LOCALITATEA, p.JUDET, "
    "trim(trailing from coalesce(p.TELFIX, '')) || ';' || trim(trailing from coalesce(p.FAX, '')) as TELFIXFAX, "
    "p.ADRESAEMAIL");

} // namespace

void IncarcaMachetaExtrase()
{
    initStatementLayouts();
}

int PregatesteExtrase(platform::db::Transaction& wTrans, const QList<int>& parteneri)
{
    int rulare = 0;
    shell::ScrieInBazaTacut(wTrans, [&] {
        platform::db::Query q(wTrans);
        // A generator advances outside transaction control, so two runs started together get
        // different keys and a rollback does not hand a key out again.
        q.setRawSql(QStringLiteral("select gen_id(GEN_RULAREPARTENERI_ID, 1) from RDB$DATABASE"));
        q.execute();
        rulare = q.field(0).asInt();
    });
    for (int id : parteneri)
        shell::ScrieInBazaTacut(wTrans, [&] {
            platform::db::Query q(wTrans);
            q.setSql(QStringLiteral("insert into EXTRASCONTPART (IDRULARE, IDPARTENER) values (:R, :P)"));
            q.set("R", rulare).set("P", id);
            q.execute();
        });
    return rulare;
}

void StergeRulareExtrase(platform::db::Transaction& wTrans, int rulare)
{
    shell::ScrieInBazaTacut(wTrans, [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from EXTRASCONTPART where IDRULARE = :R"));
        q.set("R", rulare);
        q.execute();
    });
}

void prepareStatementHeads(platform::db::Query& q, const QString& sufixLuna, int rulare)
{
    const QString sp = platform::db::checkedIdentifier(QStringLiteral("SP") + sufixLuna);
    // Totals and filter look at different accounts: the sums take only those in EXTRASCONT, the
    // exists test takes any. A partner with a balance only on other accounts therefore gets a head
    // with both totals 0 and no lines from the line query. The coalesce supplies that 0, since a
    // sum over no rows is null.
    q.setSql(QStringLiteral("select %1, "
                            "(select coalesce(sum(s.SOLDFD), 0) from %2 s where s.IDPART = p.IDPARTENER "
                            "and s.IDCONT in (select x.IDCONT from EXTRASCONT x)) as TOTALFD, "
                            "(select coalesce(sum(s.SOLDFC), 0) from %2 s where s.IDPART = p.IDPARTENER "
                            "and s.IDCONT in (select x.IDCONT from EXTRASCONT x)) as TOTALFC "
                            "from PARTENERI p where p.IDPARTENER in "
                            "(select e.IDPARTENER from EXTRASCONTPART e where e.IDRULARE = :R) "
                            "and exists (select 1 from %2 s where s.IDPART = p.IDPARTENER and (s.SOLDFD <> 0 or s.SOLDFC <> 0)) "
                            "order by p.IDPARTENER")
                 .arg(kPartnerColumns, sp));
    q.set("R", rulare);
}

void prepareStatementLines(platform::db::Query& q, const QString& sufixLuna, int rulare, int idPartener)
{
    const QString sp = platform::db::checkedIdentifier(QStringLiteral("SP") + sufixLuna);
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufixLuna);
    // The last placeholder carries the optional partner filter and the ordering together, because
    // the filter has to come before "order by".
    q.setSql(QStringLiteral("select s.SOLDFD, s.SOLDFC, c.DENCONT as NRDOC, c.DENUMIRE as OBS, %1 "
                            "from %2 s join PARTENERI p on p.IDPARTENER = s.IDPART join %3 c on c.IDCONT = s.IDCONT "
                            "where s.IDPART in (select e.IDPARTENER from EXTRASCONTPART e where e.IDRULARE = :R) "
                            "and s.IDCONT in (select x.IDCONT from EXTRASCONT x) and (s.SOLDFD <> 0 or s.SOLDFC <> 0) %4")
                 .arg(kPartnerColumns, sp, ncont,
                      idPartener > 0 ? QStringLiteral("and s.IDPART = :P order by p.DENUMIRE, c.DENCONT")
                                     : QStringLiteral("order by p.IDPARTENER, c.DENCONT")));
    q.set("R", rulare);
    // Must follow the same condition as the SQL text above: :P exists in the statement only when
    // one partner was asked for.
    if (idPartener > 0)
        q.set("P", idPartener);
}

QList<int> statementPartners(platform::db::Transaction& tr, int rulare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDPARTENER from EXTRASCONTPART where IDRULARE = :R"));
    q.set("R", rulare);
    QList<int> out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asInt();
    return out;
}

QString statementPdfPath(const QString& cale, const QString& caleDocumente, const QString& partener)
{
    const QString folder = cale.trimmed().isEmpty() ? caleDocumente : cale;
    // a partner's name is no path: separators would leave the folder
    QString nume = partener;
    // For example "Alfa/Beta" becomes "Alfa_Beta.pdf" in the folder, not "Beta.pdf" in a subfolder
    // "Alfa".
    nume.replace(u'/', u'_').replace(u'\\', u'_');
    return QDir(folder).filePath(nume + QStringLiteral(".pdf"));
}

} // namespace catalog
