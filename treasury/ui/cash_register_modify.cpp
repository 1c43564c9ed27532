// "Modifica inregistrarea ..." of TForm107: the payment order behind the focused
// line reopened in its own window, filled from the database, in modify mode.

#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/text/month_dates.h"
#include "treasury/incoming_orders.h"
#include "treasury/payment_orders.h"
#include "treasury/ui/cash_register_print.h"
#include "treasury/ui/cash_register_window.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/quick_entry_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace treasury {

namespace {

const QString kOrdine = QStringLiteral("Ordine de plata");

// Opens the order in window W (TForm277 or TForm106) after the register's checks.
template <typename W, typename Ordin>
void redeschide(shell::Services& s, platform::db::Transaction& rTrans, int idDoc, Ordin (*incarca)(platform::db::Transaction&, int, Predare))
{
    Ordin o;
    // The order is read again by its id, so the checks below use its stored date and journal link,
    // not the cells of the grid.
    if (!shell::readScoped(rTrans, s.messages(), kOrdine, [&] { o = incarca(rTrans, idDoc, Predare::Modificare); }))
        return;
    if (o.idDoc == 0)
        return;   // the order is gone
    // An order with journal lines dated in March is refused while the working month is April; with
    // idJurnCont 0 the same order passes.
    const shell::WorkingContext& ctx = s.context();
    // an order without journal lines may be reopened in any month
    if (o.idJurnCont != 0 && !shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, o.data)) {
        s.messages().eroare(kOrdine, QStringLiteral("Nu pot modifica OP.Nu sunteti in luna curenta !!!"));
        return;
    }
    if (!s.messages().confirma(kOrdine, QStringLiteral("Sigur modific OP cu nr doc ") + o.nrDoc.trimmed(), 3))
        return;
    W* w = s.commands().sharedWindow<W>();
    if (!w)
        return;
    // The window is shared and may already have been used for another order, so both flags and the
    // contents are set again on each call.
    w->SeteazaAprobat(o.aprobat ? 1 : 0);
    w->SeteazaModificare(1);
    w->incarca(o);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

// Acts only on a line with a document id and one of two exact kind texts; balances, day totals and
// other documents are ignored without a message.
void TForm107::Modificainregistrarea1Click()
{
    const int r = rg->currentRow();
    if (r < 0)
        return;
    const int idDoc = rg->value(r, QStringLiteral("rgIDDOC")).toInt();
    const QString tip = rg->value(r, QStringLiteral("rgTipDoc")).toString();
    if (idDoc == 0 || tip.isEmpty())
        return;
    // The kind picks window, order type and loader together; the template makes the loader return
    // the type that is handed to W's incarca.
    if (tip == QLatin1String("Ordin de plata"))
        redeschide<TForm277, PaymentOrder>(s_, rTrans_, idDoc, &incarcaOrdinPlata);
    else if (tip == QLatin1String("Ordin de plata incasat"))
        redeschide<TForm106, IncomingOrder>(s_, rTrans_, idDoc, &incarcaOrdinIncasare);
}

void TForm107::TiparesteRegistrul()
{
    TiparireRegistru t;
    t.cheie = cheie_;
    // The interval counts only when "Numai perioada" is checked and both dates can be read. With a
    // valid start and an empty end it is false, although deLa is still passed on.
    t.interval = cxRadioButton2->isChecked() && !dataDinText(cxDateEdit6->text()).isNull()
                 && !dataDinText(cxDateEdit7->text()).isNull();
    t.deLa = dataDinText(cxDateEdit6->text());
    t.pinaLa = dataDinText(cxDateEdit7->text());
    t.titlu = cxComboBox1->currentText();
    t.cont = cxButtonEdit1->edit->text() + u'-' + cxTextEdit1->text();
    t.sold = sold_;
    // Qualified because the member of the same name hides the free function.
    treasury::TiparesteRegistrul(s_, this, rTrans_, t);
}

} // namespace treasury
