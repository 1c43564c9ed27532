/*
 * Saves, lists, reads and deletes production templates, each a header row in SABLOANEPRODUCTIE
 * with ordered steps in SABLONPRODUCTIE. A save is checked in memory first; the test for a taken
 * code and the writing then share one writeOrRefuse call, so a refusal leaves no half-written
 * template. The two open functions leave the query standing on its first row for the caller to
 * walk, and the reader of a whole template uses the one for steps itself. Texts are trimmed both
 * when written and when read back.
 */
#include "catalog/production_templates.h"
#include "catalog/name_prefix.h"
#include "catalog/refusable_write.h"
#include "catalog/template_rows.h"
#include "platform/db/query.h"


namespace catalog {

namespace {

// Stops at the first failed check, in the order code, name, steps, so one message is shown at a
// time; nullopt means the template may be written.
std::optional<QString> refusalOf(const ProductionTemplate& t)
{
    if (t.cod.trimmed().isEmpty())
        return QStringLiteral("Introduceti codul sablonului");
    if (t.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea sablonului");
    if (t.operatii.isEmpty())
        return QStringLiteral("Introduceti operatiile sablonului");
    // Only the operation's name is required of a step; its section and machine may stay blank.
    // Positions are shown from 1, so a blank name at index 2 is reported as position 3.
    for (int i = 0; i < t.operatii.size(); ++i)
        if (t.operatii[i].operatie.trimmed().isEmpty())
            return QStringLiteral("Introduceti operatia de pe pozitia %1").arg(i + 1);
    return std::nullopt;
}

} // namespace

std::optional<int> SalveazaSablonProductie(platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                           const shell::WorkingContext& ctx, const QString& titlu, int id,
                                           const ProductionTemplate& t)
{
    // Tested before writeOrRefuse, so a bad template never restarts the transaction.
    if (const auto refusal = refusalOf(t)) {
        mesaje.eroare(titlu, *refusal);
        return std::nullopt;
    }
    const TemplateTables tables{QStringLiteral("SABLOANEPRODUCTIE"),
                                QStringLiteral("GEN_SABLOANEPRODUCTIE_ID"),
                                {QStringLiteral("COD"), QStringLiteral("DENUMIRE")},
                                QStringLiteral("SABLONPRODUCTIE"),
                                {QStringLiteral("IDOPERATIE"), QStringLiteral("OPERATIE"), QStringLiteral("IDSECTIE"),
                                 QStringLiteral("SECTIA"), QStringLiteral("IDUTILAJ"), QStringLiteral("UTILAJ")}};
    // The values of each line must keep the order of the step columns listed in `tables`, as they
    // are matched by position.
    QList<QVariantList> lines;
    for (const ProductionStep& s : t.operatii)
        lines << QVariantList{s.idOperatie, s.operatie.trimmed(), s.idSectie, s.sectia.trimmed(), s.idUtilaj, s.utilaj.trimmed()};
    int saved = id;
    const bool ok = writeOrRefuse(wTr, mesaje, titlu, [&] {
        platform::db::Query q(wTr);
        // ID <> :id leaves out the template's own row, so saving template 7 with its code
        // unchanged is no duplicate. Both sides are in lower case: "AB1" and "ab1" count as the
        // same code.
        q.setSql(QStringLiteral("select count(*) from SABLOANEPRODUCTIE where lower(COD) = :cod and ID <> :id"));
        q.set("cod", t.cod.trimmed().toLower());
        q.set("id", id);
        q.execute();
        // Thrown rather than returned, since only an exception makes writeOrRefuse roll back and
        // show the text.
        if (q.field(0).asInt() > 0)
            throw Refusal{QStringLiteral("Exista deja un sablon cu codul ") + t.cod.trimmed()};
        q.close();
        saved = writeTemplate(wTr, ctx, tables, id, {t.cod.trimmed(), t.denumire.trimmed()}, lines);
    });
    if (!ok)
        return std::nullopt;
    return saved;
}

void openProductionTemplateList(platform::db::Query& q, const QString& search)
{
    const PrefixCondition cod = prefixCondition(QStringLiteral("COD"), QStringLiteral("cauta"), search);
    // Both conditions use the one parameter name, so a single set below serves code and name.
    const PrefixCondition nume = prefixCondition(QStringLiteral("DENUMIRE"), QStringLiteral("cauta"), search);
    q.setSql(QStringLiteral("select * from SABLOANEPRODUCTIE") +
             (cod.sql.isEmpty() ? QString() : QStringLiteral(" where ") + cod.sql + QStringLiteral(" or ") + nume.sql) +
             QStringLiteral(" order by COD"));
    // Without a condition the statement has no where clause, hence no :cauta to set, and lists
    // every template.
    if (!cod.sql.isEmpty())
        q.set("cauta", cod.value);
    q.open();
}

void openProductionTemplateSteps(platform::db::Query& q, int id)
{
    q.setSql(QStringLiteral("select * from SABLONPRODUCTIE where IDSABLON = :id order by NRPOZ"));
    q.set("id", id);
    q.open();
}

// An unknown id gives an empty template, not an error.
ProductionTemplate CitesteSablonProductie(platform::db::Transaction& tr, int id)
{
    ProductionTemplate t;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select COD, DENUMIRE from SABLOANEPRODUCTIE where ID = :id"));
    q.set("id", id);
    q.execute();
    if (q.eof())
        return t;
    t.cod = q.field(0).asString().trimmed();
    t.denumire = q.field(1).asString().trimmed();
    // The same query is reopened for the steps, so the header's fields must be read before this
    // loop.
    for (openProductionTemplateSteps(q, id); !q.eof(); q.next())
        t.operatii << ProductionStep{q.field("IDOPERATIE").asInt(), q.field("OPERATIE").asString().trimmed(),
                                     q.field("IDSECTIE").asInt(),   q.field("SECTIA").asString().trimmed(),
                                     q.field("IDUTILAJ").asInt(),   q.field("UTILAJ").asString().trimmed()};
    return t;
}

// False means either that the user declined or that the delete failed.
bool StergeSablonProductie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QString& titlu, int id,
                           const QString& denumire)
{
    if (!mesaje.confirma(titlu, QStringLiteral("Sigur stergeti sablonul ") + denumire.trimmed() + QStringLiteral(" ?"), 3))
        return false;
    return writeOrRefuse(wTr, mesaje, titlu, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from SABLOANEPRODUCTIE where ID = :id"));
        q.set("id", id);
        q.execute();
    }, QStringLiteral("Sablonul este folosit si nu poate fi sters"));
}

} // namespace catalog
