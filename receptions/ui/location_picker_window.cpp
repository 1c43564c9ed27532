/*
 * Lets the user narrow the storage locations by typing and pick one. Each change of the filter
 * runs the query again, and the chosen row goes to the shell's pickers together with the mode,
 * which selects the receiver. The mode therefore has to be set before the window is run.
 */
#include "receptions/ui/location_picker_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "receptions/ui/filter_picker_layout.h"
#include "receptions/ui/reception_controls.h"
#include "shell/ui/picked_rows.h"

#include <QLineEdit>
#include <QPushButton>

namespace receptions {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

TForm179::TForm179(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm179"));
    setWindowTitle(QStringLiteral("Locatii valide"));
    dxEdit1 = lineEdit(this, "dxEdit1");
    grid = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENLOCATIE"), QStringLiteral("Locatia"), ValueKind::Text, 220).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("OBS"), QStringLiteral("Observatii"), ValueKind::Text, 220),
               GridColumn(QStringLiteral("AMPRENTA"), QStringLiteral("AMPRENTA")).hidden(false),
               GridColumn(QStringLiteral("IDLOCATIE"), QStringLiteral("IDLOCATIE"), ValueKind::Integer).hidden(false)});
    bValidare = button(this, QStringLiteral("&Validare"), "bValidare");
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");
    layOutFilterPicker(this, dxEdit1, grid, {bValidare, bIesire});
    resize(560, 480);
    // Typing requeries at once, while Enter in the filter box, the button and a choice in the list
    // all end in ValidareLocatie.
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm179::InterogareLocatii);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TForm179::ValidareLocatie);
    connect(bValidare, &QPushButton::clicked, this, &TForm179::ValidareLocatie);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::chooseOnEnterOrDoubleClick(grid->view(), [this] { ValidareLocatie(); });
}

void TForm179::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareLocatii();
    dxEdit1->setFocus();
}

void TForm179::InterogareLocatii()
{
    // A read that threw before its commit would leave the transaction open, so it is ended here
    // before the next one.
    if (rTr_.inTransaction())
        rTr_.commit();
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select DENLOCATIE, OBS, AMPRENTA, IDLOCATIE from LOCATII where lower(AMPRENTA) like :F "
                            "order by AMPRENTA"));
    // Both sides are lowercased and the wildcard stands only at the end, so typing A1 gives a1%
    // and finds codes that begin with A1 or a1. An empty filter gives a lone %, which matches
    // every code that is not null.
    q.set("F", dxEdit1->text().trimmed().toLower() + u'%');
    q.execute();
    grid->fill(q);
    rTr_.commit();
}

void TForm179::ValidareLocatie()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    // The dialog closes only if the pickers report success; otherwise it stays open for another
    // choice.
    if (s_.pickers().choose(QStringLiteral("TForm179"), mod_, {shell::pickedRow(*grid, r)}))
        accept();
}

void registerLocationPicker(shell::Services& services)
{
    // The opener keeps a reference to services, which must outlive the registration. Each call
    // builds a new window, so no filter text carries over.
    services.pickers().setOpener(QStringLiteral("TForm179"), [&services](int mode) {
        TForm179 w(services);
        w.SeteazaModAlegere(mode);
        w.exec();
    });
}

} // namespace receptions
