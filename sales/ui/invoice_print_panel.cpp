/*
 * Shows the print options as a floating panel of check boxes and two model lists, and converts
 * between these controls and an OptiuniTiparire. One table pairs each check box with its option,
 * and the layout, optiuni() and arata() all loop over it, so they cannot drift apart. The panel
 * also filters the events of the window it belongs to and saves the options when that window is
 * closed.
 */
#include "sales/ui/invoice_print_panel.h"

#include "platform/ui/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

namespace {

// Holds pointers to members, so one constant table serves whichever panel and options object it is
// applied to.
struct Bifa {
    QCheckBox* InvoicePrintPanel::*control;
    bool OptiuniTiparire::*optiune;
};

// The order here is the order on the panel. A check box left out of the table gets no place in the
// layout and is neither read nor filled.
constexpr Bifa kBife[] = {
    {&InvoicePrintPanel::LMDCheckBox4, &OptiuniTiparire::cursValutar},
    {&InvoicePrintPanel::cxCheckBox3, &OptiuniTiparire::denArtRomInvoice},
    {&InvoicePrintPanel::cxCheckBox4, &OptiuniTiparire::tiparesteInRon},
    {&InvoicePrintPanel::cxCheckBox5, &OptiuniTiparire::invoiceProforma},
    {&InvoicePrintPanel::cxCheckBox6, &OptiuniTiparire::comandaClient},
    {&InvoicePrintPanel::cxCheckBox10, &OptiuniTiparire::lotProduse},
    {&InvoicePrintPanel::cxCheckBox11, &OptiuniTiparire::codArticol},
    {&InvoicePrintPanel::cxCheckBox12, &OptiuniTiparire::detaliata},
    {&InvoicePrintPanel::cxCheckBox9, &OptiuniTiparire::obsCaArticol},
    {&InvoicePrintPanel::cxCheckBox13, &OptiuniTiparire::dataScadentei},
    {&InvoicePrintPanel::cxCheckBox16, &OptiuniTiparire::totalCantitate},
    {&InvoicePrintPanel::cxCheckBox17, &OptiuniTiparire::codExternClient},
    {&InvoicePrintPanel::cxCheckBox18, &OptiuniTiparire::obsPozitii},
    {&InvoicePrintPanel::cxCheckBox20, &OptiuniTiparire::denArtRomEngleza},
};

QComboBox* lista(QWidget* parinte, const char* nume, int n) {
    auto* c = new QComboBox(parinte);
    c->setObjectName(QLatin1String(nume));
    // Items are the texts "1" to n, so the index is one less than the model number: model 3 sits
    // at index 2.
    for (int i = 1; i <= n; ++i) c->addItem(QString::number(i));
    return c;
}

}  // namespace

InvoicePrintPanel::InvoicePrintPanel(QWidget* window, const QString& caleIni)
    : FloatingPanel(window, QStringLiteral("cxTabControl7"), QStringLiteral("Optiuni tiparire")), caleIni_(caleIni) {
    using platform::ui::named;
    LMDCheckBox4 = named<QCheckBox>(this, "LMDCheckBox4", "Tipareste curs valutar pe factura");
    cxCheckBox3 = named<QCheckBox>(this, "cxCheckBox3", "Denumirea articolelor in romana la invoice");
    cxCheckBox4 = named<QCheckBox>(this, "cxCheckBox4", "La factura de export tipareste in RON");
    cxCheckBox5 = named<QCheckBox>(this, "cxCheckBox5", "Tipareste Invoice ca factura proforma");
    cxCheckBox6 = named<QCheckBox>(this, "cxCheckBox6", "Tipareste nr. comanda client pe factura");
    cxCheckBox10 = named<QCheckBox>(this, "cxCheckBox10", "Tipareste lot produse");
    cxCheckBox11 = named<QCheckBox>(this, "cxCheckBox11", "Tipareste cod articol produse");
    cxCheckBox12 = named<QCheckBox>(this, "cxCheckBox12", "Factura detaliata pe pozitii");
    cxCheckBox9 = named<QCheckBox>(this, "cxCheckBox9", "Tipareste observatii ca articol pe factura");
    cxCheckBox13 = named<QCheckBox>(this, "cxCheckBox13", "Tipareste data scadentei");
    cxCheckBox16 = named<QCheckBox>(this, "cxCheckBox16", "Tipareste total la cantitate");
    cxCheckBox17 = named<QCheckBox>(this, "cxCheckBox17", "Tipareste cod extern client");
    cxCheckBox18 = named<QCheckBox>(this, "cxCheckBox18", "Tipareste observatii pe pozitii articole");
    cxCheckBox20 = named<QCheckBox>(this, "cxCheckBox20", "Denumire articol in romana si engleza");
    cxComboBox1 = lista(this, "cxComboBox1", 6);
    cxComboBox3 = lista(this, "cxComboBox3", 9);
    auto* grila = new QGridLayout;
    int i = 0;
    for (const Bifa& b : kBife) {
        // Seven boxes to a column, filled downwards: the ninth, with i = 8, goes to row 1 of
        // column 1. The fourteen boxes make two full columns.
        grila->addWidget(this->*b.control, i % 7, i / 7);
        ++i;
    }
    body()->addLayout(grila);
    auto* modele = new QFormLayout;
    modele->addRow(QStringLiteral("Model invoice"), cxComboBox1);
    modele->addRow(QStringLiteral("Model factura"), cxComboBox3);
    body()->addLayout(modele);
    addExitButton("cxButton9");
    // Stays hidden until the options button asks for it, yet optiuni() works all the while because
    // the controls exist.
    hide();
    // Lets eventFilter see the window's close event.
    if (window) window->installEventFilter(this);
}

// Begins with a default struct, so an option without a control here comes back with its default.
OptiuniTiparire InvoicePrintPanel::optiuni() const {
    OptiuniTiparire o;
    for (const Bifa& b : kBife) o.*b.optiune = (this->*b.control)->isChecked();
    o.modelInvoice = cxComboBox1->currentText();
    o.modelFactura = cxComboBox3->currentText();
    return o;
}

void InvoicePrintPanel::arata(const OptiuniTiparire& o) {
    for (const Bifa& b : kBife) (this->*b.control)->setChecked(o.*b.optiune);
    // A model that is not in the list gives index -1, which leaves nothing selected, and optiuni()
    // then returns an empty model. Trimming lets a value padded with blanks still match.
    cxComboBox1->setCurrentIndex(cxComboBox1->findText(o.modelInvoice.trimmed()));
    cxComboBox3->setCurrentIndex(cxComboBox3->findText(o.modelFactura.trimmed()));
}

bool InvoicePrintPanel::salveaza() const { return scrieOptiuniTiparire(caleIni_, optiuni()); }

bool InvoicePrintPanel::eventFilter(QObject* o, QEvent* e) {
    // The filter may be called for other objects or events, so both are tested. The event is then
    // handed to the base class and not swallowed, and the window closes as usual.
    if (e->type() == QEvent::Close && o == parent()) salveaza();
    return FloatingPanel::eventFilter(o, e);
}

}  // namespace sales
