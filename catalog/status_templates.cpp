/*
 * Checks, saves, lists, reads and deletes status templates, each a SABLONSTATUS row with ordered
 * stages in SABLONSTATUSP. A save goes through refusalOf first, then hands trimmed values to
 * writeTemplate inside writeOrRefuse, which also wraps the delete. Reading runs the other way:
 * CitesteSablonStatus loads the template row and takes its stages from EtapeSablonStatus, which
 * shares its query with openStatusTemplateStages. The module list ties these together, since its
 * positions are the stored INDEXAPLICARE values.
 */
#include "catalog/status_templates.h"
#include "catalog/name_prefix.h"
#include "catalog/refusable_write.h"
#include "catalog/template_rows.h"
#include "platform/db/query.h"


namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Sablon tracking and status");

// Returns the first problem found, in the order name, module, stages, so the user sees one message
// at a time. Blank text counts as missing because it is trimmed before the test.
std::optional<QString> refusalOf(const StatusTemplate& t)
{
    if (t.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea sablonului");
    // The save looks up the module label with at(), which needs an index inside the list; the
    // default of -1 is refused here.
    if (t.indexAplicare < 0 || t.indexAplicare >= moduleSablonStatus().size())
        return QStringLiteral("Selectati modulul la care se aplica sablonul");
    if (t.etape.isEmpty())
        return QStringLiteral("Introduceti etapele sablonului");
    // Positions are shown counting from 1: a blank name at index 2 is reported as position 3.
    for (int i = 0; i < t.etape.size(); ++i)
        if (t.etape[i].etapa.trimmed().isEmpty())
            return QStringLiteral("Introduceti denumirea etapei de pe pozitia %1").arg(i + 1);
    return std::nullopt;
}

} // namespace

// The position in this list is what INDEXAPLICARE stores, so new modules belong at the end;
// reordering would change the meaning of saved rows.
const QStringList& moduleSablonStatus()
{
    static const QStringList m{QStringLiteral("Oferte clienti")};
    return m;
}

std::optional<int> SalveazaSablonStatus(platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                        const shell::WorkingContext& ctx, int id, const StatusTemplate& t)
{
    if (const auto refusal = refusalOf(t)) {
        mesaje.eroare(kTitlu, *refusal);
        return std::nullopt;
    }
    const TemplateTables tables{QStringLiteral("SABLONSTATUS"),
                                QStringLiteral("GEN_SABLONSTATUS_ID"),
                                {QStringLiteral("DENSABLON"), QStringLiteral("APLICATLA"), QStringLiteral("INDEXAPLICARE")},
                                QStringLiteral("SABLONSTATUSP"),
                                {QStringLiteral("ETAPA"), QStringLiteral("NRZILE"), QStringLiteral("PROCENT"), QStringLiteral("GRUPARE"),
                                 QStringLiteral("RESPONSABIL"), QStringLiteral("EMAIL"), QStringLiteral("OBIECTIV")}};
    // The values must stand in the same order as the stage columns in tables above, as they are
    // paired by position and not by name.
    QList<QVariantList> lines;
    for (const StatusStage& e : t.etape)
        lines << QVariantList{e.etapa.trimmed(),       e.nrZile,           e.procent,           e.grupare.trimmed(),
                              e.responsabil.trimmed(), e.email.trimmed(), e.obiectiv.trimmed()};
    // Set from inside the lambda, because writeOrRefuse itself only reports success; a refused
    // write returns nullopt and not the old id.
    int saved = id;
    const bool ok = writeOrRefuse(wTr, mesaje, kTitlu, [&] {
        saved = writeTemplate(wTr, ctx, tables, id,
                              {t.denumire.trimmed(), moduleSablonStatus().at(t.indexAplicare), t.indexAplicare}, lines);
    });
    if (!ok)
        return std::nullopt;
    return saved;
}

void openStatusTemplateList(platform::db::Query& q, const QString& search, bool withArchived, std::optional<int> index)
{
    // Both conditions use the parameter name cauta and the same search text, so a single value set
    // below serves the two.
    const PrefixCondition nume = prefixCondition(QStringLiteral("DENSABLON"), QStringLiteral("cauta"), search);
    const PrefixCondition modul = prefixCondition(QStringLiteral("APLICATLA"), QStringLiteral("cauta"), search);
    QString sql = QStringLiteral("select * from SABLONSTATUS where 1 = 1");
    // A null ARHIVAT counts as not archived.
    if (!withArchived)
        sql += QStringLiteral(" and coalesce(ARHIVAT, 0) = 0");
    if (index)
        sql += QStringLiteral(" and INDEXAPLICARE = :idx");
    // The parentheses keep the or together; without them a match on the module would bypass the
    // archive and module filters.
    if (!nume.sql.isEmpty())
        sql += QStringLiteral(" and (") + nume.sql + QStringLiteral(" or ") + modul.sql + u')';
    q.setSql(sql + QStringLiteral(" order by ID"));
    if (index)
        q.set("idx", *index);
    if (!nume.sql.isEmpty())
        q.set("cauta", nume.value);
    q.open();
}

// When the id is not found the default template comes back, with an empty name, index -1 and no
// stages.
StatusTemplate CitesteSablonStatus(platform::db::Transaction& tr, int id)
{
    StatusTemplate t;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select DENSABLON, INDEXAPLICARE from SABLONSTATUS where ID = :id"));
    q.set("id", id);
    q.execute();
    if (q.eof())
        return t;
    t.denumire = q.field(0).asString().trimmed();
    t.indexAplicare = q.field(1).asInt();
    q.close();
    t.etape = EtapeSablonStatus(tr, id);
    return t;
}

void openStatusTemplateStages(platform::db::Query& q, int id)
{
    q.setSql(QStringLiteral("select * from SABLONSTATUSP where IDSABLON = :id order by NRPOZ"));
    q.set("id", id);
    q.open();
}

QVector<StatusStage> EtapeSablonStatus(platform::db::Transaction& tr, int id)
{
    QVector<StatusStage> etape;
    platform::db::Query q(tr);
    for (openStatusTemplateStages(q, id); !q.eof(); q.next()) {
        StatusStage e;
        e.etapa = q.field("ETAPA").asString().trimmed();
        e.nrZile = q.field("NRZILE").asInt();
        e.procent = q.field("PROCENT").asDouble();
        e.grupare = q.field("GRUPARE").asString().trimmed();
        e.responsabil = q.field("RESPONSABIL").asString().trimmed();
        e.email = q.field("EMAIL").asString().trimmed();
        e.obiectiv = q.field("OBIECTIV").asString().trimmed();
        etape << e;
    }
    return etape;
}

// False means either that the user declined or that the delete was refused, so a caller cannot
// tell the two apart from the result.
bool StergeSablonStatus(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int id, const QString& denumire)
{
    if (!mesaje.confirma(QStringLiteral("Dosar sabloane tracking/status"),
                         QStringLiteral("Sigur stergeti sablonul ") + denumire.trimmed() + QStringLiteral(" ?"), 3))
        return false;
    return writeOrRefuse(wTr, mesaje, QStringLiteral("Dosar sabloane tracking/status"), [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from SABLONSTATUS where ID = :id"));
        q.set("id", id);
        q.execute();
    }, QStringLiteral("Sablonul este folosit de pozitiile ofertelor si nu poate fi sters"));
}

} // namespace catalog
