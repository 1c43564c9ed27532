/*
 * Shows a supplier's paid advances and passes the chosen one to the accounting reception that
 * opened the window. The caller sets IdPartener and mode 2 before showing it, since showEvent
 * loads the list at once. Interogare keeps the records in avansuri_ and fills the grid from them
 * in the same order. ValideazaAlegerea relies on that order to get from the current row back to
 * its record, which it gives to stornoAvans before closing.
 */
#include "receptions/ui/supplier_advances_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/ui/accounting_reception_window.h"
#include "receptions/ui/reception_controls.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The reception is held by reference and written to on choosing, so it must outlive this window.
TForm957::TForm957(shell::Services& services, TForm30& receptie, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), receptie_(receptie), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm957"));
    setWindowTitle(QStringLiteral("Dosar avansuri furnizori"));
    // Gives the four amount columns one width and one number format; the remaining quantity is
    // built separately, without that format.
    const auto suma = [](const char* camp, const char* titlu) {
        return GridColumn(QLatin1String(camp), QLatin1String(titlu), ValueKind::Number, 90).formatted(QStringLiteral(",0.00"));
    };
    // The order of these nine columns must match the value list in Interogare, which fills cells
    // by position; a column added or moved here has to change there too.
    grid = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NRDOC"), QStringLiteral("Nr. factura"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("DATA"), QStringLiteral("Data"), ValueKind::Date, 80),
               GridColumn(QStringLiteral("EXPLICATII"), QStringLiteral("Explicatii"), ValueKind::Text, 200),
               GridColumn(QStringLiteral("MONEDA"), QStringLiteral("Moneda"), ValueKind::Text, 60),
               suma("SUMAAVANS", "Avans RON"), suma("SUMAAVANSVALUTA", "Avans valuta"), suma("ramasron", "Ramas RON"),
               suma("restval", "Ramas valuta"),
               GridColumn(QStringLiteral("cantram"), QStringLiteral("Cantitate ramasa"), ValueKind::Number, 100)});
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    bAlege = button(this, QStringLiteral("&Alege"), "bAlege");
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(bAlege);
    jos->addWidget(bIesire);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(jos);
    resize(1040, 420);
    connect(bAlege, &QPushButton::clicked, this, &TForm957::ValideazaAlegerea);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    // Enter and double click bypass bAlege, so disabling the button does not stop them;
    // ValideazaAlegerea checks the row itself.
    platform::ui::chooseOnEnterOrDoubleClick(grid->view(), [this] { ValideazaAlegerea(); });
    platform::ui::closeOnEscape(this);
}

void TForm957::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Interogare();
    grid->setFocus();
}

void TForm957::Interogare()
{
    // Emptied before the read, so that if the read does not complete, the grid shows its empty
    // text instead of the previous partner's advances.
    avansuri_.clear();
    shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] { avansuri_ = avansuriPlatite(rTr_, IdPartener); });
    grid->fillRows(static_cast<int>(avansuri_.size()), [this](int r) {
        const AvansFurnizor& a = avansuri_[r];
        // One value per grid column, in the constructor's order.
        return QVariantList{a.nrdoc, a.data, a.explicatii, a.moneda, a.sumaAvans, a.sumaValuta, a.ramasron, a.restval, a.cantram};
    });
    bAlege->setEnabled(!avansuri_.isEmpty());
}

void TForm957::ValideazaAlegerea()
{
    const int r = grid->currentRow();
    // ModAlegere starts at 0, so nothing can be chosen until the caller sets mode 2. The range
    // test covers an empty list, where there is no current row to index avansuri_ with.
    if (ModAlegere != 2 || r < 0 || r >= avansuri_.size())
        return;
    // Runs before accept(), so the reception's line has been handled by the time the caller's
    // exec() returns.
    receptie_.stornoAvans(avansuri_[r]);
    accept();
}

} // namespace receptions
