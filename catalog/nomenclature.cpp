/*
 * Turns a Nomenclature description into the SQL that lists, saves and deletes its rows, so one set
 * of functions serves tables of different shapes. Table and column names cannot be bound as
 * parameters, so this code runs them through checkedIdentifier before joining them into a
 * statement, while values are bound. A save normalises the values and tests the required ones,
 * then looks for missing references and duplicates inside writeOrRefuse, where a thrown Refusal
 * ends the work before the row is written. A description needs at least one field, because the
 * first is read without a test.
 */
#include "catalog/nomenclature.h"
#include "catalog/name_prefix.h"
#include "catalog/refusable_write.h"
#include "platform/db/generators.h"
#include "platform/db/identifiers.h"

namespace catalog {

namespace {

using platform::db::checkedIdentifier;

// A missing tick reads as false and is stored as 0, so a required text on a Tick field never
// fires: "0" is not empty.
QVariant stored(const NomenclatureField& f, const QVariant& v)
{
    if (f.kind == FieldKind::Tick)
        return v.toBool() ? 1 : 0;
    return v.toString().trimmed();
}

// Compares addresses, not contents, so f must be the element inside n.fields; a copy of the field
// would never count as the typed key.
bool isTypedKey(const Nomenclature& n, const NomenclatureField& f)
{
    return n.generator.isEmpty() && &f == &n.fields.front();
}

// Counts the rows with the same value, leaving out the row of key, so that saving a row with its
// text unchanged is not refused as its own duplicate.
bool holdsDuplicate(platform::db::Transaction& tr, const Nomenclature& n, const NomenclatureField& f, const QString& text,
                    const std::optional<QVariant>& key)
{
    const QString column = checkedIdentifier(f.column);
    const bool exact = isTypedKey(n, f);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from ") + checkedIdentifier(n.table) + QStringLiteral(" where ") +
             (exact ? column : QStringLiteral("lower(") + column + u')') + QStringLiteral(" = :v") +
             (key ? QStringLiteral(" and ") + checkedIdentifier(n.key) + QStringLiteral(" <> :k") : QString()));
    q.set("v", exact ? text : text.toLower());
    if (key)
        q.setVariant("k", *key);
    q.execute();
    return q.field(0).asInt() > 0;
}

bool exists(platform::db::Transaction& tr, const QString& tableColumn, const QVariant& value)
{
    // "PRODUSE.IDPROD" splits into table PRODUSE and column IDPROD.
    const QString table = tableColumn.section(u'.', 0, 0), column = tableColumn.section(u'.', 1, 1);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from ") + checkedIdentifier(table) + QStringLiteral(" where ") +
             checkedIdentifier(column) + QStringLiteral(" = :v"));
    q.setVariant("v", value);
    q.execute();
    return q.field(0).asInt() > 0;
}

} // namespace

void openNomenclatureList(platform::db::Query& q, const Nomenclature& n, const QString& search, bool withArchived)
{
    const PrefixCondition prefix = prefixCondition(n.fields.front().column, QStringLiteral("cauta"), search);
    // The condition that is always true lets each optional filter below start with "and",
    // whichever of them apply.
    QString sql = QStringLiteral("select * from ") + checkedIdentifier(n.table) + QStringLiteral(" where 1 = 1");
    if (n.rowZeroIsNone)
        sql += QStringLiteral(" and ") + checkedIdentifier(n.key) + QStringLiteral(" <> 0");
    // A null flag counts as not archived, so rows that never had it set stay in the list.
    if (!n.archived.isEmpty() && !withArchived)
        sql += QStringLiteral(" and coalesce(") + checkedIdentifier(n.archived) + QStringLiteral(", 0) = 0");
    if (!prefix.sql.isEmpty())
        sql += QStringLiteral(" and ") + prefix.sql;
    sql += QStringLiteral(" order by ") + checkedIdentifier(n.orderBy.isEmpty() ? n.key : n.orderBy);
    q.setSql(sql);
    if (!prefix.sql.isEmpty())
        q.set("cauta", prefix.value);
    q.open();
}

std::optional<QVariant> saveNomenclatureRow(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const Nomenclature& n,
                                            NomenclatureValues values, const std::optional<QVariant>& key)
{
    for (const NomenclatureField& f : n.fields) {
        // Skipped rather than defaulted: an entry added to values here would make the column list
        // below write the field.
        if (f.kind == FieldKind::Shown)
            continue;
        values[f.column] = stored(f, values.value(f.column));
        if (!f.requiredText.isEmpty() && values[f.column].toString().isEmpty()) {
            mesaje.eroare(n.title, f.requiredText);
            return std::nullopt;
        }
    }
    // Row 0 is refused without a message. toInt also gives 0 for text that is not a number, so
    // rowZeroIsNone suits integer keys only.
    if (key && n.rowZeroIsNone && key->toInt() == 0)
        return std::nullopt;

    QVariant saved = key.value_or(QVariant());
    const bool ok = writeOrRefuse(wTr, mesaje, n.title, [&] {
        for (const NomenclatureField& f : n.fields) {
            if (!f.mustExistIn.isEmpty() && !exists(wTr, f.mustExistIn, values[f.column]))
                throw Refusal{f.missingText};
            if (!f.duplicateText.isEmpty() && holdsDuplicate(wTr, n, f, values[f.column].toString(), key))
                throw Refusal{f.duplicateText};
        }
        platform::db::Query q(wTr);
        QStringList columns;
        // A typed key is left out on insert, where :cheie already supplies it, but kept on update
        // so that it can be changed: "set IDPROD = :IDPROD ... where IDPROD = :cheie" finds the
        // old code and writes the new one.
        for (const NomenclatureField& f : n.fields)
            if ((key || !isTypedKey(n, f)) && (f.kind != FieldKind::Shown || values.contains(f.column)))
                columns << checkedIdentifier(f.column);
        if (key) {
            QStringList sets;
            for (const QString& c : columns)
                sets << c + QStringLiteral(" = :") + c;
            q.setSql(QStringLiteral("update ") + checkedIdentifier(n.table) + QStringLiteral(" set ") + sets.join(u", ") +
                     QStringLiteral(" where ") + checkedIdentifier(n.key) + QStringLiteral(" = :cheie"));
            q.setVariant("cheie", *key);
        } else {
            // Reached after the checks, so a row they refuse draws no generator number.
            saved = n.generator.isEmpty() ? values.value(n.fields.front().column)
                                          : QVariant(platform::db::generatorValue(wTr.database(), wTr, n.generator));
            QStringList names{checkedIdentifier(n.key)}, params{QStringLiteral(":cheie")};
            for (const QString& c : columns) {
                names << c;
                params << u':' + c;
            }
            // The f_ prefix keeps these parameters apart from those of the fields; a new machine
            // starts as (IDMASINA, DENUMIRE, OPERATIE, ...) values (:cheie, :DENUMIRE,
            // :f_OPERATIE, ...).
            for (const auto& [column, value] : n.insertValues) {
                names << checkedIdentifier(column);
                params << QStringLiteral(":f_") + column;
            }
            q.setSql(QStringLiteral("insert into ") + checkedIdentifier(n.table) + u'(' + names.join(u", ") +
                     QStringLiteral(") values (") + params.join(u", ") + u')');
            q.setVariant("cheie", saved);
            for (const auto& [column, value] : n.insertValues)
                q.setVariant(QStringLiteral("f_") + column, value);
        }
        for (const QString& c : columns)
            q.setVariant(c, values.value(c));
        q.execute();
    });
    if (!ok)
        return std::nullopt;
    return saved;
}

bool deleteNomenclatureRow(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const Nomenclature& n,
                           const QVariant& key, const QString& name)
{
    // Tested before the question, so the user is not asked about a row that must stay.
    if (n.rowZeroIsNone && key.toInt() == 0)
        return false;
    if (!mesaje.confirma(n.title, n.deleteQuestion + name.trimmed() + QStringLiteral(" ?"), 3))
        return false;
    return writeOrRefuse(
        wTr, mesaje, n.title,
        [&] {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("delete from ") + checkedIdentifier(n.table) + QStringLiteral(" where ") +
                     checkedIdentifier(n.key) + QStringLiteral(" = :cheie"));
            q.setVariant("cheie", key);
            q.execute();
        },
        n.inUseText);
}

} // namespace catalog
