/*
 * Shows the earlier receptions of one item in a modal popup at a given point. The rows are read
 * completely into the grid before the popup opens, and the call returns when it is closed.
 */
#include "receptions/ui/item_history_popup.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "receptions/reception_lookups.h"

#include <QDialog>
#include <QVBoxLayout>

namespace receptions {

void showItemHistory(QWidget* parent, platform::db::Transaction& rTr, const QString& idprod, const QPoint& at,
                     const ItemHistoryCaptions& captions)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // Builds the quantity and price columns, so that the caller's twoDecimals choice applies to
    // all of them alike.
    const auto numar = [&](const char* field, const QString& caption, int width = 85) {
        GridColumn c(QLatin1String(field), caption, ValueKind::Number, width);
        if (captions.twoDecimals)
            c.formatted(QStringLiteral("#,##0.00;-#,##0.00"));
        return c;
    };
    // The popup lives on the stack and owns its grid, so both are gone when the function returns.
    // exec at the end keeps it alive while it is shown.
    QDialog popup(parent, Qt::Popup);
    popup.setObjectName(QStringLiteral("Istoric"));
    auto* list = new platform::ui::Grid(
        &popup, {GridColumn(QStringLiteral("NRDOC"), captions.nrDoc),
                 GridColumn(QStringLiteral("DATA"), QStringLiteral("Data"), ValueKind::Date, 80),
                 numar("CANTITATE", captions.quantity, 80),
                 numar("PRETUNITAR", QStringLiteral("Pret  receptie (RON)")),
                 numar("PRETINVALUTA", QStringLiteral("Pret receptie (EUR)")),
                 numar("PRETVALUTAACHIZITII", QStringLiteral("Pret  necesar (EUR)")),
                 GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 180),
                 GridColumn(QStringLiteral("DENLUCRARE"), QStringLiteral("Obiectiv")),
                 GridColumn(QStringLiteral("DURATAAPROVIZ"), QStringLiteral("Termen de livrare (zile)"), ValueKind::Integer, 130)});
    list->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    auto* l = new QVBoxLayout(&popup);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(list);
    platform::db::Query q(rTr);
    prepareItemHistory(q, idprod);
    q.execute();
    list->fill(q);
    // The query is closed and the transaction committed before exec, so the caller's read
    // transaction does not stay open for as long as the user looks at the list.
    q.close();
    rTr.commit();
    popup.resize(1000, 260);
    popup.move(at);
    popup.exec();
}

} // namespace receptions
