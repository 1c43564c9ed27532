/*
 * Reads journals by SQL in two ways: as a filtered list opened on the caller's query, and as a
 * lookup of one typed number.
 */
#include "setup/vat_journals.h"
#include "setup/list_filter.h"

namespace setup {

void openJournalList(platform::db::Query& q, int filterOption, const QString& filterText)
{
    // The number is compared as text, so the prefix 12 finds 12, 120 and 1234; an option other
    // than 1 also filters by number.
    q.setSql(QStringLiteral("select * from NOMJURNALE where ISACTIV is not null and %1 like :P order by NRJURNAL")
                 .arg(filterOption == 1 ? QStringLiteral("lower(DENUMIRE)") : QStringLiteral("cast(NRJURNAL as varchar(20))")));
    q.set(QStringLiteral("P"), likePrefix(filterText));
    q.open();
}

std::optional<JurnalAles> findJournal(platform::db::Database& db, platform::db::Transaction& tr, const QString& numar)
{
    bool ok = false;
    // Empty, non-numeric or out-of-range text fails here, before a query is made; " 012 " looks
    // for 12.
    const int nr = numar.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDJURNAL, NRJURNAL, DENUMIRE from NOMJURNALE where NRJURNAL = :NR"));
    q.set(QStringLiteral("NR"), nr);
    q.open();
    if (q.eof())
        return std::nullopt;
    const QString den = q.field(2).asString();
    return JurnalAles{q.field(0).asInt(), q.field(1).asString(), den.trimmed(), den};
}

} // namespace setup
