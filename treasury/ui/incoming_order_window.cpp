/*
 * Adapts the common order window to payment orders collected from a client. The base OrderWindow
 * is steered by the settings in kIncasare, while this class adds the contract number, the
 * cash-flow plan lines and its own labels and pages. The order is kept in o_: ordin() returns a
 * copy completed with the header fields, and incarca does the reverse. Edits to plan lines go into
 * o_.planuri and the grid is redrawn from there. Saving hands the base three steps for incoming
 * orders: check, write and follow-up.
 */
#include "treasury/ui/incoming_order_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/ui/alert_window.h"
#include "treasury/incoming_order_checks.h"
#include "treasury/incoming_order_save.h"
#include "treasury/open_items.h"
#include "treasury/ui/incoming_orders_window.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>

namespace treasury {

namespace {

using platform::ui::ValueKind;

// Settings that turn the common window into the collecting one: texts, picker numbers and
// configuration keys. Designated initialisers must follow the order in which OrderWindowKind
// declares its members, so a new entry has to go in its declared place. The bank code key is the
// same for lei and for foreign currency.
const OrderWindowKind kIncasare{
    .objectName = "TForm106",
    .titlu = QStringLiteral("Ordin de plata- incasari"),
    .aplicabil = QStringLiteral("Incasari"),
    .parteaContului = QStringLiteral("INCASARE"),
    .modContBancar = 4,
    .modPartener = 13,
    .modCorespondent = 163,
    .moduriConturi = {304, 305, 306, 307},
    .modContGest = 44,
    .modClasificare = 45,
    .modCentruCost = 52,
    .modCategComision = 12,
    .modCategRand = 11,
    .modLucrare = 55,
    .generatorNumar = QStringLiteral("NRORDINOP"),
    .iniNumarAutomat = QStringLiteral("NrOpAutomatIncasari"),
    .iniCodBancarLei = QStringLiteral("NrCodBancarIncasari"),
    .iniCodBancarValuta = QStringLiteral("NrCodBancarIncasari"),
    .constantaNota = QStringLiteral("Genereaza nota contabila la OP de incasat"),
    .ordinul = QStringLiteral("ORDINUL DE PLATA DE INCASAT"),
    .modFacturi = 16,
    .felFacturi = QStringLiteral("De incasat"),
    .titluriFacturi = {QStringLiteral("Suma incasata(RON)"), QStringLiteral("Ramas de incasat(RON)"),
                       QStringLiteral("Suma incasata (valuta)"), QStringLiteral("Ramas de incasat(valuta)")},
    .contPartenerDebit = false,
    .coloanaPartener = "Client",
    // only the lei remainder follows a deletion of invoice lines
    .ramasValutaLaStergere = true,
};

// Reads the number by the default locale, so with a decimal comma "12,5" gives 12.5. Text that is
// not a number gives 0.
double numar(const QString& text)
{
    return QLocale().toDouble(text.trimmed());
}

} // namespace

// The common fields come from the base constructor; this one adds what is particular to incoming
// orders. aseazaFereastra comes after the widgets are created, because it receives their pointers,
// cxButtonEdit5 included.
TForm106::TForm106(shell::Services& services, QWidget* parent) : OrderWindow(services, kIncasare, o_, parent)
{
    cxButtonEdit5 = buttonEdit(this, "cxButtonEdit5", picker("TForm456", 14));
    // The column order has to match the value list in afiseazaGrilele. Only the current amount and
    // the description can be edited in place.
    datplan = grila("datplan",
                    {column("dpDatorie", "Denumire planificare").count(QStringLiteral("#")), column("dpGrupare", "Grupare"),
                     column("dpMoneda", "Moneda de referinta"), column("dpDataScad", "Data scadentei", ValueKind::Date),
                     amountColumn("dpTotal", "Suma in Ron").sum(), amountColumn("dpRezolvata", "Suma rezolvata").sum(),
                     amountColumn("dpRamas", "Ramas de rezolvat").sum(),
                     amountColumn("dpcurent", "Operatia curenta").sum().editableInPlace(),
                     column("dpDescriere", "Descriere operatie").editableInPlace(),
                     column("idBuget", "idBuget", ValueKind::Integer).hidden(false),
                     column("dpIdindexbuget", "dpIdindexbuget", ValueKind::Integer).hidden(false)});
    facturiProforme = named<QPushButton>(this, nullptr, "&Facturi proforme");
    adaugaPlan = named<QPushButton>(this, nullptr, "A&dauga");
    stergePlan = named<QPushButton>(this, nullptr, "Sterg&e");
    adaugaPagina(QStringLiteral("Operatiuni trezorerie facturi"), factTableView1,
                 {alegeFactura, stergeFactura, valideazaAutomatFacturile, facturiProforme});
    adaugaPagina(QStringLiteral("Repartizarea pe categorii definite"), repCateg, {adaugaCategorie, stergeCategorie});
    adaugaPagina(QStringLiteral("Inchide planificari in cash flow"), datplan, {adaugaPlan, stergePlan});
    // the proforma register and the cash-flow plan summary come with their own areas
    facturiProforme->setEnabled(false);
    adaugaPlan->setEnabled(false);

    platform::ui::GridModel& planuri = datplan->model();
    // The amount is stored in the plan line and the grids are redrawn from o_, so the column total
    // follows the edit. The row is used as list index and is checked first.
    planuri.setCellEdit(planuri.data().columnIndex(QStringLiteral("dpcurent")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= o_.planuri.size())
            return false;
        o_.planuri[rand].curent = numar(text);
        afiseazaGrilele();
        return true;
    });
    planuri.setCellEdit(planuri.data().columnIndex(QStringLiteral("dpDescriere")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= o_.planuri.size())
            return false;
        // No redraw here, unlike for the amount: no total depends on the description.
        o_.planuri[rand].descriere = text;
        return true;
    });
    connect(stergePlan, &QPushButton::clicked, this, [this] {
        if (o_.planuri.isEmpty() || !s_.messages().confirma(QStringLiteral("Ordine de plata"),
                                                            QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
            return;
        QList<int> randuri = datplan->selectedRows();
        // Highest row first, so the indexes still to be removed stay valid: with rows 0 and 2
        // selected, 2 goes first and 0 is unaffected.
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < o_.planuri.size())
                o_.planuri.removeAt(r);
        afiseazaGrilele();
    });
    connect(cxButtonEdit9->edit, &QLineEdit::editingFinished, this, [this] { cautaPartener(true); });

    aseazaFereastra({{"Nr. doc.", impreuna(dxEdit1, LMDCheckBox1)},
                     {"Data", dxDateEdit1},
                     {"Cod cont bancar", cxButtonEdit1},
                     {"Contul bancar in care se face incasarea", dxEdit9},
                     {"Banca", dxEdit10},
                     {"Moneda", cxLookupComboBox2},
                     {"Platitor (client)", dxEdit2},
                     {"Cod fiscal", dxEdit11},
                     {"Curs valutar", impreuna(cxCurrencyEdit5, cxButton4)},
                     {"Din contul", dxEdit7},
                     {"De la  banca", dxEdit8},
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
                     {"Comision bancar (RON)",
                      impreuna(cxCurrencyEdit2, new QLabel(QStringLiteral("Comision bancar in valuta"), this), cxCurrencyEdit6)},
                     {"Contul de gestiune", cxButtonEdit7},
                     {"Clasificarea", cxButtonEdit8},
                     {"Centrul de cost", cxButtonEdit6},
                     {"Cod categorie comision", impreuna(cxButtonEdit10, cxTextEdit2)},
                     {"Reprezentind", dxEdit6, 3},
                     {"Obiectiv/Lucrare", cxButtonEdit3},
                     {"Ordonator incasare", cxTextEdit3},
                     {"Nr. contract comercial", cxButtonEdit5}},
                    {cxCheckBox2, cxCheckBox3});
    // Enter's jumps through the header
    QWidget::setTabOrder(cxButtonEdit1->edit, cxLookupComboBox2);
    // The links are set in chain order because setTabOrder moves the second widget to just after
    // the first. Linking dxEdit2 to dxEdit4 before this line would be undone when this line moves
    // dxEdit2.
    QWidget::setTabOrder(cxLookupComboBox2, dxEdit2->edit);
    QWidget::setTabOrder(dxEdit2->edit, dxEdit4->edit);
    QWidget::setTabOrder(cxCurrencyEdit4, cxButtonEdit2->edit);
    QWidget::setTabOrder(cxButtonEdit10->edit, dxEdit6);
}

// Extends the base list with the contract field. Without the call to the base version, the common
// picker fields would drop out of the list.
QList<std::pair<ButtonEdit*, const char*>> TForm106::editeCuPicker() const
{
    return OrderWindow::editeCuPicker() << std::pair<ButtonEdit*, const char*>{cxButtonEdit5, "TForm456"};
}

// The first call stores the id in o_.idPartener and the second one uses it, so the order matters.
// Passing false keeps the account and bank already entered.
void TForm106::partenerGasit(const shell::PickedRow& r)
{
    alegePlatitor(r, false);
    contulPartenerului(o_.idPartener);
}

// Makes the picked partner the payer. With golesteBanca set, the account and bank of the previous
// payer are cleared first, so a row without bank columns does not leave them next to the new name.
void TForm106::alegePlatitor(const shell::PickedRow& r, bool golesteBanca)
{
    if (golesteBanca) {
        dxEdit7->clear();
        dxEdit8->clear();
    }
    // Stored before the alerts are requested below, since they are looked up by this id.
    o_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
    denumirePartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(denumirePartener_);
    dxEdit11->setText(r.text(QStringLiteral("CODFISC")));
    // the payer's alerts for incoming orders (application code 4)
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu,
                      [&] { shell::ArataAlertelePartenerului(s_.tg().dgest, rTrans_, o_.idPartener, 4); });
    // Not every row comes with the PBCONT columns, so the bank fields are filled only when they
    // are present.
    if (r.has(QStringLiteral("PBCONT.NRCONT"))) {
        dxEdit7->setText(r.text(QStringLiteral("PBCONT.NRCONT")));
        // Branch and town are added after a comma, and empty ones are skipped: a bank "B" with no
        // branch and the town "Cluj" gives "B,Cluj".
        QString banca = r.text(QStringLiteral("PBCONT.BANCA"));
        for (const char* c : {"PBCONT.AGENTIA", "PBCONT.LOCALITATEA"})
            if (!r.text(QLatin1String(c)).isEmpty())
                banca += u',' + r.text(QLatin1String(c));
        dxEdit8->setText(banca);
        cxTextEdit1->setText(r.text(QStringLiteral("PBCONT.SWIFT")));
    }
}

// The base redraws its own grids first; the plan grid exists only in this class and is refilled
// here from o_.planuri.
void TForm106::afiseazaGrilele()
{
    OrderWindow::afiseazaGrilele();
    datplan->fillRows(int(o_.planuri.size()), [this](int i) {
        const PlanLine& p = o_.planuri[i];
        return QVariantList{p.datorie, p.grupare, p.moneda, p.dataScadentei, p.total, p.rezolvata, p.ramas, p.curent,
                            p.descriere, p.idBuget, p.idIndexBuget};
    });
}

// Works on a copy and leaves o_ unchanged, so o_ alone may lag behind what is on the screen. Use
// this when the header as typed is needed.
IncomingOrder TForm106::ordin() const
{
    IncomingOrder o = o_;
    citesteAntetul(o);
    return o;
}

void TForm106::incarca(const IncomingOrder& o)
{
    // Replaced before the redraw, because afiseazaGrilele takes its lines from o_.
    o_ = o;
    cxButtonEdit5->edit->setText(o.nrContract);
    scrieAntetul(o);
    afiseazaGrilele();
}

// Adds an invoice with a proposed allocation, based on the currency and exchange rate shown in the
// window at this moment, and fills in the contract and the payer's bank where it can.
void TForm106::adaugaFactura(const AllocationLine& l, const QString& nrContract, int idContract, const QString& contBancarPlatitor)
{
    o_.facturi.append(liniePropusa(l, simbolMoneda(), cxCurrencyEdit5->value()));
    // The first invoice that has a contract decides it for the order. With contract ids 0, 7 and 9
    // arriving in turn, the order keeps 7.
    if (o_.idContract == 0) {
        o_.idContract = idContract;
        cxButtonEdit5->edit->setText(nrContract);
    }
    if (!contBancarPlatitor.trimmed().isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select * from PBCONT where NRCONT=:NRCONT"));
            q.set("NRCONT", contBancarPlatitor);
            q.open();
            // An account that is not found leaves the payer's account and bank as they are; if
            // several rows match, the first one is used.
            if (!q.eof()) {
                dxEdit7->setText(q.field("NRCONT").asString());
                dxEdit8->setText(q.field("BANCA").asString());
            }
        });
    afiseazaGrilele();
}

// The three steps capture the local order by reference, so check, write and follow-up all see the
// same object. It lives only until this method returns, so salveaza must not keep the lambdas for
// later.
void TForm106::LMDButton1Click()
{
    IncomingOrder o = ordin();
    salveaza(
        o, [&](const QString& luna, const QString& an) { return verificaOrdinIncasare(o, luna, an); },
        [&](const ContextSalvare& c) { scrieOrdinIncasare(o, c); }, [&](const ContextSalvare& c) { dupaSalvareOrdinIncasare(o, c); });
}

void TForm106::anuntaRegistrul()
{
    // Without an open register there is no list to refresh, so a null window is simply skipped.
    if (auto* registru = s_.commands().window<TForm111>())
        registru->dupaOrdin(o_.idDoc);
}

} // namespace treasury
