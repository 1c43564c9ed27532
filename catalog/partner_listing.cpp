/*
 * Composes the SELECT statements behind the partner register and its detail lists, and binds their
 * parameters on a query the caller owns and opens. Only the grouping names are fetched here
 * directly. The main listing is assembled from fixed fragments according to the filter, while the
 * typed text and grouping name are bound as values. The balance list takes its table names from
 * the month, so those pass an identifier check before being spliced in.
 */
#include "catalog/partner_listing.h"
#include "catalog/partner_lists.h"

#include "platform/db/identifiers.h"

#include <QRegularExpression>

namespace catalog {

namespace {

// The search text up to its first wildcard: what an index range can use.
QString fixedPrefix(const QString& pattern)
{
    // "ab%c%" gives "ab". A pattern that begins with a wildcard gives empty text, which every
    // non-null value starts with, so `like` alone then decides.
    const qsizetype i = pattern.indexOf(QRegularExpression(QStringLiteral("[%_]")));
    return i < 0 ? pattern : pattern.left(i);
}

// Bank account searches do not reach this function, because prepareListing handles them first; an
// unknown number searches by name.
QString searchedColumn(int criteriu)
{
    switch (static_cast<PartnerSearch>(criteriu)) {
    case PartnerSearch::CodFiscal: return QStringLiteral("p.CODFISC");
    case PartnerSearch::Localitatea: return QStringLiteral("p.LOCALITATEA");
    case PartnerSearch::Judetul: return QStringLiteral("p.JUDET");
    case PartnerSearch::Adresa: return QStringLiteral("p.ADRESA");
    default: return QStringLiteral("p.DENUMIRE");
    }
}

} // namespace

void prepareListing(platform::db::Query& q, const PartnerListing& l)
{
    // The added wildcard makes a prefix search: " Abc " becomes "abc%", while a typed "%abc"
    // matches anywhere. Lower case here pairs with lower() in the SQL.
    const QString pattern = l.text.trimmed().toLower() + u'%';
    const bool grupare = !l.grupare.trimmed().isEmpty();
    // The template name comes from a subquery, so a partner without one stays in the list with a
    // null SABLON.
    QString sql = QStringLiteral("select %1p.*, (select d.DENUMIRE from DOBANZILEGALE d where d.ID = p.IDSABLONDOB) as SABLON")
                      .arg(l.totiPartenerii ? QString() : QStringLiteral("first %1 ").arg(kPartnerListingCap));
    // The groupings are joined only when one is chosen; otherwise the inner join would drop
    // partners in no grouping and repeat those in several.
    if (grupare)
        sql += QStringLiteral(", g.DENUMIRE as GRUPARE, gp.IDGRUPAP from PARTENERI p "
                              "join GRUPAPART gp on gp.IDPARTENER = p.IDPARTENER "
                              "join GRUPAREPART g on g.IDGRUPAP = gp.IDGRUPAP");
    else
        sql += QStringLiteral(" from PARTENERI p");
    sql += QStringLiteral(" where p.IDPARTENER <> 0");
    if (grupare)
        sql += QStringLiteral(" and g.DENUMIRE = :grupare");
    // A null TIPPARTINT fails both comparisons, so such partners appear only in the other modes.
    if (l.modAlegere == 4)
        sql += QStringLiteral(" and p.TIPPARTINT < 5");
    else if (l.modAlegere == 5)
        sql += QStringLiteral(" and p.TIPPARTINT < 6");
    // `exists` lists a partner once even when several of its accounts match.
    if (l.criteriu == static_cast<int>(PartnerSearch::ContBancar)) {
        sql += QStringLiteral(" and exists (select 1 from PBCONT b where b.IDPART = p.IDPARTENER and lower(b.NRCONT) like :p)");
    } else {
        // "starting with" lets the expression index narrow the rows; "like" decides
        const QString c = searchedColumn(l.criteriu);
        sql += QStringLiteral(" and lower(%1) starting with :s and lower(%1) like :p").arg(c);
    }
    q.setSql(sql);
    if (grupare)
        q.set("grupare", l.grupare.trimmed());
    // The bank account form of the statement has no :s, so it is bound only where the SQL contains
    // it.
    if (q.hasParam("s"))
        q.set("s", fixedPrefix(pattern));
    q.set("p", pattern);
}

QStringList groupingChoices(platform::db::Transaction& tr)
{
    // This entry is a display text: prepareListing takes an empty name as no grouping and would
    // filter on this one literally.
    QStringList out{QStringLiteral("Toate grupele")};
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select DENUMIRE from GRUPAREPART order by DENUMIRE"));
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString().trimmed();
    return out;
}

void prepareBankAccounts(platform::db::Query& q, int idPartener)
{
    q.setSql(QStringLiteral("select * from PBCONT where IDPART = :id order by ID"));
    q.set("id", idPartener);
}

void prepareContacts(platform::db::Query& q, int idPartener)
{
    q.setSql(QStringLiteral("select * from PERSCONTACTPART where IDPARTENER = :id order by POZITIA"));
    q.set("id", idPartener);
}

void prepareBranches(platform::db::Query& q, int idPartener)
{
    q.setSql(QStringLiteral("select * from SEDIIPART where IDPART = :id order by ID"));
    q.set("id", idPartener);
}

void prepareBalances(platform::db::Query& q, int idPartener, const QString& sufixLuna)
{
    // "032024" reads SP032024 joined to NCONT032024; a balance whose account is absent from that
    // month's chart is left out.
    q.setSql(QStringLiteral("select s.*, n.DENCONT from %1 s join %2 n on n.IDCONT = s.IDCONT where s.IDPART = :id "
                            "order by n.DENCONT")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("SP") + sufixLuna),
                      platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufixLuna)));
    q.set("id", idPartener);
}

} // namespace catalog
