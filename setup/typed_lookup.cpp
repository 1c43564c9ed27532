/*
 * Turns a typed text into a record's id and the text to show, with one select per lookup on the
 * caller's transaction. The plain symbol and number lookups share firstRow; accounts and
 * warehouses run their own queries because they can also answer Refused or Several. When no row
 * matches, the default result goes back: NotFound with id 0.
 */
#include "setup/typed_lookup.h"
#include "setup/month_charts.h"

#include "platform/db/query.h"

namespace setup {

namespace {

// The first row of `sql` (":t" the text) as id and text.
LookupResult firstRow(platform::db::Transaction& rTrans, const QString& sql, const QVariant& text)
{
    // The select must give the id as its first column and the text as its second. The QVariant
    // lets one helper bind both symbols and numbers.
    platform::db::Query q(rTrans);
    q.setSql(sql);
    q.setVariant("t", text);
    q.open();
    LookupResult r;
    if (!q.eof()) {
        r.outcome = LookupResult::Found;
        r.id = q.field(0).asInt();
        r.text = q.field(1).asString().trimmed();
    }
    q.close();
    return r;
}

} // namespace

QString chartTable(ChartOf chart, const QString& monthSuffix)
{
    return chart == ChartOf::Master ? QStringLiteral("NCONT") : monthChart(monthSuffix);
}

LookupResult lookUpAccount(platform::db::Transaction& rTrans, const AccountLookup& rule, const QString& monthSuffix,
                           const QString& text)
{
    const bool lower = rule.match == SymbolMatch::IgnoreCase;
    platform::db::Query q(rTrans);
    // A parameter cannot stand for a table or column, so those are put into the SQL text, while
    // the typed text stays bound.
    q.setSql(QStringLiteral("select first 1 IDCONT, DENCONT, FELCONT, DENUMIRE from %1 where %2 = :t")
                 .arg(chartTable(rule.chart, monthSuffix), lower ? QStringLiteral("lower(DENCONT)") : QStringLiteral("DENCONT")));
    // Both sides must be folded alike: with IgnoreCase, " 401.Ab " is bound as "401.ab" and
    // compared with lower(DENCONT).
    q.set("t", lower ? text.trimmed().toLower() : text.trimmed());
    q.open();
    LookupResult r;
    if (!q.eof()) {
        // Filled before the kind is judged, so a Refused result still says which account was met.
        r.id = q.field(0).asInt();
        r.text = q.field(1).asString().trimmed();
        r.name = q.field(3).asString().trimmed();
        const QString fel = q.field(2).asString().trimmed();
        // For example, "P" passes only Any, while an empty FELCONT passes Any and NotParent but
        // not Final.
        const bool taken = rule.kind == AccountKind::Any || (rule.kind == AccountKind::Final && fel == u"F")
                           || (rule.kind == AccountKind::NotParent && fel != u"P");
        r.outcome = taken ? LookupResult::Found : LookupResult::Refused;
    }
    q.close();
    return r;
}

LookupResult lookUpManagementAccount(platform::db::Transaction& rTrans, const QString& text)
{
    return firstRow(rTrans, QStringLiteral("select first 1 IDCONT, SIMBOL from CONTGEST where SIMBOL = :t"), text.trimmed());
}

LookupResult lookUpClassification(platform::db::Transaction& rTrans, const QString& text)
{
    return firstRow(rTrans, QStringLiteral("select first 1 IDCLASIF, SIMBOLC from CONTCLASIFICARE where SIMBOLC = :t"),
                    text.trimmed());
}

LookupResult lookUpCostCentre(platform::db::Transaction& rTrans, const QString& text)
{
    return firstRow(rTrans, QStringLiteral("select first 1 IDGESTIUNE, SIMBOL from CONTGESTIUNI where SIMBOL = :t"),
                    text.trimmed());
}

LookupResult lookUpNoteType(platform::db::Transaction& rTrans, const QString& text)
{
    // " 12 " is looked up as 12; "12a" or an empty text returns NotFound without a query.
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    return firstRow(rTrans, QStringLiteral("select first 1 IDNOTA, NRNOTA from NOMNOTE where NRNOTA = :t"), number);
}

LookupResult lookUpWarehouse(platform::db::Transaction& rTrans, const QString& text)
{
    platform::db::Query q(rTrans);
    // Two rows are enough to tell a unique name from an ambiguous one. An empty text is a prefix
    // of every name, so it is Several as soon as two warehouses exist.
    q.setSql(QStringLiteral("select first 2 IDGESTIONAR, DENUMIRE from GESTIONAR where lower(DENUMIRE) starting with :t"));
    q.set("t", text.trimmed().toLower());
    q.open();
    LookupResult r;
    if (!q.eof()) {
        r.outcome = LookupResult::Found;
        r.id = q.field(0).asInt();
        r.text = q.field(1).asString().trimmed();
        // A second row replaces the whole result, so the first warehouse's id cannot be taken by
        // mistake.
        if (q.next())
            r = {LookupResult::Several, 0, {}};
    }
    q.close();
    return r;
}

} // namespace setup
