/*
 * Finds counties in JUDETNOU: prepareCounties sets the SQL and its parameter and leaves opening
 * the query to the caller, while countyByName reads the table itself and compares folded names in
 * memory.
 */
#include "catalog/county_list.h"

#include "shell/text/small_routines.h"

namespace catalog {

namespace {
// Both sides of a comparison must pass through here, otherwise equal names would differ.
QString folded(const QString& name) { return shell::FaraDiacritice(name.trimmed()).toLower(); }
} // namespace

void prepareCounties(platform::db::Query& q, const QString& text)
{
    q.setSql(QStringLiteral("select ID, CODJUDET, DENJUDET, CODD394 from JUDETNOU where lower(DENJUDET) like :p"));
    // An empty text becomes "%", which matches every county that has a name.
    q.set("p", text.trimmed().toLower() + u'%');
}

std::optional<County> countyByName(platform::db::Transaction& tr, const QString& name)
{
    // some forty rows: folded here, where s and t with comma or cedilla are one letter
    const QString wanted = folded(name);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, CODJUDET, DENJUDET, CODD394 from JUDETNOU"));
    // The first match in reading order wins.
    for (q.open(); !q.eof(); q.next())
        if (folded(q.field("DENJUDET").asString()) == wanted)
            return County{q.field("ID").asInt(), q.field("CODJUDET").asString().trimmed(),
                          q.field("DENJUDET").asString().trimmed(), q.field("CODD394").asString().trimmed()};
    return std::nullopt;
}

} // namespace catalog
