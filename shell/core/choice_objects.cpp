/*
 * Reads one item's stock through a stored procedure into a new TValStoc owned by the caller.
 */
#include "shell/core/choice_objects.h"
#include "platform/db/query.h"

namespace shell {

std::unique_ptr<TValStoc> TValStoc::InterogareStoc(platform::db::Database& db, platform::db::Transaction& tr, const QString& idProd)
{
    auto v = std::make_unique<TValStoc>();
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select stoc from INTEROGARESTOCURIAPROVIZ2(:idprod) "));
    q.set(QStringLiteral("idprod"), idProd);
    q.open();
    // A null STOC also leaves 0.0; Rezervat is not queried and keeps its default.
    if (!q.eof() && !q.field(QStringLiteral("STOC")).isNull())
        v->Stoc = q.field(QStringLiteral("STOC")).asDouble();
    return v;
}

} // namespace shell
