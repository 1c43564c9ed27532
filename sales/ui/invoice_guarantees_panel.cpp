/*
 * Edits the guarantee part of an invoice, together with its contract and works. The window owns
 * the invoice: handlers change it through date(), mostly by way of the calculation functions, and
 * arata() then copies the result back into the fields. Percentages and amounts are worked out
 * against a total without VAT that is computed afresh from the current lines and services.
 * Contract and works are looked up by the typed text, inside a short read scope. The lower panel
 * is visible only while the guarantee is active.
 */
#include "sales/ui/invoice_guarantees_panel.h"

#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "sales/invoice_guarantees.h"
#include "sales/invoice_services_values.h"
#include "sales/ui/invoice_fields.h"
#include "sales/ui/invoice_window.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace sales {

namespace {

constexpr auto camp = &campText;
// Inside this namespace the name hides the C library's rand().
constexpr auto rand = &randCamp;

// A date that may stay empty: its lowest date shows blank.
QDateEdit* dataCamp(QWidget* parent, const char* name)
{
    QDateEdit* d = campData(parent, name);
    // Qt shows this text in place of the minimum date. It must be a space, because an empty string
    // switches the feature off.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setMinimumDate(QDate(1900, 1, 1));
    return d;
}

// The result starts empty and stays so unless typedNumber fills it in, so callers have to allow
// for no number.
std::optional<double> tastat(const QLineEdit* e)
{
    std::optional<double> v;
    platform::ui::typedNumber(e->text(), v);
    return v;
}

QString suma(double v) { return QLocale().toString(v, 'f', 2); }
// This function and dataDin are a matched pair: an invalid date is displayed as 01.01.1900, and
// 01.01.1900 is read back as an invalid date. That day therefore cannot be stored as a real value.
void arataData(QDateEdit* d, const QDate& v) { d->setDate(v.isValid() ? v : d->minimumDate()); }
QDate dataDin(const QDateEdit* d) { return d->date() == d->minimumDate() ? QDate() : d->date(); }

} // namespace

PanouGarantii::PanouGarantii(shell::Services& s, TForm41& w) : QWidget(&w), s_(s), w_(w)
{
    nrContract = camp(this, "cxButtonEdit2");
    lucrare = camp(this, "cxButtonEdit8");
    cxCheckBox5 = platform::ui::named<QCheckBox>(this, "cxCheckBoxGarantie", "Garantie de buna executie");
    scrisoare = platform::ui::named<QCheckBox>(this, "cxCheckBox9", "SGB /Polita asigurare");
    dataSgb = dataCamp(this, "cxDateEdit9");
    cxCurrencyEdit12 = camp(this, "cxCurrencyEdit12");
    cxCurrencyEdit13 = camp(this, "cxCurrencyEdit13");
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    rand(g, 0, 0, QStringLiteral("Nr. contract"), nrContract);
    rand(g, 0, 2, QStringLiteral("Lucrare/Obiectiv"), lucrare);
    g->addWidget(cxCheckBox5, 1, 0, 1, 2);
    g->addWidget(scrisoare, 1, 2);
    rand(g, 2, 0, QStringLiteral("Data expirarii SGB /Polita"), dataSgb);
    rand(g, 3, 0, QStringLiteral("Procent garantie faza 1"), cxCurrencyEdit12);
    rand(g, 3, 2, QStringLiteral("Procent garantie faza 2"), cxCurrencyEdit13);

    panou = new QWidget(this);
    panou->setObjectName(QStringLiteral("cxGroupBoxGarantii"));
    total = camp(panou, "cxCurrencyEdit7");
    total->setReadOnly(true);
    cxCurrencyEdit8 = camp(panou, "cxCurrencyEdit8");
    cxCurrencyEdit9 = camp(panou, "cxCurrencyEdit9");
    cxCurrencyEdit10 = camp(panou, "cxCurrencyEdit10");
    cxCurrencyEdit11 = camp(panou, "cxCurrencyEdit11");
    cxDateEdit3 = dataCamp(panou, "cxDateEditScadenta1");
    cxDateEdit4 = dataCamp(panou, "cxDateEditScadenta2");
    explicatii = camp(panou, "cxTextEditGarantie");
    auto* p = new QGridLayout(panou);
    p->setContentsMargins(0, 0, 0, 0);
    rand(p, 0, 0, QStringLiteral("Garantie de buna executie"), total);
    rand(p, 1, 0, QStringLiteral("Garantie faza 1"), cxCurrencyEdit8);
    rand(p, 1, 2, QStringLiteral("Garantie faza 2"), cxCurrencyEdit9);
    rand(p, 2, 0, QStringLiteral("Nr. zile scadenta faza 1"), cxCurrencyEdit10);
    rand(p, 2, 2, QStringLiteral("Nr. zile scadenta faza 2"), cxCurrencyEdit11);
    rand(p, 3, 0, QStringLiteral("Data scadentei faza 1"), cxDateEdit3);
    rand(p, 3, 2, QStringLiteral("Data scadentei faza 2"), cxDateEdit4);
    rand(p, 4, 0, QStringLiteral("Explicatii garantie"), explicatii);
    g->addWidget(panou, 4, 0, 1, 4);
    panou->hide();
    // The dates are blanked before any signal is connected, so building the panel does not write
    // to the invoice.
    for (QDateEdit* d : {dataSgb, cxDateEdit3, cxDateEdit4})
        arataData(d, QDate());

    // The handlers below keep this reference and pointers into its two phases for the life of the
    // panel. The window must therefore keep the same invoice object and load new data into it, not
    // replace it.
    Garantie& gr = w_.date().garantie;
    // clicked comes only from the user, whereas toggled, used for the next box, is also sent when
    // code changes the state.
    connect(cxCheckBox5, &QCheckBox::clicked, this, [this] { cxCheckBox5Click(); });
    connect(scrisoare, &QCheckBox::toggled, this, [&gr](bool on) { gr.scrisoare = on; });
    connect(dataSgb, &QDateEdit::dateChanged, this, [this, &gr] { gr.dataExpirare = dataDin(dataSgb); });
    // One handler serves both phases, with the edit and its phase paired in the list. The phase
    // function gets the typed number and the total, and the redraw then shows every field it may
    // have changed.
    for (auto [e, faza] : {std::pair{cxCurrencyEdit12, &gr.faza1}, std::pair{cxCurrencyEdit13, &gr.faza2}})
        connect(e, &QLineEdit::editingFinished, this, [this, e, faza] {
            schimbaProcentGarantie(*faza, tastat(e), totalFaraTva());
            arata();
        });
    for (auto [e, faza] : {std::pair{cxCurrencyEdit8, &gr.faza1}, std::pair{cxCurrencyEdit9, &gr.faza2}})
        connect(e, &QLineEdit::editingFinished, this, [this, e, faza] {
            schimbaValoareGarantie(*faza, tastat(e), totalFaraTva());
            arata();
        });
    for (auto [e, faza] : {std::pair{cxCurrencyEdit10, &gr.faza1}, std::pair{cxCurrencyEdit11, &gr.faza2}})
        connect(e, &QLineEdit::editingFinished, this, [this, e, faza] {
            // A missing number counts as 0 days and decimals are cut off, so 30.9 becomes 30. The
            // days and due date handlers both pass the date in the window's cxDateEdit1.
            schimbaZileGarantie(*faza, int(tastat(e).value_or(0)), w_.cxDateEdit1->date());
            arata();
        });
    for (auto [d, faza] : {std::pair{cxDateEdit3, &gr.faza1}, std::pair{cxDateEdit4, &gr.faza2}})
        connect(d, &QDateEdit::editingFinished, this, [this, d, faza] {
            schimbaScadentaGarantie(*faza, dataDin(d), w_.cxDateEdit1->date());
            arata();
        });
    connect(explicatii, &QLineEdit::editingFinished, this, [this, &gr] { gr.explicatii = explicatii->text(); });
    connect(nrContract, &QLineEdit::editingFinished, this, [this] { schimbaContract(); });
    connect(lucrare, &QLineEdit::editingFinished, this, [this] { schimbaLucrare(); });
}

// "Total fara TVA (RON)" of the lines as they stand, without redrawing the window
double PanouGarantii::totalFaraTva() const
{
    const Factura& f = w_.factura();
    // The calculation runs on a copy, so whatever it changes in the lines stays out of the
    // invoice. Services are added afterwards because calculValori is given the goods lines only.
    QList<LinieMarfa> linii = f.linii;
    Totaluri t = calculValori(linii, f.corectieRon, f.corectieValuta);
    adaugaServicii(t, f.servicii);
    return t.faraTva;
}

// Redraws from the invoice and can be called at any time, since it stores nothing.
void PanouGarantii::arata()
{
    const Garantie& g = w_.factura().garantie;
    // Setting these widgets from code would send toggled or dateChanged, and the handlers would
    // write to the invoice during a redraw. The other fields need no blocker, because
    // editingFinished is not sent by setText or setDate.
    const QSignalBlocker b1(cxCheckBox5), b2(scrisoare), b3(dataSgb);
    cxCheckBox5->setChecked(g.activa);
    scrisoare->setChecked(g.scrisoare);
    arataData(dataSgb, g.dataExpirare);
    cxCurrencyEdit12->setText(QLocale().toString(g.faza1.procent, 'f', 2));
    cxCurrencyEdit13->setText(QLocale().toString(g.faza2.procent, 'f', 2));
    total->setText(suma(g.total()));
    cxCurrencyEdit8->setText(suma(g.faza1.valoare));
    cxCurrencyEdit9->setText(suma(g.faza2.valoare));
    cxCurrencyEdit10->setText(QString::number(g.faza1.nrZile));
    cxCurrencyEdit11->setText(QString::number(g.faza2.nrZile));
    arataData(cxDateEdit3, g.faza1.scadenta);
    arataData(cxDateEdit4, g.faza2.scadenta);
    explicatii->setText(g.explicatii);
    nrContract->setText(w_.factura().nrContract);
    panou->setVisible(g.activa);
}

void PanouGarantii::cxCheckBox5Click()
{
    Garantie& g = w_.date().garantie;
    // Unticking only clears the flag and hides the panel; the phase percentages, amounts and dates
    // remain in the invoice.
    if (!cxCheckBox5->isChecked()) {
        g.activa = false;
        panou->hide();
        return;
    }
    // Stays empty if the lookup gives no percentages, and bifeazaGarantie receives it either way.
    // The inner block ends the read scope before the calculation and redraw.
    std::optional<std::pair<double, double>> procente;
    {
        shell::ReadScope rs(w_.citire());
        procente = procenteGarantieContract(w_.citire(), w_.factura().idContract);
    }
    bifeazaGarantie(g, procente, totalFaraTva());
    arata();
}

void PanouGarantii::schimbaContract()
{
    Factura& f = w_.date();
    const QString text = nrContract->text().trimmed();
    // Leaving the field unchanged must not run the reset below. For example, if a contract gave 5
    // percent and the user then typed 7, passing through this field again keeps the 7.
    if (text == f.nrContract)
        return;
    std::optional<ContractGasit> c;
    // Empty text skips the lookup and clears the contract without a message; only a number that is
    // not found is reported.
    if (!text.isEmpty()) {
        shell::ReadScope rs(w_.citire());
        c = cautaContract(w_.citire(), f.idPartener, text);
        if (!c)
            s_.messages().eroare(QStringLiteral("Factura vanzari"), QStringLiteral("Contractul introdus nu exista"));
    }
    // Without a match the id is 0, the number is empty and both percentages are 0, so the redraw
    // also blanks the text that was typed. The letter flag and its expiry date are reset even when
    // a contract is found.
    f.idContract = c ? c->id : 0;
    f.nrContract = c ? c->nr : QString();
    f.garantie.faza1.procent = c ? c->procent1 : 0;
    f.garantie.faza2.procent = c ? c->procent2 : 0;
    f.garantie.scrisoare = false;
    f.garantie.dataExpirare = {};
    arata();
}

void PanouGarantii::schimbaLucrare()
{
    Factura& f = w_.date();
    std::optional<LucrareGasita> l;
    if (!lucrare->text().trimmed().isEmpty()) {
        shell::ReadScope rs(w_.citire());
        l = cautaLucrare(w_.citire(), lucrare->text());
    }
    // A match replaces the typed text with the stored name. With no match the id becomes 0 and the
    // field is emptied, with no message.
    f.idLucrare = l ? l->id : 0;
    lucrare->setText(l ? l->denumire : QString());
}

} // namespace sales
