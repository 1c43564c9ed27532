/*
 * Shows the VAT rate periods from PROCENTETVA in a grid that can be printed or exported. The rows
 * are read each time the window is shown, and both outputs are given the grid itself, so they need
 * no query of their own.
 */
#include "setup/ui/vat_rates_window.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "setup/ui/grid_commands.h"
#include "setup/ui/named_control.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

TForm26::TForm26(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm26"));
    setWindowTitle(QStringLiteral("Procente TVA"));
    // Only QDialog closes on Escape by itself; this window is a plain QWidget and needs the
    // handler.
    platform::ui::closeOnEscape(this);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DATAMIN"), QStringLiteral("De la data"), ValueKind::Date, 110).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("DATAMAX"), QStringLiteral("Pina la data"), ValueKind::Date, 110),
               GridColumn(QStringLiteral("VALTVA"), QStringLiteral("Cota TVA"), ValueKind::Number, 90).formatted(QStringLiteral("0.00"))});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    tipareste = named<QPushButton>(this, nullptr, "&Tipareste");
    exportExcel = named<QPushButton>(this, nullptr, "&Export in Excel");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(tipareste);
    jos->addWidget(exportExcel);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(480, 420);
    // Passing the window as context ends the connection when it is destroyed, so the lambda cannot
    // run with a dangling pointer.
    connect(tipareste, &QPushButton::clicked, this,
            [this] { printGrid(s_, this, *cxGrid1DBTableView1, QStringLiteral("Procente TVA")); });
    connect(exportExcel, &QPushButton::clicked, this,
            [this] { exportGrid(s_, this, *cxGrid1DBTableView1, QStringLiteral("Procente TVA"), QStringLiteral("Procente TVA")); });
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// Runs on each show, so a window that was closed and is shown again has fresh rates.
void TForm26::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Interogare();
}

// Sorting by DATAMIN puts the periods in order of their start date. The grid is filled inside the
// lambda because the query ends with it.
void TForm26::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from PROCENTETVA order by DATAMIN"));
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

} // namespace setup
