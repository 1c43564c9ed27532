/*
 * Saves a location and keeps the full codes of its whole subtree in step with its name. The new
 * code is built from the parent's stored code, tested against the other locations, and written;
 * for an existing location the same is then done for each child, level by level. All of it runs
 * inside one guarded write, and a code already taken is reported by throwing a Refusal from any
 * depth.
 */
#include "catalog/locations.h"
#include "catalog/nomenclature_tables.h"
#include "catalog/refusable_write.h"
#include "platform/db/generators.h"

namespace catalog {

namespace {

QString codeOf(platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select AMPRENTA from LOCATII where IDLOCATIE = :id"));
    q.set("id", id);
    q.execute();
    // A parent that is not found gives an empty code, so its child is coded like a top location.
    return q.eof() ? QString() : q.field(0).asString();
}

void refuseTakenCode(platform::db::Transaction& tr, const QString& code, int except)
{
    platform::db::Query q(tr);
    // The location's own row is left out, so saving it unchanged, or changing only letter case,
    // does not clash with itself.
    q.setSql(QStringLiteral("select count(*) from LOCATII where lower(AMPRENTA) = :c and IDLOCATIE <> :id"));
    q.set("c", code.toLower());
    q.set("id", except);
    q.execute();
    if (q.field(0).asInt() > 0)
        throw Refusal{QStringLiteral("Locatia ") + code + QStringLiteral(" exista deja in baza de date")};
}

// Gives every location under `parent` the code under `parentCode`, down the tree.
void recodeChildren(platform::db::Transaction& tr, int parent, const QString& parentCode)
{
    // The children are read into memory first, so the reading query is gone before the rows are
    // updated and the next level begins.
    std::vector<std::pair<int, QString>> children;
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select IDLOCATIE, DENLOCATIE from LOCATII where PARINTE = :p and IDLOCATIE <> 0"));
        q.set("p", parent);
        for (q.open(); !q.eof(); q.next())
            children.emplace_back(q.field(0).asInt(), q.field(1).asString());
    }
    for (const auto& [id, name] : children) {
        const QString code = locationCode(parentCode, name);
        // Renaming "A1" to "B1" turns "A1-R2" into "B1-R2"; if another location holds that code,
        // the exception ends the whole save, not just this branch.
        refuseTakenCode(tr, code, id);
        platform::db::Query u(tr);
        u.setSql(QStringLiteral("update LOCATII set AMPRENTA = :c where IDLOCATIE = :id"));
        u.set("c", code);
        u.set("id", id);
        u.execute();
        recodeChildren(tr, id, code);
    }
}

} // namespace

QString locationCode(const QString& parentCode, const QString& name)
{
    // With "A1-R2" and " P3 " the result is "A1-R2-P3"; with an empty parent code it is just "P3",
    // without a dash.
    return parentCode.isEmpty() ? name.trimmed() : parentCode + u'-' + name.trimmed();
}

std::optional<int> saveLocation(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const NomenclatureValues& values,
                                int parent, std::optional<int> id)
{
    const Nomenclature& n = storageLocations();
    const QString name = values.value(QStringLiteral("DENLOCATIE")).toString().trimmed();
    if (name.isEmpty()) {
        mesaje.eroare(n.title, QStringLiteral("Introduceti denumirea locatiei"));
        return std::nullopt;
    }
    // Row 0 stands for "no parent", so it cannot be edited; this returns without a message.
    if (id && *id == 0)
        return std::nullopt;
    int saved = id.value_or(0);
    const bool ok = writeOrRefuse(wTr, mesaje, n.title, [&] {
        platform::db::Query q(wTr);
        if (id) {
            q.setSql(QStringLiteral("select PARINTE from LOCATII where IDLOCATIE = :id"));
            q.set("id", *id);
            q.execute();
            // For an existing location the stored parent replaces the argument, so a save never
            // moves it in the tree.
            parent = q.eof() ? 0 : q.field(0).asInt();
        }
        const QString code = locationCode(parent == 0 ? QString() : codeOf(wTr, parent), name);
        refuseTakenCode(wTr, code, saved);
        // The number is drawn only after the code has been accepted, so a taken code uses none up.
        if (!id)
            saved = static_cast<int>(platform::db::generatorValue(wTr.database(), wTr, n.generator));
        q.setSql(id ? QStringLiteral("update LOCATII set DENLOCATIE = :DENLOCATIE, TIP = :TIP, OBS = :OBS, AMPRENTA = :AMPRENTA "
                                     "where IDLOCATIE = :IDLOCATIE")
                    : QStringLiteral("insert into LOCATII (IDLOCATIE, DENLOCATIE, TIP, OBS, PARINTE, AMPRENTA) "
                                     "values (:IDLOCATIE, :DENLOCATIE, :TIP, :OBS, :PARINTE, :AMPRENTA)"));
        q.set("IDLOCATIE", saved);
        q.set("DENLOCATIE", name);
        q.set("TIP", values.value(QStringLiteral("TIP")).toString().trimmed());
        q.set("OBS", values.value(QStringLiteral("OBS")).toString().trimmed());
        q.set("AMPRENTA", code);
        // Only the insert has this parameter.
        if (!id)
            q.set("PARINTE", parent);
        q.execute();
        // Runs after the location's own update, so the children are tested against its new code. A
        // new location has no children yet.
        if (id)
            recodeChildren(wTr, saved, code);
    });
    if (!ok)
        return std::nullopt;
    return saved;
}

} // namespace catalog
