/*
 * Builds and runs insert, update, delete and existence statements for tables and columns named at
 * run time. Names cannot be bound as parameters, so they pass through checkedIdentifier before
 * entering the SQL, while the values are bound. Nothing is committed here: that is left to the
 * owner of the transaction.
 */
#include "catalog/dictionary_rows.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QStringList>

namespace catalog {

using platform::db::checkedIdentifier;

void ScrieRand(platform::db::Transaction& tr, const QString& tabela, const QString& cheie, std::optional<qint64> id,
               const ColoaneRand& coloane)
{
    QStringList nume, parametri, atribuiri;
    // The three lists keep one order. Columns A and B give "A=:A,B=:B" for an update and "(A,B)
    // values (:A,:B)" for an insert; with no columns at all the statement would be malformed.
    for (const auto& [n, v] : coloane) {
        nume << checkedIdentifier(n);
        parametri << QLatin1Char(':') + n;
        atribuiri << n + QStringLiteral("=:") + n;
    }
    platform::db::Query q(tr);
    if (id)
        q.setSql(QStringLiteral("update %1 set %2 where %3 = :CHEIE_RAND")
                     .arg(checkedIdentifier(tabela), atribuiri.join(u','), checkedIdentifier(cheie)));
    else
        q.setSql(QStringLiteral("insert into %1 (%2) values (%3)").arg(checkedIdentifier(tabela), nume.join(u','), parametri.join(u',')));
    for (const auto& [n, v] : coloane)
        q.setVariant(n, v);
    // The key has its own parameter name, so the key column may also stand among the written
    // columns without a clash.
    if (id)
        q.set("CHEIE_RAND", *id);
    q.execute();
}

void StergeRand(platform::db::Transaction& tr, const QString& tabela, const QString& cheie, qint64 id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where %2 = :id").arg(checkedIdentifier(tabela), checkedIdentifier(cheie)));
    q.set("id", id);
    q.execute();
}

bool ValoareExista(platform::db::Transaction& tr, const QString& tabela, const QString& coloana, const QString& valoare,
                   const QString& cheie, std::optional<qint64> exclus, const QString& conditie)
{
    QString sql = QStringLiteral("select first 1 1 from %1 where lower(%2) = lower(:v)")
                      .arg(checkedIdentifier(tabela), checkedIdentifier(coloana));
    // Needed when an existing row is edited, as it would otherwise collide with its own value;
    // cheie must then be given.
    if (exclus)
        sql += QStringLiteral(" and %1 <> :exclus").arg(checkedIdentifier(cheie));
    // Joined as raw SQL, so it must be a condition fixed in the program, never typed text.
    if (!conditie.isEmpty())
        sql += QStringLiteral(" and ") + conditie;
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("v", valoare);
    if (exclus)
        q.set("exclus", *exclus);
    q.open();
    return !q.eof();
}

} // namespace catalog
