// The accounting reception's two payment tabs: "Plati efectuate" (payments
// already made, added by the registers of payment documents) and "Plata
// document /Inchide avansuri de trezorerie" (the immediate payment).

#include "platform/ui/grid.h"
#include "receptions/accounting_reception_payments.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/ui/accounting_reception_grids.h"
#include "receptions/ui/accounting_reception_window.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/reception_grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace receptions {

namespace {

// Text that typedNumber rejects comes back as nullopt, so the caller picks the fallback, as the
// exchange rate in legaPlata does with value_or(0).
std::optional<double> valoare(const QLineEdit* e)
{
    std::optional<double> v;
    return typedNumber(e->text(), v) ? v : std::nullopt;
}

// Rounding to two decimals happens only in the displayed text, in the default locale's format; the
// amount held in the model keeps its full precision.
QString suma(double v)
{
    return QLocale().toString(v, 'f', 2);
}

} // namespace

QWidget* TForm30::construiestePlata()
{
    auto* pagina = new QWidget(this);
    auto* l = new QGridLayout(pagina);
    // One logical column takes two grid columns, the label at col * 2 and the editor right after
    // it. For col 1 the label sits in grid column 2 and the editor in 3.
    const auto camp = [&](int rand, int col, const char* eticheta, QWidget* w) {
        l->addWidget(new QLabel(QString::fromUtf8(eticheta), pagina), rand, col * 2);
        l->addWidget(w, rand, col * 2 + 1);
    };
    camp(0, 0, "Nr. document", cxTextEdit1);
    camp(0, 1, "din data", cxDateEdit1);
    camp(0, 2, "Nr. nota contabila", cxCurrencyEdit3);
    // The picker name and mode number given to cuPicker must match a handler in
    // registerAccountingReceptionPickers, here TForm68 with mode 91. Changing one side alone
    // leaves the choice without the code that writes it back.
    camp(1, 0, "Partener corespondent", cuPicker(cxButtonEdit4, "TForm68", 91));
    camp(1, 1, "Cont trezorerie", cuPicker(cxButtonEdit5, "TForm33", 165));
    camp(2, 0, "Suma  in RON", cxCurrencyEdit2);
    camp(2, 1, "Suma  in valuta", cxCurrencyEdit7);
    l->addWidget(new QLabel(QStringLiteral("Operatiuni privind plata cu cardul bancar"), pagina), 3, 0, 1, 2);
    l->addWidget(cxCheckBox8, 3, 3);
    camp(4, 0, "Cont contabil card bancar", cuPicker(cxButtonEdit14, "TForm33", 264));
    camp(4, 1, "Cont viramente interne", cuPicker(cxButtonEdit11, "TForm33", 265));
    camp(5, 0, "Cod categorie", cuPicker(cxButtonEdit15, "TForm941", 5));
    l->addWidget(cxTextEdit3, 5, 2, 1, 2);
    l->addWidget(dxMemo1, 6, 0, 1, 6);
    l->addWidget(new QLabel(QStringLiteral("Se genereaza plata documentului independet de receptie ,cit si nota contabila "
                                           "aferenta acesteia."),
                            pagina),
                 7, 0, 1, 6);
    l->setRowStretch(8, 1);
    // Columns 1, 3 and 5 hold the editors, so they share the spare width while the labels keep
    // their natural size.
    for (int c : {1, 3, 5})
        l->setColumnStretch(c, 1);
    return pagina;
}

void TForm30::legaPlata()
{
    // The payment tab is found as the last one, so a tab added after it would be enabled and
    // disabled in its place. toggled also fires when code sets the box, whereas clicked below
    // fires only for the user, so ticking it from code does not overwrite the payment amounts.
    connect(cxCheckBox2, &QCheckBox::toggled, this, [this](bool bifat) { justFactNir->setTabEnabled(justFactNir->count() - 1, bifat); });
    connect(cxCheckBox2, &QCheckBox::clicked, this, &TForm30::cxCheckBox2Click);
    connect(cxButton3, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm278"), 1); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm269"), 1); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm524"), 2); });
    connect(cxButton2, &QPushButton::clicked, this, &TForm30::stergePlati);
    connect(cxCurrencyEdit3, &QLineEdit::editingFinished, this, &TForm30::LookupNotaPlata);
    connect(cxButtonEdit4, &QLineEdit::editingFinished, this, &TForm30::LookupPartenerPlata);
    // The editor is captured by value because the loop variable is gone when the signal fires;
    // LookupContPlata is then told which of the three account fields was edited.
    for (QLineEdit* e : {cxButtonEdit5, cxButtonEdit14, cxButtonEdit11})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { LookupContPlata(e); });
    connect(cxButtonEdit15, &QLineEdit::editingFinished, this, &TForm30::LookupCategorie);
    // each amount keeps what was typed and the other follows at the header rate
    connect(cxCurrencyEdit2, &QLineEdit::editingFinished, this, [this] {
        // The assignment inside the call stores the header rate in r_.curs and passes the same
        // value on. A rate that cannot be read goes in as 0.
        sumaPlataDinRon(r_.plata, valoare(cxCurrencyEdit2), r_.curs = valoare(dxCurrencyEdit2).value_or(0));
        cxCurrencyEdit7->setText(suma(r_.plata.sumaValuta));
    });
    connect(cxCurrencyEdit7, &QLineEdit::editingFinished, this, [this] {
        sumaPlataDinValuta(r_.plata, valoare(cxCurrencyEdit7), r_.curs = valoare(dxCurrencyEdit2).value_or(0));
        cxCurrencyEdit2->setText(suma(r_.plata.sumaRon));
    });
    connect(cxCheckBox8, &QCheckBox::toggled, this, [this](bool bifat) { r_.plata.cuCard = bifat; });
}

// Unticking only clears the active flag and returns to the first tab; the amounts stay in
// r_.plata. Ticking proposes paying the whole reception and moves the user to the document number.
void TForm30::cxCheckBox2Click()
{
    const int tab = justFactNir->count() - 1;
    r_.plata.activa = cxCheckBox2->isChecked();
    if (!r_.plata.activa) {
        justFactNir->setCurrentIndex(0);
        return;
    }
    // The totals are recalculated before platesteTotalul takes its amounts from the reception; in
    // the reverse order it could propose a total from before the last edits.
    CalculSume();
    platesteTotalul(r_);
    cxCurrencyEdit2->setText(suma(r_.plata.sumaRon));
    cxCurrencyEdit7->setText(suma(r_.plata.sumaValuta));
    // Qt emits toggled before clicked, so the handler in legaPlata has already enabled this tab by
    // the time it is selected.
    justFactNir->setCurrentIndex(tab);
    cxTextEdit1->setFocus();
}

void TForm30::stergePlati()
{
    QList<int> randuri = plati->selectedRows();
    if (randuri.isEmpty()
        || !s_.messages().confirma(QStringLiteral("Receptii"), QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
        return;
    // Rows are removed from the highest index down so that a removal does not shift those still
    // waiting. With rows 1 and 3 selected, removing 1 first would move the old row 3 to index 2.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        if (r >= 0 && r < r_.plati.size())
            r_.plati.removeAt(r);
    arataLinii(*plati, r_.plati);
}

} // namespace receptions
