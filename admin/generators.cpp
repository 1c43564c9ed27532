/*
 * Lists the database's generators and sets one of them, on a transaction that the caller must
 * commit.
 */
#include "admin/generators.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace admin {

QVector<ValoareGenerator> InterogareGeneratori(platform::db::Transaction& tr)
{
    QVector<ValoareGenerator> out;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.* from VALOAREGENERATOR a order by a.generator_name "));
    // Names are trimmed here, so SeteazaGenerator needs the exact trimmed name, in the same case.
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field("GENERATOR_NAME").asString().trimmed(), q.field("VALOARE").asInt64()});
    return out;
}

void SeteazaGenerator(platform::db::Transaction& wTrans, const QString& nume, qint64 valoare)
{
    if (valoare < 0)
        throw std::invalid_argument("Numarul nu poate fi negativ!");
    // the name comes from the grid, but it is pasted into DDL: only a listed, plain name
    bool listat = false;
    // The list is read again on each call, so the check holds for the database as this transaction
    // sees it. A statement of this kind takes no parameter for the name.
    for (const ValoareGenerator& g : InterogareGeneratori(wTrans))
        listat = listat || g.nume == nume;
    if (!listat || !platform::db::isSafeIdentifier(nume))
        throw std::invalid_argument("Generatorul nu exista in baza de date.");
    platform::db::Query q(wTrans);
    q.setRawSql(QStringLiteral("set generator %1 to %2 ").arg(nume).arg(valoare));
    q.execute();
}

} // namespace admin
