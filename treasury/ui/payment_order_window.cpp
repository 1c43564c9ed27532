/*
 * Adds to the shared OrderWindow what an outgoing payment needs: the dividend and shareholder
 * fields, the two planning grids, and the check and write routines for payments. The order lives
 * in o_, which the base works on through a reference. Loading goes from incarca into o_ and from
 * there to the widgets and grids; picker rows change o_ directly and are then shown. Saving goes
 * the other way: ordin copies o_ and lays the header widgets over the copy, which is then checked
 * and written.
 */
#include "treasury/ui/payment_order_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "treasury/open_items.h"
#include "treasury/payment_order_checks.h"
#include "treasury/payment_order_save.h"
#include "treasury/ui/payment_orders_window.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QToolButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace treasury {

namespace {

using platform::ui::ValueKind;

// The settings that turn the shared order window into the one for payments. The picker modes must
// match those registered for TForm277: account modes 8, 11, 14 and 90 lead to the debit, credit,
// transfer and commission accounts, and mode 3 brings in invoices. A number changed only here
// opens a picker whose row no handler takes.
const OrderWindowKind kPlata{
    .objectName = "TForm277",
    .titlu = QStringLiteral("Ordine de plata - plati"),
    .aplicabil = QStringLiteral("Plati"),
    .parteaContului = QStringLiteral("PLATA"),
    .modContBancar = 1,
    .modPartener = 1,
    .modCorespondent = 132,
    .moduriConturi = {8, 11, 14, 90},
    .modContGest = 35,
    .modClasificare = 31,
    .modCentruCost = 37,
    .modCategComision = 1,
    .modCategRand = 2,
    .modLucrare = 21,
    .generatorNumar = QStringLiteral("NRORDIN"),
    .iniNumarAutomat = QStringLiteral("NrOpAutomatPlati"),
    .iniCodBancarLei = QStringLiteral("NrCodBancarPlati"),
    .iniCodBancarValuta = QStringLiteral("NrCodBancar"),
    .constantaNota = QStringLiteral("Genereaza nota contabila la OP de plata"),
    .ordinul = QStringLiteral("ORDINUL DE PLATA EMIS"),
    .modFacturi = 3,
    .felFacturi = QStringLiteral("De plata"),
    .titluriFacturi = {QStringLiteral("Suma achitata(RON)"), QStringLiteral("Ramas de achitat(RON)"),
                       QStringLiteral("Suma achitata(valuta)"), QStringLiteral("Ramas de achitat(valuta)")},
    .contPartenerDebit = true,
    .coloanaPartener = "Partener",
    .ramasValutaLaStergere = false,
};

} // namespace

// o_ is handed to the base before it is constructed, as members of this class come after the base.
// The OrderWindow constructor may therefore keep the reference but must not read the order through
// it.
TForm277::TForm277(shell::Services& services, QWidget* parent) : OrderWindow(services, kPlata, o_, parent)
{
    cxTextEdit4 = textEdit(this, "cxTextEdit4", 50);
    cxLookupComboBox1 = new QComboBox(this);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "Dividende");
    cxCheckBox3->setChecked(true);
    auto* actionar = new QLabel(QStringLiteral("Actionar"), this);
    // Both start hidden to match the unticked box. The toggled signal fires only on a change, so
    // without this the shareholder would show on a new order until the box was ticked and
    // unticked.
    cxLookupComboBox1->setVisible(false);
    actionar->setVisible(false);
    connect(cxCheckBox1, &QCheckBox::toggled, this, [this, actionar](bool dividende) {
        cxLookupComboBox1->setVisible(dividende);
        actionar->setVisible(dividende);
    });

    planNecesare = grila("planNecesare",
                         {column("PlanDenumire", "Planificator necesare de achizitie").count(QStringLiteral("#")),
                          column("PlanDescriere", "Descriere operatie"),
                          column("planIdPlanificator", "planIdPlanificator", ValueKind::Integer).hidden(false),
                          column("planTipPlanificare", "planTipPlanificare").hidden(false)});
    datplan = grila("datplan",
                    {column("dpDatorie", "Denumire planificare").count(QStringLiteral("#")), column("dpGrupare", "Grupare"),
                     column("dpMoneda", "Moneda de referinta"), column("dpDataScad", "Data scadentei", ValueKind::Date),
                     amountColumn("dpTotal", "Suma in Ron").sum(), amountColumn("dpRezolvata", "Suma rezolvata").sum(),
                     amountColumn("dpRamas", "Ramas de rezolvat").sum(), amountColumn("dpcurent", "Operatia curenta").sum()});
    // The two captions read alike and differ only in the shortcut letter, D here and A on the
    // next, so both pages keep a distinct key.
    adaugaNecesar = named<QPushButton>(this, nullptr, "A&dauga");
    adaugaPlan = named<QPushButton>(this, nullptr, "Ad&auga");
    adaugaPagina(QStringLiteral("Operatiuni trezorerie facturi"), factTableView1,
                 {alegeFactura, stergeFactura, valideazaAutomatFacturile});
    adaugaPagina(QStringLiteral("Repartizarea pe categorii definite"), repCateg, {adaugaCategorie, stergeCategorie});
    adaugaPagina(QStringLiteral("Inchide planificari necesare de achizii"), planNecesare, {adaugaNecesar});
    adaugaPagina(QStringLiteral("Inchide planificari in cash flow"), datplan, {adaugaPlan});
    // the purchase plannings and the cash-flow plans come with their own areas
    adaugaNecesar->setEnabled(false);
    adaugaPlan->setEnabled(false);

    aseazaFereastra({{"Nr. doc.", impreuna(dxEdit1, LMDCheckBox1)},
                     {"Data", dxDateEdit1},
                     {"Cod cont bancar", cxButtonEdit1},
                     {"Contul  bancar din care se face plata", dxEdit9},
                     {"Banca", dxEdit10},
                     {"Moneda", cxLookupComboBox2},
                     {"Beneficiar", dxEdit2},
                     {"Cod fiscal", dxEdit11},
                     {"Curs valutar", impreuna(cxCurrencyEdit5, cxButton4)},
                     {"In contul", dxEdit7},
                     {"La banca", dxEdit8},
                     {"Cod SWIFT", cxTextEdit1},
                     {"Cont debitor", dxEdit4},
                     {"Cont creditor", dxEdit5},
                     {"Cont viramente interne", cxButtonEdit4},
                     {"Suma in RON", dxCurrencyEdit1},
                     {"Suma in valuta", cxCurrencyEdit4},
                     {"Partener corespondent", cxButtonEdit9},
                     {"Suma in litere", dxEdit3, 5},
                     {"Nr. nota contabila", cxCurrencyEdit3},
                     {"Cont comision bancar", cxButtonEdit2},
                     {"Comision bancar (RON)", impreuna(cxCurrencyEdit2, cxCurrencyEdit6)},
                     {"Contul de gestiune", cxButtonEdit7},
                     {"Clasificarea", cxButtonEdit8},
                     {"Centrul de cost", cxButtonEdit6},
                     {"Cod categorie comision", impreuna(cxButtonEdit10, cxTextEdit2)},
                     {"Reprezentand", dxEdit6, 3},
                     {"Obiectiv/Lucrare", cxButtonEdit3},
                     {"Ordonator", cxTextEdit3},
                     {"Planificari la plata", cxTextEdit4}},
                    {cxCheckBox2, cxCheckBox1, actionar, cxLookupComboBox1, cxCheckBox3});
}

void TForm277::laPrimaAfisare()
{
    // Nothing can be saved into a closed month, though the window still opens for viewing.
    LMDButton1->setEnabled(!s_.context().LunaInchisa);
    // an approved order keeps its amounts and payee
    for (QWidget* w : std::initializer_list<QWidget*>{dxCurrencyEdit1, cxCurrencyEdit4, cxCurrencyEdit5, dxEdit2->edit})
        w->setEnabled(!o_.aprobat);
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        // Only the exact text "Da" makes the works mandatory; any other value leaves it optional.
        // If the read throws, the flag keeps what it had. incarca replaces the whole of o_, this
        // flag included, so the order of the two calls matters.
        o_.obiectivObligatoriu = shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                                     QStringLiteral("denumire"), QStringLiteral("Obiectiv obligatoriu"))
                                 == QStringLiteral("Da");
    });
    dxEdit1->setFocus();
}

void TForm277::incarcaListele()
{
    OrderWindow::incarcaListele();
    cxLookupComboBox1->clear();
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select ID,NUMESIPRENUME from ACTIONAR order by NUMESIPRENUME"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox1->addItem(q.field("NUMESIPRENUME").asString().trimmed(), q.field("ID").asInt());
    });
    // Filling an empty combo box selects its first entry, so the selection is set explicitly from
    // the order. findData gives -1 for an id that is not in the list, which leaves no shareholder
    // selected instead of the first by name.
    cxLookupComboBox1->setCurrentIndex(cxLookupComboBox1->findData(o_.idActionar));
}

// Reached from the payee picker and, through partenerGasit, from the base window's own partner
// search. The old bank details are cleared before contulPartenerului looks for the new payee's
// account, so that a payee without one does not keep the account of the previous payee.
void TForm277::alegeBeneficiar(const shell::PickedRow& r)
{
    o_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
    o_.platitor = denumirePartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(o_.platitor);
    dxEdit11->setText(r.text(QStringLiteral("CODFISC")));
    golesteBancaPartenerului();
    contulPartenerului(o_.idPartener);
}

void TForm277::afiseazaGrilele()
{
    OrderWindow::afiseazaGrilele();
    // Values are matched to columns by position, so each list must follow the column order given
    // in the constructor. A column added there needs its value at the same place here.
    planNecesare->fillRows(int(o_.planificariAchizitii.size()), [this](int i) {
        const PurchasePlanningLine& p = o_.planificariAchizitii[i];
        return QVariantList{QString::number(p.idPlanificare), p.descriere, p.idPlanificare, p.tipPlanificare};
    });
    datplan->fillRows(int(o_.planuri.size()), [this](int i) {
        const PlanLine& p = o_.planuri[i];
        return QVariantList{p.datorie, p.grupare, p.moneda, p.dataScadentei, p.total, p.rezolvata, p.ramas, p.curent};
    });
}

void TForm277::citesteAntetul(IncomingOrder& comun) const
{
    OrderWindow::citesteAntetul(comun);
    // The cast holds because this window passes only a PaymentOrder, from ordin or as o_ itself.
    // Any other IncomingOrder here would be undefined behaviour.
    auto& o = static_cast<PaymentOrder&>(comun);
    o.planificariText = cxTextEdit4->text();
    o.dividend = cxCheckBox1->isChecked();
    // A shareholder left selected from before is dropped when the box is not ticked. With the box
    // ticked but nothing selected, the empty data converts to 0.
    o.idActionar = o.dividend ? cxLookupComboBox1->currentData().toInt() : 0;
}

// Starts from o_ so that the fields without a widget, such as ids and allocation lines, come
// along, then overlays what the user typed. o_ itself stays unchanged.
PaymentOrder TForm277::ordin() const
{
    PaymentOrder o = o_;
    citesteAntetul(o);
    return o;
}

void TForm277::incarca(const PaymentOrder& o)
{
    // o_ is replaced first because afiseazaGrilele draws from it and not from the argument.
    // Setting the dividend box below also shows or hides the shareholder through its toggled
    // signal.
    o_ = o;
    cxTextEdit4->setText(o.planificariText);
    cxCheckBox1->setChecked(o.dividend);
    scrieAntetul(o);
    afiseazaGrilele();
}

// The chosen invoice is not appended as it came: liniePropusa works out the proposed line from the
// order's currency and the exchange rate now in the window, so both should be set before invoices
// are picked.
void TForm277::adaugaFactura(const AllocationLine& l)
{
    o_.facturi.append(liniePropusa(l, simbolMoneda(), cxCurrencyEdit5->value()));
    afiseazaGrilele();
}

void TForm277::LMDButton1Click()
{
    // One copy is taken at the click and shared by reference among the three steps, so the check,
    // the write and the work after saving all see the same order even if a widget changes
    // meanwhile.
    PaymentOrder o = ordin();
    salveaza(
        o, [&](const QString& luna, const QString& an) { return verificaOrdinPlata(o, luna, an); },
        [&](const ContextSalvare& c) { scrieOrdinPlata(o, c); }, [&](const ContextSalvare& c) { dupaSalvareOrdinPlata(o, c); });
}

void TForm277::anuntaRegistrul()
{
    // The register may not be open, in which case there is no list to bring up to date.
    if (auto* registru = s_.commands().window<TForm278>())
        registru->dupaOrdin(o_.idDoc);
}

} // namespace treasury
