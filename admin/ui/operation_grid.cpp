/*
 * Builds the six-column operations grid and fills it from a list of operations. The two functions
 * depend on each other: the values of a row are matched to the columns by position alone.
 */
#include "admin/ui/operation_grid.h"
#include "platform/ui/grid.h"

namespace admin {

platform::ui::Grid* GrilaOperatii(QWidget* parinte, const QString& coloanaCod, const QString& coloanaDenumire)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return new platform::ui::Grid(
        parinte, {GridColumn(QStringLiteral("ID"), coloanaCod, ValueKind::Integer, 90).count(),
                  GridColumn(QStringLiteral("GRUPAPRINCIPALA"), QStringLiteral("Grupa principala"), ValueKind::Text, 130),
                  GridColumn(QStringLiteral("GRUPA"), QStringLiteral("Grupa secundara"), ValueKind::Text, 150),
                  GridColumn(QStringLiteral("TIPOPERATIE"), QStringLiteral("Tip operatie"), ValueKind::Text, 100),
                  GridColumn(QStringLiteral("DENUMIRE"), coloanaDenumire, ValueKind::Text, 260),
                  GridColumn(QStringLiteral("OBSERVATII"), QStringLiteral("Explicatii"), ValueKind::Text, 260)});
}

void UmpleOperatii(platform::ui::Grid& grila, const QList<admin::Operatie>& operatii)
{
    // Row i comes from operatii[i], which lets callers use a row number as an index into their
    // list. A column added or moved in GrilaOperatii needs the same change here.
    grila.fillRows(int(operatii.size()), [&](int i) {
        const admin::Operatie& o = operatii[i];
        return QVariantList{o.id, o.grupaPrincipala, o.grupa, o.tipOperatie, o.denumire, o.observatii};
    });
}

} // namespace admin
