/*
 * Describes changes to many partners or bank accounts as data and applies them key by key. The
 * builders touch no database: each returns the table, the SET text, its parameters and an optional
 * condition. AplicaSelectiei turns that into one statement and runs it for each key. Parameter
 * names in the SET text must match the keys of `values`, and CHEIE is taken by the row key. Column
 * names are spliced into the SQL, so they must come from program text.
 */
#include "catalog/partner_mass_update.h"
#include "catalog/partner_lists.h"

#include "platform/db/query.h"

#include <cmath>

namespace catalog {

PartnerUpdate saftCategoryUpdate(int tipPartSaft)
{
    // The same two categories take the attribute in CodPartenerSaft. In SQL, joining text to null
    // gives null, so a missing CODFISC is replaced by empty text and rows without ATRIBUT are
    // skipped. Category 2 with "US" and a null CODFISC stores "02US".
    const bool cuAtribut = tipPartSaft == 1 || tipPartSaft == 2;
    return {QStringLiteral("PARTENERI"),
            cuAtribut ? QStringLiteral("TIPPARTSAFT = :TIP, CODSAFT = :COD || ATRIBUT || coalesce(CODFISC, '')")
                      : QStringLiteral("TIPPARTSAFT = :TIP, CODSAFT = :COD || coalesce(CODFISC, '')"),
            {{QStringLiteral("TIP"), tipPartSaft}, {QStringLiteral("COD"), saftTypeCode(tipPartSaft)}},
            cuAtribut ? QStringLiteral("ATRIBUT is not null") : QString()};
}

PartnerUpdate partnerColumnUpdate(const QString& column, const QVariant& value)
{
    return {QStringLiteral("PARTENERI"), column + QStringLiteral(" = :V"), {{QStringLiteral("V"), value}}, {}};
}

PartnerUpdate partnerDaysUpdate(const QString& column, double days)
{
    // nearbyint follows the current rounding mode, whose default sends halves to the even number;
    // std::round would turn 12.5 into 13.
    return partnerColumnUpdate(column, static_cast<int>(std::nearbyint(days)));
}

const QStringList& partnerD394RegisterTypes()
{
    static const QStringList l{QStringLiteral("Inregistrate in scopuri de TVA in Romania"),
                               QStringLiteral("Neinregistrate in scopuri de TVA in Romania"),
                               QStringLiteral("Persoane impozabile stabilite in UE"),
                               QStringLiteral("Persoane impozabile nestabilite in UE"),
                               QStringLiteral("Persoane fizice"), QStringLiteral("Altele")};
    return l;
}

PartnerUpdate d394TypeUpdate(int position)
{
    // The position counts from 0 and TIPPARTINT from 1: position 4 stores 5 and "Persoane fizice".
    // It must lie between 0 and 5, because at() does no range handling.
    return {QStringLiteral("PARTENERI"), QStringLiteral("TIPPARTINT = :T, TIPPARTSIR = :S"),
            {{QStringLiteral("T"), position + 1}, {QStringLiteral("S"), partnerD394RegisterTypes().at(position).trimmed()}},
            {}};
}

PartnerUpdate countyUpdate(const QString& codJudet, const QString& judet, const QString& codJudetRom)
{
    return {QStringLiteral("PARTENERI"), QStringLiteral("CODJUDET = :C, JUDET = :J, CODJUDETROM = :R"),
            {{QStringLiteral("C"), codJudet}, {QStringLiteral("J"), judet.trimmed()}, {QStringLiteral("R"), codJudetRom}},
            {}};
}

PartnerUpdate deliveryConditionsUpdate(int position, double limitaCredit)
{
    return {QStringLiteral("PARTENERI"), QStringLiteral("CONDPLATA = :P, CONDITIIPLATA = :T, LIMITACREDIT = :L"),
            {{QStringLiteral("P"), position},
             {QStringLiteral("T"), deliveryConditions().value(position).trimmed()},
             {QStringLiteral("L"), limitaCredit}},
            {}};
}

PartnerUpdate bankAccountUpdate(const QString& column, const QVariant& value)
{
    // Naming PBCONT makes AplicaSelectiei match on ID, so the keys must be bank account ids, not
    // partner ids.
    return {QStringLiteral("PBCONT"), column + QStringLiteral(" = :V"), {{QStringLiteral("V"), value}}, {}};
}

void AplicaSelectiei(platform::db::Transaction& wTrans, const QList<int>& keys, const PartnerUpdate& u)
{
    const QString key = u.table == QLatin1String("PBCONT") ? QStringLiteral("ID") : QStringLiteral("IDPARTENER");
    platform::db::Query q(wTrans);
    // A days update gives, for example, "update PARTENERI set NRZILEPLATA = :V where IDPARTENER =
    // :CHEIE"; onlyWhere is added after the key.
    q.setSql(QStringLiteral("update %1 set %2 where %3 = :CHEIE%4")
                 .arg(u.table, u.assignments, key, u.onlyWhere.isEmpty() ? QString() : QStringLiteral(" and ") + u.onlyWhere));
    // An error leaves the loop with earlier keys already updated in `wTrans`, so the caller must
    // roll back to keep all or nothing. A key whose row fails onlyWhere changes nothing and raises
    // no error.
    for (int k : keys) {
        for (auto it = u.values.constBegin(); it != u.values.constEnd(); ++it)
            q.setVariant(it.key(), it.value());
        q.set("CHEIE", k);
        q.execute();
    }
}

} // namespace catalog
