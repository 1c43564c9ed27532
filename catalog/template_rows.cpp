/*
 * Saves a template as one header row plus its lines, for whatever tables and columns
 * TemplateTables names. The header is written first, because the lines carry its ID in IDSABLON;
 * the old lines are then deleted and the given ones inserted. Nothing is committed here, so when
 * something throws midway the caller has to roll back.
 */
#include "catalog/template_rows.h"
#include "catalog/refusable_write.h"
#include "platform/db/generators.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QDateTime>

namespace catalog {

namespace {

using platform::db::checkedIdentifier;

// Parameters are named after their columns: table T with ID and NUME gives "insert into T(ID,
// NUME) values (:ID, :NUME)". Table and column names cannot be bound as parameters, so they go
// through checkedIdentifier.
QString insertSql(const QString& table, const QStringList& columns)
{
    QStringList names, params;
    for (const QString& c : columns) {
        names << checkedIdentifier(c);
        params << u':' + c;
    }
    return QStringLiteral("insert into ") + checkedIdentifier(table) + u'(' + names.join(u", ") + QStringLiteral(") values (") +
           params.join(u", ") + u')';
}

} // namespace

int writeTemplate(platform::db::Transaction& wTr, const shell::WorkingContext& ctx, const TemplateTables& t, int id,
                  const QVariantList& header, const QList<QVariantList>& lines)
{
    // A new ID is drawn before the insert, so it is known for the lines and for the return value.
    const int saved = id != 0 ? id : static_cast<int>(platform::db::generatorValue(wTr.database(), wTr, t.generator));
    const QStringList stamp{QStringLiteral("OPERATOR"), QStringLiteral("DATAOP"), QStringLiteral("ORAOP")};
    platform::db::Query q(wTr);
    if (id == 0) {
        q.setSql(insertSql(t.header, QStringList{QStringLiteral("ID")} + t.headerColumns + stamp));
    } else {
        QStringList sets;
        for (const QString& c : t.headerColumns + stamp)
            sets << checkedIdentifier(c) + QStringLiteral(" = :") + c;
        q.setSql(QStringLiteral("update ") + checkedIdentifier(t.header) + QStringLiteral(" set ") + sets.join(u", ") +
                 QStringLiteral(" where ID = :ID"));
    }
    const QDateTime now = QDateTime::currentDateTime();
    q.set("ID", saved);
    // Values pair with columns by position; value(i) yields an empty QVariant when the list is
    // shorter than the columns.
    for (int i = 0; i < t.headerColumns.size(); ++i)
        q.setVariant(t.headerColumns[i], header.value(i));
    q.set("OPERATOR", ctx.NumePrenumeUtilizator.trimmed());
    q.set("DATAOP", now.date());
    q.set("ORAOP", now.time());
    q.execute();
    // An update that hits no row means the header was deleted meanwhile; stopping here keeps lines
    // from being written for a missing header.
    if (id != 0 && q.rowsAffected() == 0)
        throw Refusal{QStringLiteral("Sablonul nu mai exista in baza de date")};

    q.setSql(QStringLiteral("delete from ") + checkedIdentifier(t.lines) + QStringLiteral(" where IDSABLON = :id"));
    q.set("id", saved);
    q.execute();
    q.setSql(insertSql(t.lines, QStringList{QStringLiteral("IDSABLON"), QStringLiteral("NRPOZ")} + t.lineColumns));
    // NRPOZ comes from the position in the list, so reordering or removing lines renumbers them
    // without gaps.
    for (int n = 0; n < lines.size(); ++n) {
        q.set("IDSABLON", saved);
        q.set("NRPOZ", n + 1);
        for (int i = 0; i < t.lineColumns.size(); ++i)
            q.setVariant(t.lineColumns[i], lines[n].value(i));
        q.execute();
    }
    return saved;
}

} // namespace catalog
