/*
 * Runs the entry form for one endorsement: its header, the instrument being endorsed and a grid of
 * the partner's invoices it pays. The working record g_ receives ids and invoice lines as they are
 * picked, while the header texts, date and value stay in the widgets until saving copies them in.
 * Handlers change g_.facturi first and then call afiseaza, which redraws the grid and the
 * remainder from it. Saving checks the record, asks for confirmation, writes a copy and closes the
 * window, and closing passes the document id to the register. The mode must be set before the
 * window is shown, because showEvent branches on it.
 */
#include "treasury/ui/endorsement_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/pickers.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/settling_lookups.h"
#include "treasury/ui/endorsements_window.h"
#include "treasury/ui/picked_open_item.h"
#include "treasury/ui/settling_parts.h"
#include "treasury/ui/window_parts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kGirari = QStringLiteral("Girari");

} // namespace

// Both transactions use the same database: rTrans_ serves the lookups made while the user types,
// wTrans_ is the one the save writes in. The widgets are created first, then laid out, then
// connected, because the later steps use member pointers that have no value until they are
// assigned here.
TForm525::TForm525(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm525"));
    setWindowTitle(kGirari);
    platform::ui::closeOnEscape(this);
    dxEdit1 = textEdit(this, "dxEdit1");
    dxDateEdit1 = new QDateEdit(QDate::currentDate(), this);
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setCalendarPopup(true);
    dxCurrencyEdit1 = amountEdit(this, "dxCurrencyEdit1");
    dxCurrencyEdit1->setSuffix(QStringLiteral(" lei"));
    cxCurrencyEdit2 = amountEdit(this, "cxCurrencyEdit2", 0);
    // The debit and credit buttons open the same picker window, so the number passed along, 50 or
    // 51, is what tells the two requests apart.
    dxEdit4 = buttonEdit(this, "dxEdit4", [this] { s_.pickers().open(QStringLiteral("TForm33"), 50); });
    dxEdit5 = buttonEdit(this, "dxEdit5", [this] { s_.pickers().open(QStringLiteral("TForm33"), 51); });
    dxEdit2 = buttonEdit(this, "dxEdit2", [this] { s_.pickers().open(QStringLiteral("TForm68"), 55); }, true);
    dxEdit6 = textEdit(this, "dxEdit6", 200);
    cxButtonEdit7 = buttonEdit(this, "cxButtonEdit7", [this] { s_.pickers().open(QStringLiteral("TForm269"), 9); }, true);
    // Read-only because saving relies on g_.idEfect, which typing here would not change. The
    // number shown comes from alegeEfect or incarca.
    cxButtonEdit7->edit->setReadOnly(true);
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    cxTextEdit1->setReadOnly(true);
    cxCurrencyEdit3 = amountEdit(this, "cxCurrencyEdit3");
    cxCurrencyEdit3->setReadOnly(true);
    cxCurrencyEdit3->setSuffix(QStringLiteral(" lei"));
    cxCurrencyEdit1 = amountEdit(this, "cxCurrencyEdit1");
    // Filled by afiseaza as the entered value minus the allocations, so the user cannot type over
    // it.
    cxCurrencyEdit1->setReadOnly(true);
    cxCurrencyEdit1->setSuffix(QStringLiteral(" lei"));
    // The column order has to match the value list built in afiseaza, eleven entries per row. The
    // last three columns hold ids and stay out of sight.
    factTableView1 = new platform::ui::Grid(
        this, {column("nr", "Nr. crt.", ValueKind::Integer).count(QStringLiteral("#")), column("factCont", "Cont contabil"),
               column("nrdoc", "Nr. document"), column("datadoc", "Data", ValueKind::Date),
               amountColumn("totdoc", "Total document").sum(), amountColumn("plinc", "Suma achitata").sum(),
               amountColumn("rest", "Ramas de achitat").sum(), amountColumn("curent", "Operatia curenta").sum().editableInPlace(),
               column("id", "id", ValueKind::Integer).hidden(false), column("iddocfact", "iddocfact", ValueKind::Integer).hidden(false),
               column("idpart", "idpart", ValueKind::Integer).hidden(false)});
    factTableView1->setObjectName(QStringLiteral("factTableView1"));
    factTableView1->setMultiSelect(true);
    factTableView1->setFilterRowVisible(true);
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "Alegeti &factura ...");
    LMDButton5 = named<QPushButton>(this, "LMDButton5", "S&terge");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Salveaza");
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Iesire");

    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Nr. document"), dxEdit1);
    f1->addRow(QStringLiteral("Data"), dxDateEdit1);
    f1->addRow(QStringLiteral("Valoare"), dxCurrencyEdit1);
    f1->addRow(QStringLiteral("Nr. nota contabila"), cxCurrencyEdit2);
    f1->addRow(QStringLiteral("Contul debitor"), dxEdit4);
    f1->addRow(QStringLiteral("Contul creditor"), dxEdit5);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Partenerul"), dxEdit2);
    f2->addRow(QStringLiteral("Explicatii"), dxEdit6);
    f2->addRow(QStringLiteral("Efect de plata/incasare"), cxButtonEdit7);
    f2->addRow(QStringLiteral("Emis de ..."), cxTextEdit1);
    f2->addRow(QStringLiteral("Total efect"), cxCurrencyEdit3);
    f2->addRow(QStringLiteral("Ramas de justificat"), cxCurrencyEdit1);
    auto* antet = new QHBoxLayout;
    antet->addLayout(f1);
    antet->addLayout(f2);
    auto* sus = new QHBoxLayout;
    sus->addWidget(LMDButton4);
    sus->addWidget(LMDButton5);
    sus->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton2);
    jos->addWidget(LMDButton1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(antet);
    l->addLayout(sus);
    l->addWidget(factTableView1, 1);
    l->addLayout(jos);
    resize(1100, 680);

    // An edited amount is stored in g_.facturi, not just in the grid, because the next redraw
    // takes its values from there. The grid row doubles as the list index, hence the range check
    // before it is used.
    factTableView1->model().setCellEdit(factTableView1->data().columnIndex(QStringLiteral("curent")), [this](int r, const QString& text) {
        if (r < 0 || r >= g_.facturi.size())
            return false;
        g_.facturi[r].curent = numarTastat(text);
        afiseaza();
        return true;
    });
    const MesajeCont mesaje{QStringLiteral("Operatiuni casa/diferente curs valutar"), QStringLiteral("Contul introdus nu exista !!!! "),
                            QStringLiteral("Contul introdus are analitice !!!!"), true, false};
    // One pass wires each account field; the debit flag selects the widget, the id in g_ and the
    // remembered name together, so the three cannot be mixed up between sides. The lambda captures
    // debit, e and mesaje by value because it runs long after these locals are gone. A rejected
    // account puts the focus back in the field.
    for (const bool debit : {true, false}) {
        QLineEdit* e = (debit ? dxEdit4 : dxEdit5)->edit;
        connect(e, &QLineEdit::editingFinished, this, [this, debit, e, mesaje] {
            if (!parasesteCont(s_, rTrans_, e, debit ? g_.idContDebit : g_.idContCredit, debit ? contDebit_ : contCredit_, mesaje))
                e->setFocus();
        });
    }
    connect(dxEdit2->edit, &QLineEdit::editingFinished, this, [this] {
        if (!parasestePartener(s_, rTrans_, dxEdit2->edit, g_.idPartener, denPartener_, QStringLiteral("Compensari"), 55))
            dxEdit2->edit->setFocus();
    });
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, [this] { parasesteNota(s_, rTrans_, cxCurrencyEdit2, g_.idNota, kGirari); });
    connect(LMDButton4, &QPushButton::clicked, this, &TForm525::alegeFacturi);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm525::stergeRanduri);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm525::LMDButton2Click);
    connect(LMDButton1, &QPushButton::clicked, this, &QWidget::close);
}

// Runs whenever the program shows the window. It sets which buttons can be used from the current
// context and, for a new document, resets the ids and proposes the default accounts.
void TForm525::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Going on would zero the ids of a new document the user is still filling in.
    if (e->spontaneous())
        return;
    LMDButton2->setEnabled(!s_.context().LunaInchisa);
    cxButtonEdit7->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm269")));
    dxEdit2->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    for (auto* b : {dxEdit4, dxEdit5})
        b->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm33")));
    // Mode 0 is a new endorsement and starts with no ids at all. Anything given through the id
    // setters before show() is lost in this mode, so they have an effect only with another mode.
    if (g_.modificare == 0) {
        g_.idContDebit = g_.idContCredit = g_.idPartener = g_.idPartenerEfect = g_.idDoc = g_.idJurnCont = 0;
        g_.idNota = g_.idEfect = g_.idEfectInitial = 0;
        shell::readScoped(rTrans_, s_.messages(), kGirari, [&] {
            // Having default accounts is optional: without them the ids stay 0. When they exist,
            // the id, the remembered name and the visible text are set together so that they
            // describe the same account.
            if (const auto c = conturiImplicite(rTrans_, 5)) {
                g_.idContDebit = c->idDebit;
                g_.idContCredit = c->idCredit;
                contDebit_ = c->debit;
                contCredit_ = c->credit;
                dxEdit4->edit->setText(c->debit);
                dxEdit5->edit->setText(c->credit);
            }
        });
    }
    dxEdit1->setFocus();
}

// Loads an existing endorsement into the record and the widgets. The mode must be other than 0 by
// the time the window is shown, or showEvent clears the ids loaded here.
void TForm525::incarca(const Endorsement& g, const QString& emisDe, double totalEfect, int nrNota)
{
    // The incoming record carries its own modificare, and the assignment below would overwrite
    // what SeteazaModificare set, so the value is saved and put back.
    const int mod = g_.modificare;
    g_ = g;
    g_.modificare = mod;
    contDebit_ = g.contDebit;
    contCredit_ = g.contCredit;
    cxButtonEdit7->edit->setText(g.nrEfect);
    cxTextEdit1->setText(emisDe);
    cxCurrencyEdit3->setValue(totalEfect);
    dxDateEdit1->setDate(g.data);
    dxEdit6->setText(g.explicatii);
    dxEdit4->edit->setText(g.contDebit);
    dxEdit5->edit->setText(g.contCredit);
    dxEdit2->edit->setText(g.partener);
    cxCurrencyEdit2->setValue(nrNota);
    // The value has to be in its field before afiseaza runs, because the remainder is computed
    // from the field and not from g_.valoare.
    dxCurrencyEdit1->setValue(g.valoare);
    dxEdit1->setText(g.nrDoc);
    afiseaza();
}

// Takes over the picked instrument: number, issuer and total for display, two ids for saving.
// idEfectInitial is left alone on purpose of the record's two ids, so after a modification it
// still names the instrument the document was loaded with.
void TForm525::alegeEfect(const shell::PickedRow& r)
{
    cxButtonEdit7->edit->setText(r.text(QStringLiteral("NRDOC")));
    cxTextEdit1->setText(r.text(QStringLiteral("PARTENER")));
    cxCurrencyEdit3->setValue(r.number(QStringLiteral("VALOARE")));
    g_.idEfect = r.integer(QStringLiteral("IDDOC"));
    g_.idPartenerEfect = r.integer(QStringLiteral("IDPART"));
}

void TForm525::alegePartener(const shell::PickedRow& r)
{
    denPartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(denPartener_);
    g_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
}

// An account with FELCONT "P" has analytic accounts below it and is refused. A false result means
// that the id, the name and the field are all as they were before.
bool TForm525::alegeCont(bool debit, const shell::PickedRow& r)
{
    if (r.text(QStringLiteral("FELCONT")) == QStringLiteral("P")) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
        return false;
    }
    (debit ? g_.idContDebit : g_.idContCredit) = r.integer(QStringLiteral("IDCONT"));
    (debit ? contDebit_ : contCredit_) = r.text(QStringLiteral("DENCONT"));
    (debit ? dxEdit4 : dxEdit5)->edit->setText(r.text(QStringLiteral("DENCONT")));
    return true;
}

void TForm525::adaugaFactura(const shell::PickedRow& r)
{
    AllocationLine l = linieDinFacturaAleasa(r);
    // A picked line starts with id 0, unlike loaded lines, which bring their ID from the register.
    // It proposes to pay the whole remainder: an invoice with 250 left gets 250 in curent, which
    // the user can then change in the grid.
    l.id = 0;
    l.curent = l.rest;
    g_.facturi.append(l);
    afiseaza();
}

// Rebuilds the grid from g_.facturi and recomputes the remainder. The row number is i + 1, so the
// lines are renumbered after a deletion.
void TForm525::afiseaza()
{
    // Remembered before the refill and restored after it, so that editing an amount does not lose
    // the user's place in the list.
    const int curent = factTableView1->currentRow();
    factTableView1->fillRows(int(g_.facturi.size()), [this](int i) {
        const AllocationLine& l = g_.facturi[i];
        return QVariantList{i + 1, l.factCont, l.nrdoc, l.datadoc, l.totdoc, l.plinc, l.rest, l.curent, l.id, l.iddocfact, l.idpart};
    });
    factTableView1->positionOnRow(curent);
    // What is left to justify: a value of 100 with lines of 60 and 30 shows 10.
    double suma = 0;
    for (const AllocationLine& l : g_.facturi)
        suma += l.curent;
    cxCurrencyEdit1->setValue(dxCurrencyEdit1->value() - suma);
}

void TForm525::alegeFacturi()
{
    // The invoice list is asked for by partner id, so there is nothing to offer until a partner is
    // known.
    if (g_.idPartener == 0) {
        s_.messages().eroare(kGirari, QStringLiteral("Selectati partenerul !!!!"));
        return;
    }
    AlegereFacturi a;
    a.mod = 7;
    a.fel = QStringLiteral("De plata");
    a.idPartener = g_.idPartener;
    // The namespace qualifier is required: without it the name finds this class's own
    // alegeFacturi, which takes no arguments, and the call does not compile.
    treasury::alegeFacturi(s_, a);
    // Once there are lines the partner is locked, because they were chosen from that partner's
    // invoices.
    if (!g_.facturi.isEmpty())
        dxEdit2->setEnabled(false);
    afiseaza();
}

void TForm525::stergeRanduri()
{
    QList<int> randuri = factTableView1->selectedRows();
    if (randuri.isEmpty() || !s_.messages().confirma(kGirari, QStringLiteral("Sigur sterg pozitiile selectate ?"), 1))
        return;
    // Rows are removed from the highest down, since each removal shifts the ones after it. With
    // rows 1 and 3 selected, removing 1 first would turn row 3 into row 2 and the wrong line would
    // go.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        if (r >= 0 && r < g_.facturi.size())
            g_.facturi.removeAt(r);
    afiseaza();
}

// Collects the header from the widgets, then checks, confirms, writes and closes, in that order.
// Each early return leaves the window open with everything the user typed.
void TForm525::LMDButton2Click()
{
    salvareApasata_ = true;
    g_.nrDoc = dxEdit1->text();
    g_.data = dxDateEdit1->date();
    g_.dataText = dxDateEdit1->text();
    g_.valoare = dxCurrencyEdit1->value();
    g_.explicatii = dxEdit6->text();
    g_.contDebit = dxEdit4->edit->text();
    g_.contCredit = dxEdit5->edit->text();
    g_.partener = dxEdit2->edit->text();
    g_.nrEfect = cxButtonEdit7->edit->text();
    g_.totalEfect = cxCurrencyEdit3->text();
    const shell::WorkingContext& ctx = s_.context();
    // An empty result means the record passed. Otherwise it holds the message and the field at
    // fault; only the date and the instrument have a focus target here, other cases just show the
    // message.
    if (const auto m = verificaGirare(g_, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(kGirari, m->first);
        if (m->second == CampGirare::Data)
            dxDateEdit1->setFocus();
        else if (m->second == CampGirare::Efect)
            cxButtonEdit7->edit->setFocus();
        return;
    }
    if (!s_.messages().confirma(kGirari, QStringLiteral("Sigur salvati documentul  ") + g_.nrDoc.trimmed(), 3))
        return;
    shell::Tg& tg = s_.tg();
    const ContextSalvare c{tg.dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                           ctx.NumeCalculator, 0, s_.state<shell::JurnalDocumente>(), s_.messages()};
    // The write works on a copy, so a failed save leaves g_ with its old ids and the user can try
    // again from the same state.
    Endorsement scrisa = g_;
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kGirari, [&] { scrieGirare(scrisa, c); }))
        return;
    // The ids must be copied back before close(), because closeEvent hands g_.idDoc to the
    // register.
    g_.idDoc = scrisa.idDoc;
    g_.idJurnCont = scrisa.idJurnCont;
    dupaSalvareGirare(scrisa, c);
    close();
}

void TForm525::closeEvent(QCloseEvent* e)
{
    if (salvareApasata_)
        if (auto* registru = s_.commands().window<TForm526>())
            registru->dupaGirare(g_.idDoc);
    QWidget::closeEvent(e);
}

} // namespace treasury
