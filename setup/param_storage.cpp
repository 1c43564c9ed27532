/*
 * Loads the accounting parameters from four tables into a ParamConturi and writes their ids back.
 * Both directions take the columns and fields from the catalogue, grouped by place: the item row,
 * the partner row, the CONTARITREZO rows and the company data. Texts are looked up from the ids
 * while loading and are not written. The work runs in the caller's transaction, which is neither
 * committed nor rolled back here.
 */
#include "setup/param_storage.h"
#include "setup/param_catalogue.h"

#include "platform/db/query.h"

#include <QStringList>

namespace setup {

namespace {

// The text of the record an id names, as a sub-select on `column`; none for 0
// (the "not set" value, even where a record 0 exists).
QString textOf(ParamFamily family, const QString& column)
{
    // For a client account this gives (select first 1 DENCONT from NCONT where IDCONT =
    // r.IDCONTCLIENT and IDCONT <> 0). The column must carry its r. prefix: a bare IDNOTA inside
    // the NOMNOTE lookup would mean that table's own column and match any record.
    const auto select = [&](const char* text, const char* table, const char* key) {
        return QStringLiteral("(select first 1 %1 from %2 where %3 = %4 and %3 <> 0)")
            .arg(QLatin1String(text), QLatin1String(table), QLatin1String(key), column);
    };
    // Each family has its own text and key column; both account families read the same chart.
    switch (family) {
    case ParamFamily::FinalAccount:
    case ParamFamily::NotParentAccount:
        return select("DENCONT", "NCONT", "IDCONT");
    case ParamFamily::ManagementAccount:
        return select("SIMBOL", "CONTGEST", "IDCONT");
    case ParamFamily::Classification:
        return select("SIMBOLC", "CONTCLASIFICARE", "IDCLASIF");
    case ParamFamily::CostCentre:
        return select("SIMBOL", "CONTGESTIUNI", "IDGESTIUNE");
    case ParamFamily::NoteType:
        return select("NRNOTA", "NOMNOTE", "IDNOTA");
    case ParamFamily::Warehouse:
        return select("DENUMIRE", "GESTIONAR", "IDGESTIONAR");
    }
    return {};
}

// Keeps catalogue order, and the pointers stay valid because the catalogue lives as long as the
// program.
QVector<const ParamEntry*> entriesOf(ParamPlace place)
{
    QVector<const ParamEntry*> out;
    for (const ParamEntry& e : paramCatalogue())
        if (e.place == place)
            out << &e;
    return out;
}

// Sets both halves of one parameter, with a null id becoming 0. An id that has no record keeps its
// number but gets an empty text.
void take(ParamConturi& p, const ParamEntry& e, const platform::db::Query& q, const QString& idColumn,
          const QString& textColumn)
{
    (p.*e.setId)(q.field(idColumn).isNull() ? 0 : q.field(idColumn).asInt());
    (p.*e.setText)(q.field(textColumn).asString().trimmed());
}

// The row of item "-" or partner 0: each parameter's column and its record's text.
void loadRow(platform::db::Transaction& rTrans, ParamConturi& p, ParamPlace place, const QString& from)
{
    QStringList columns;
    // The T_ alias keeps the text apart from the id column, and the reading loop below rebuilds
    // the same name.
    for (const ParamEntry* e : entriesOf(place))
        columns << QStringLiteral("r.%1, %2 as T_%1").arg(e->column, textOf(e->family, QStringLiteral("r.") + e->column));
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select first 1 %1 from %2").arg(columns.join(QStringLiteral(", ")), from));
    q.open();
    // Without a row the parameters keep their defaults, 0 and empty.
    if (!q.eof())
        for (const ParamEntry* e : entriesOf(place))
            take(p, *e, q, e->column, QStringLiteral("T_") + e->column);
    q.close();
}

void loadOperations(platform::db::Transaction& rTrans, ParamConturi& p)
{
    QStringList columns{QStringLiteral("r.ID")};
    // The chart lookup fits both columns in all rows, as the catalogue has only FinalAccount
    // entries for them.
    for (const QString c : {QStringLiteral("IDCONTDEBIT"), QStringLiteral("IDCONTCREDIT")})
        columns << QStringLiteral("r.%1, %2 as T_%1").arg(c, textOf(ParamFamily::FinalAccount, QStringLiteral("r.") + c));
    columns << QStringLiteral("r.IDNOTA, %1 as T_IDNOTA").arg(textOf(ParamFamily::NoteType, QStringLiteral("r.IDNOTA")));
    platform::db::Query q(rTrans);
    // by ID, so that the note shared by 13 and 14 shows the one of 14
    q.setSql(QStringLiteral("select %1 from CONTARITREZO r order by r.ID").arg(columns.join(QStringLiteral(", "))));
    for (q.open(); !q.eof(); q.next()) {
        const int id = q.field("ID").asInt();
        // Row 14 fills boxes 54, 55 and 56, the last replacing what row 13 gave. A row whose id no
        // entry uses changes nothing.
        for (const ParamEntry* e : entriesOf(ParamPlace::Operation))
            if (storedOperations(*e).contains(id))
                take(p, *e, q, e->column, QStringLiteral("T_") + e->column);
    }
    q.close();
}

void loadCompanyData(platform::db::Transaction& rTrans, ParamConturi& p)
{
    platform::db::Query q(rTrans);
    // One query for each column, since each joins CONTGEST on its own id. The inner join drops ids
    // that have no record, so they load as 0 with an empty text.
    for (const ParamEntry* e : entriesOf(ParamPlace::CompanyData)) {
        q.setSql(QStringLiteral("select first 1 d.%1, g.SIMBOL from DATEFIRMA d join CONTGEST g on g.IDCONT = d.%1 "
                                "where d.%1 <> 0")
                     .arg(e->column));
        q.open();
        (p.*e->setId)(q.eof() ? 0 : q.field(0).asInt());
        (p.*e->setText)(q.eof() ? QString() : q.field(1).asString().trimmed());
        q.close();
    }
}

// "update or insert" of one row: the fixed key columns, then each parameter's id.
void upsert(platform::db::Query& q, const ParamConturi& p, const QString& table, const QStringList& keyColumns,
            const QVariantList& keyValues, const QVector<const ParamEntry*>& entries, const QString& matching)
{
    // Columns and values grow in step, keys first: the partner row starts with IDPARTENER and :k0,
    // then IDCONTFURNIZOR and :p0.
    QStringList columns = keyColumns, values;
    for (int i = 0; i < keyColumns.size(); ++i)
        values << QStringLiteral(":k%1").arg(i);
    for (int i = 0; i < entries.size(); ++i) {
        columns << entries.at(i)->column;
        values << QStringLiteral(":p%1").arg(i);
    }
    q.setSql(QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
                 .arg(table, columns.join(u','), values.join(u','), matching));
    for (int i = 0; i < keyValues.size(); ++i)
        q.setVariant(QStringLiteral("k%1").arg(i), keyValues.at(i));
    // An unset parameter is bound as 0, so it overwrites the stored id and does not leave it as it
    // was.
    for (int i = 0; i < entries.size(); ++i)
        q.set(QStringLiteral("p%1").arg(i), p.*entries.at(i)->id);
    q.execute();
    q.close();
}

} // namespace

// The four steps fill separate fields, so their order does not affect the result.
ParamConturi loadParameters(platform::db::Transaction& rTrans)
{
    ParamConturi p;
    loadCompanyData(rTrans, p);
    loadRow(rTrans, p, ParamPlace::ItemDefaults, QStringLiteral("CONTARIPRODUSE r where r.IDPROD = '-' order by r.ID"));
    loadRow(rTrans, p, ParamPlace::PartnerDefaults, QStringLiteral("PARTENERI r where r.IDPARTENER = 0"));
    loadOperations(rTrans, p);
    return p;
}

// Reuses one query for all statements, closing it after each. If a statement throws, the earlier
// ones are already executed in the transaction, so the caller has to roll back.
void writeParameters(platform::db::Transaction& wTrans, const ParamConturi& p)
{
    platform::db::Query q(wTrans);
    upsert(q, p, QStringLiteral("CONTARIPRODUSE"), {QStringLiteral("IDPROD")}, {QStringLiteral("-")},
           entriesOf(ParamPlace::ItemDefaults), QStringLiteral("IDPROD,IDGESTIUNE"));
    upsert(q, p, QStringLiteral("PARTENERI"), {QStringLiteral("IDPARTENER")}, {0}, entriesOf(ParamPlace::PartnerDefaults),
           QStringLiteral("IDPARTENER"));
    // All 17 rows are written, and missing ones are inserted.
    for (int id = 1; id <= 17; ++id) {
        QVector<const ParamEntry*> row;
        for (const ParamEntry* e : entriesOf(ParamPlace::Operation))
            if (storedOperations(*e).contains(id))
                row << e;
        QStringList columns{QStringLiteral("ID"), QStringLiteral("DENUMIRE"), QStringLiteral("IDCONTDEBIT"),
                            QStringLiteral("IDCONTCREDIT"), QStringLiteral("IDNOTA")};
        // The order must match `columns`, because the ids are placed by column position:
        // IDCONTDEBIT is 2, IDCONTCREDIT 3 and IDNOTA 4. An operation entry with another column
        // would give index -1.
        QVariantList values{id, operationName(id), 0, 0, 0};
        for (const ParamEntry* e : row)
            values[columns.indexOf(e->column)] = p.*e->id;
        // rows 15 to 17 have no account boxes: their accounts are written 0
        q.setSql(QStringLiteral("update or insert into CONTARITREZO (ID, DENUMIRE, IDCONTDEBIT, IDCONTCREDIT, IDNOTA) "
                                "values (:ID, :DENUMIRE, :IDCONTDEBIT, :IDCONTCREDIT, :IDNOTA) matching (ID)"));
        for (int i = 0; i < columns.size(); ++i)
            q.setVariant(columns.at(i), values.at(i));
        q.execute();
        q.close();
    }
    // These names must cover the CompanyData entries of the catalogue; one left out here would be
    // loaded but not saved.
    for (const QString column : {QStringLiteral("CENTRUDECONTARE"), QStringLiteral("IDCONTNEINCLUSE"),
                                 QStringLiteral("IDCONTDIRECTE"), QStringLiteral("IDCONTLOHN")})
        for (const ParamEntry* e : entriesOf(ParamPlace::CompanyData))
            if (e->column == column) {
                // A plain update with no condition: it sets the column in whatever rows DATEFIRMA
                // has and adds none.
                q.setSql(QStringLiteral("update DATEFIRMA set %1 = :v").arg(column));
                q.set("v", p.*e->id);
                q.execute();
                q.close();
            }
}

} // namespace setup
