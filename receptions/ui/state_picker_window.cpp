/*
 * Lists the states of one item, narrowed as the user types, and hands the chosen row to the
 * shell's pickers. The opener sets the mode and the item before exec(), because showEvent runs the
 * first query with them. Each change of the filter text queries again. Enter in the filter, or
 * Enter or a double click in the grid, leads to ValideazaStarea, which closes the window once the
 * choice is taken.
 */
#include "receptions/ui/state_picker_window.h"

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

TForm388::TForm388(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm388"));
    setWindowTitle(QStringLiteral("Stari posibile pentru articolul"));
    dxEdit1 = lineEdit(this, "dxEdit1");
    grid = new platform::ui::Grid(this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Stari"), ValueKind::Text, 300),
                                         GridColumn(QStringLiteral("POZITIA"), QStringLiteral("POZITIA"), ValueKind::Integer)
                                             .hidden(false)});
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");
    layOutFilterPicker(this, dxEdit1, grid, {bIesire});
    resize(420, 420);
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm388::InterogareStari);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TForm388::ValideazaStarea);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::chooseOnEnterOrDoubleClick(grid->view(), [this] { ValideazaStarea(); });
}

void TForm388::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareStari();
    dxEdit1->setFocus();
}

void TForm388::InterogareStari()
{
    // Ends a transaction still open from an earlier run, for instance one whose execute threw
    // before reaching the commit at the end.
    if (rTr_.inTransaction())
        rTr_.commit();
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select DENUMIRE, POZITIA from STARIARTICOLE where IDPROD = :P and lower(DENUMIRE) like :F "
                            "order by POZITIA"));
    // A prefix match that ignores case: " Nou " becomes "nou%", and an empty filter becomes "%",
    // which lets through every state of the item that has a name.
    q.set("P", IdProd).set("F", dxEdit1->text().trimmed().toLower() + u'%');
    q.execute();
    grid->fill(q);
    rTr_.commit();
}

void TForm388::ValideazaStarea()
{
    const int r = grid->currentRow();
    // Enter in the filter also arrives here, so there may be no current row, as when nothing
    // matches; the window then stays open.
    if (r < 0)
        return;
    // When choose() returns false the window stays open and the user can pick another row.
    if (s_.pickers().choose(QStringLiteral("TForm388"), ModAlegere, {shell::pickedRow(*grid, r)}))
        accept();
}

void registerStatePicker(shell::Services& services)
{
    // The opener keeps a reference to `services`, which must outlive it. Every call builds a new
    // window, so no filter text or item carries over from the last choice.
    services.pickers().setOpener(QStringLiteral("TForm388"), [&services](int mode) {
        TForm388 w(services);
        w.ModAlegere = mode;
        w.IdProd = services.pickers().takeSearch(QStringLiteral("TForm388")).text;
        w.exec();
    });
}

} // namespace receptions
