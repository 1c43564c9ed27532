/*
 * Builds the chart of accounts' grid columns in three parts that a grid can combine in its own
 * order. Each call returns new column objects, so changes made for one grid do not reach another.
 */
#include "setup/ui/chart_columns.h"

namespace setup {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

QVector<GridColumn> chartLeadingColumns()
{
    return {
        GridColumn(QStringLiteral("DENCONT"), QStringLiteral("Simbol cont"), ValueKind::Text, 90).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire cont"), ValueKind::Text, 260),
        GridColumn(QStringLiteral("TIPCONT"), QStringLiteral("Tip"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("CLASA"), QStringLiteral("Clasa"), ValueKind::Integer, 45),
        GridColumn(QStringLiteral("GRUPA"), QStringLiteral("Grupa"), ValueKind::Integer, 45),
        GridColumn(QStringLiteral("ESTEPARINTE"), QStringLiteral("Parinte"), ValueKind::Boolean, 50),
        GridColumn(QStringLiteral("VIZIBILSINTETIC"), QStringLiteral("Balanta sinterica"), ValueKind::Boolean, 60),
    };
}

QVector<GridColumn> chartAmountColumns()
{
    // Pairs of field and caption in display order, debit before credit. A further amount needs
    // only a new pair, since the loop gives each the same width and number format.
    const std::pair<const char*, const char*> amounts[] = {
        {"SOLDID", "Sold initial debitor"},       {"SOLDIC", "Sold initial creditor"},
        {"RULAJPD", "Rulaj precedent debitor"},   {"RULAJPC", "Rulaj precedent creditor"},
        {"RULAJCD", "Rulaj luna debitor"},        {"RULAJCC", "Rulaj luna creditor"},
        {"TOTRULD", "Total rulaje debitoare"},    {"TOTRULC", "Total rulaje creditoare"},
        {"TOTSUMED", "Total sume debitoare"},     {"TOTSUMEC", "Total sume creditoare"},
        {"SOLDFD", "Sold final debitor"},         {"SOLDFC", "Sold final creditor"},
    };
    QVector<GridColumn> c;
    for (const auto& [field, caption] : amounts)
        c << GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Number, 95).formatted(QStringLiteral(",0.00"));
    return c;
}

GridColumn chartIdColumn()
{
    // The id travels with the row so that code can read it by name, as selectedAccounts does with
    // IDCONT.
    return GridColumn(QStringLiteral("IDCONT"), QStringLiteral("IDCONT"), ValueKind::Integer).hidden(false);
}

} // namespace setup
