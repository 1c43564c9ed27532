/*
 * Turns Enter in the code box into one scan whose lines join the open invoice. The key handler
 * checks the source store and the code, then CautaCodBare gathers the invoice's keys, partner,
 * price list, rate and currency and hands them to the sales routine together with this object's
 * own read and write transactions. New lines reach the grid, and the window's totals are
 * recalculated unless the scan was refused.
 */
#include "sales/ui/invoice_barcode_entry.h"

#include "platform/ui/typed_number.h"
#include "sales/invoice_barcode.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_window.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace sales {

namespace {

// Text that typedNumber rejects or leaves without a value counts as 0.
double numar(const QLineEdit* e)
{
    std::optional<double> v;
    return platform::ui::typedNumber(e->text(), v) && v ? *v : 0;
}

} // namespace

IntrareCodBare::IntrareCodBare(TForm41& w, shell::Services& services)
    : QObject(&w), w_(w), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    dxEdit1 = new QLineEdit(&w);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    connect(dxEdit1, &QLineEdit::returnPressed, this, [this] { dxEdit1KeyPress(); });
}

void IntrareCodBare::dxEdit1KeyPress()
{
    if (w_.factura().idGestiune == 0) {
        s_.messages().eroare(QStringLiteral("Facturari"), QStringLiteral("Selectati gestiunea/Depozit sursa"));
        w_.cxButtonEdit3->setFocus();
        return;
    }
    if (dxEdit1->text().trimmed().isEmpty()) {
        w_.cxTextEdit16->setFocus();
        return;
    }
    // A quantity of 0 scans as 1, which is also what the box holds after a successful scan; -2
    // goes through as -2.
    const double q = numar(w_.dxCurrencyEdit1);
    CautaCodBare(dxEdit1->text(), q != 0 ? q : 1);
}

void IntrareCodBare::CautaCodBare(const QString& cod, double cantitate)
{
    const Factura& f = w_.factura();
    Scanare s;
    s.cod = cod;
    s.cantitate = cantitate;
    s.cheie = {f.idGestiune, f.idDoc, f.idDocTmp};
    s.idPartener = f.idPartener;
    s.idListaPret = f.idListaPret;
    s.curs = numar(w_.cxCurrencyEdit2);
    s.moneda = w_.cxLookupComboBox1->currentText();
    RezultatScanare r;
    try {
        shell::ReadScope rs(rTr_);
        s.preturiCuAmanuntul = shell::ConstantaDa(s_.tg().dgest, rTr_, QStringLiteral("Preturi cu amanuntul la vanzare"));
        r = sales::CautaCodBare(rTr_, wTr_, s, int(f.linii.size()), [this] { return w_.PozitieVida(); }, s_.messages());
    } catch (const std::exception&) {
        // With the flag set, the typed code and quantity stay in their boxes and no line is added,
        // but the totals are still recalculated.
        r.eroare = true;
    }
    if (r.refuzat)
        return;
    if (!r.eroare) {
        w_.linii() << r.linii;
        arataLinii(*w_.lc, w_.linii());
        w_.dxCurrencyEdit1->setText(QStringLiteral("0"));
        dxEdit1->clear();
        w_.dxCurrencyEdit1->setFocus();
    }
    w_.CalculValori();
}

IntrareCodBare* adaugaCodBare(TForm41& w, shell::Services& services, QHBoxLayout* bara)
{
    auto* i = new IntrareCodBare(w, services);
    auto* l = new QLabel(QStringLiteral("Cod bare/lot"));
    l->setBuddy(i->dxEdit1);
    bara->addWidget(l);
    bara->addWidget(i->dxEdit1, 2);
    return i;
}

} // namespace sales
