/*
 * Builds one summed number column, editable in place, for each field name and in field order; a
 * field with no caption at its index gets an empty heading.
 */
#include "setup/ui/opening_columns.h"

namespace setup {

QVector<platform::ui::GridColumn> openingAmountColumns(const QStringList& fields, const QStringList& captions)
{
    QVector<platform::ui::GridColumn> c;
    for (int i = 0; i < fields.size(); ++i)
        c << platform::ui::GridColumn(fields.at(i), captions.value(i), platform::ui::ValueKind::Number, 120)
                 .formatted(QStringLiteral(",0.00"))
                 .sum(QStringLiteral(",0.00"))
                 .editableInPlace();
    return c;
}

} // namespace setup
