/*
 * Lists the payment authorisations in a grid and edits one at a time in a panel that takes the
 * place of the button row. Adding, changing and cloning all open that panel and end in salveaza,
 * which copies the boxes into o_, checks it, asks for confirmation, writes it and reloads the
 * list. modificare_ decides whether the save creates a record or overwrites the one in o_.id. The
 * partner id has no box, so it must be kept in o_ whenever the beneficiary changes. Reads run on
 * rTrans_ and writes on wTrans_.
 */
#include "treasury/ui/payment_authorisations_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/pickers.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "platform/report/pipeline.h"
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_module_set.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"
#include "treasury/ui/settling_parts.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QComboBox>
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

const QString kTitlu = QStringLiteral("Ordonantari de plata");
// Stands for no date in the optional date boxes, so a real 1 January 1900 cannot be entered.
const QDate kFaraData(1900, 1, 1);

// A date box that may stay empty (its minimum shows blank).
QDateEdit* dataOptionala(QWidget* parent, const char* nume)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(nume));
    d->setCalendarPopup(true);
    d->setMinimumDate(kFaraData);
    // Qt shows this text when the date equals the minimum. It has to be a space, because an empty
    // string switches the feature off and 1900 would show.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(kFaraData);
    return d;
}

// Turns the blank marker back into an invalid QDate, so the 1900 date does not reach the record.
QDate dataDin(const QDateEdit* d)
{
    return d->date() == kFaraData ? QDate() : d->date();
}

} // namespace

// Builds the widgets and their connections without reading the database; showEvent loads the data.
TForm451::TForm451(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm451"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    // dinRand, sterge and positionOn find cells by these column names, so renaming one here breaks
    // them.
    lista = new platform::ui::Grid(
        this, {column("ID", "Nr. ordonantare", ValueKind::Integer).count(QStringLiteral("#")), column("BENEFICIAR", "Beneficiar"),
               column("CODFISCAL", "Cod fiscal"), column("CONTBANCAR", "In contul"), column("BANCA", "La banca"),
               column("REFERATNR", "Comanda/Referat Nr."), column("DATAEMIT", "Data emiterii", ValueKind::Date),
               column("DEPARTAMENT", "Departament/Compartiment"), column("NRCONTRACT", "Contract"),
               column("TERMENPLATA", "Termen plata", ValueKind::Date), amountColumn("SUMADEPLATA", "Suma de plata"),
               column("NATURACHELT", "Natura cheltuielii"), column("LISTADOC", "Lista documentelor justificative factura nr"),
               column("RESPACHIZITII", "Responsabil achizitii"), column("RESPCOMPSPEC", "Responsabil  comp. specialitate"),
               column("RESPFINANCIAR", "Responsabil  control financiar preventiv"), column("OPERATOR", "Operator"),
               column("DATAOP", "Data operarii", ValueKind::Date), column("ORAOP", "Ora operarii", ValueKind::Time),
               column("IDPARTENER", "IDPARTENER", ValueKind::Integer).hidden(false)});
    lista->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    lista->setMultiSelect(true);
    lista->setFilterRowVisible(true);
    // Qt builds the right-click menu from the actions added to the list, and cloning is offered
    // there rather than by a button.
    lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* cloneaza = new QAction(QStringLiteral("Cloneaza ordonantarea ..."), lista);
    lista->addAction(cloneaza);

    panou = new QWidget(this);
    dxEdit2 = buttonEdit(panou, "dxEdit2", [this] { s_.pickers().open(QStringLiteral("TForm68"), 130); });
    dxEdit11 = textEdit(panou, "dxEdit11", 20);
    dxEdit7 = textEdit(panou, "dxEdit7");
    dxEdit8 = textEdit(panou, "dxEdit8", 50);
    referat = textEdit(panou, "referat", 30);
    dataEmiterii = dataOptionala(panou, "dataEmiterii");
    departament = new QComboBox(panou);
    departament->setObjectName(QStringLiteral("departament"));
    contract = buttonEdit(panou, "contract", [this] {
        // The contract picker searches by partner id, so a beneficiary has to be chosen first.
        if (o_.idPartener == 0) {
            s_.messages().eroare(kTitlu + u' ', QStringLiteral("Selectati beneficiarul !!! "));
            return;
        }
        s_.pickers().setSearch(QStringLiteral("TForm104"), {-1, QString::number(o_.idPartener)});
        s_.pickers().open(QStringLiteral("TForm104"), 7);
    }, true);
    // The number cannot be typed; it comes from alegeContract or from the row loaded by modifica.
    contract->edit->setReadOnly(true);
    termenPlata = dataOptionala(panou, "termenPlata");
    suma = amountEdit(panou, "suma");
    natura = textEdit(panou, "natura", 300);
    listaDoc = buttonEdit(panou, "listaDoc", [this] {
        AlegereFacturi a;
        a.mod = 11;
        a.fel = QStringLiteral("De plata");
        // Carries the partner held in o_, which is 0 while none has been chosen.
        a.idPartener = o_.idPartener;
        a.toateMonedele = true;
        alegeFacturi(s_, a);
    });
    // The limit also applies to setText, so document numbers that adaugaFactura appends beyond 500
    // characters are cut off.
    listaDoc->edit->setMaxLength(500);
    respAchizitii = textEdit(panou, "respAchizitii");
    respCompSpec = textEdit(panou, "respCompSpec");
    respFinanciar = textEdit(panou, "respFinanciar");
    salveazaButon = named<QPushButton>(panou, "salveaza", "&Salveaza");
    iesirePanou = named<QPushButton>(panou, "iesirePanou", "&Iesire");
    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Beneficiar"), dxEdit2);
    f1->addRow(QStringLiteral("Cod fiscal"), dxEdit11);
    f1->addRow(QStringLiteral("In contul"), dxEdit7);
    f1->addRow(QStringLiteral("La banca"), dxEdit8);
    f1->addRow(QStringLiteral("Comanda/Referat Nr."), referat);
    f1->addRow(QStringLiteral("Data emiterii"), dataEmiterii);
    f1->addRow(QStringLiteral("Departament/Compartiment"), departament);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Contract"), contract);
    f2->addRow(QStringLiteral("Termen de plata"), termenPlata);
    f2->addRow(QStringLiteral("Suma de plata"), suma);
    f2->addRow(QStringLiteral("Natura cheltuielii"), natura);
    f2->addRow(QStringLiteral("Lista documentelor justificative factura nr"), listaDoc);
    f2->addRow(QStringLiteral("Responsabil achizitii"), respAchizitii);
    f2->addRow(QStringLiteral("Responsabil  comp. specialitate"), respCompSpec);
    f2->addRow(QStringLiteral("Responsabil  control financiar preventiv"), respFinanciar);
    auto* campuri = new QHBoxLayout;
    campuri->addLayout(f1);
    campuri->addLayout(f2);
    auto* bp = new QHBoxLayout;
    bp->addStretch();
    bp->addWidget(salveazaButon);
    bp->addWidget(iesirePanou);
    auto* lp = new QVBoxLayout(panou);
    lp->addLayout(campuri);
    lp->addLayout(bp);
    // The panel starts hidden and the buttons visible, the state that arataPanoul(false) restores.
    panou->hide();

    butoane = new QWidget(this);
    adaugaButon = named<QPushButton>(butoane, "adauga", "&Adauga");
    modificaButon = named<QPushButton>(butoane, "modifica", "&Modifica");
    stergeButon = named<QPushButton>(butoane, "sterge", "Ster&ge");
    tipareste = named<QPushButton>(butoane, "tipareste", "&Tipareste ordonantare");
    iesire = named<QPushButton>(butoane, "iesire", "I&esire");
    auto* lb = new QHBoxLayout(butoane);
    lb->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {adaugaButon, modificaButon, stergeButon, tipareste})
        lb->addWidget(b);
    lb->addStretch();
    lb->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lista, 1);
    l->addWidget(panou);
    l->addWidget(butoane);
    resize(1200, 700);

    connect(adaugaButon, &QPushButton::clicked, this, &TForm451::adauga);
    connect(modificaButon, &QPushButton::clicked, this, [this] { modifica(false); });
    connect(cloneaza, &QAction::triggered, this, [this] { modifica(true); });
    connect(stergeButon, &QPushButton::clicked, this, &TForm451::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(salveazaButon, &QPushButton::clicked, this, &TForm451::salveaza);
    // Leaving the panel writes nothing to the database, and the boxes keep their contents.
    connect(iesirePanou, &QPushButton::clicked, this, [this] { arataPanoul(false); });
    connect(tipareste, &QPushButton::clicked, this, &TForm451::tiparesteOrdonantare);
}

void TForm451::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Skipping them avoids a reload that the program did not ask for.
    if (e->spontaneous())
        return;
    dxEdit2->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    contract->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm104")));
    // Each showing fills the combo again, so without clearing it the departments would be listed
    // twice.
    departament->clear();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { departament->addItems(departamente(rTrans_)); });
    InterogareOrdonantari();
}

void TForm451::InterogareOrdonantari()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The namespace is required: inside the class the bare name finds this method, which takes
        // no query.
        treasury::InterogareOrdonantari(q);
        lista->fill(q);
    });
}

// Exactly one of the panel and the button row is visible, so the add, change, delete and print
// buttons are out of reach during an edit.
void TForm451::arataPanoul(bool vizibil)
{
    panou->setVisible(vizibil);
    butoane->setVisible(!vizibil);
    if (vizibil)
        dxEdit2->edit->setFocus();
}

void TForm451::adauga()
{
    // Marks the next save as a new record. salveaza then overwrites any o_.id left from an earlier
    // edit with a fresh number.
    modificare_ = 0;
    arataPanoul(true);
}

// Loads the current row into the panel, either to change it or as the start of a copy. Nothing is
// written until salveaza.
void TForm451::modifica(bool clona)
{
    const int r = lista->currentRow();
    if (r < 0)
        return;
    // Asked before anything is loaded, so a refusal leaves the panel and o_ as they were.
    if (!s_.messages().confirma(kTitlu,
                                clona ? QStringLiteral("Sigur clonez ordonantarea de plata din baza de date")
                                      : QStringLiteral("Sigur modific ordonantarea de plata din baza de date"),
                                3))
        return;
    // A local copy fills the boxes. Only the two ids go into o_ here, since citestePanoul reads
    // the rest back from the boxes on saving.
    const PaymentAuthorisation o = dinRand(r);
    o_.idPartener = o.idPartener;
    dxEdit2->edit->setText(o.beneficiar);
    dxEdit11->setText(o.codFiscal);
    dxEdit7->setText(o.contBancar);
    dxEdit8->setText(o.banca);
    referat->setText(o.referatNr);
    // The combo is not editable, so this selects a listed department; a name missing from the list
    // leaves the selection unchanged.
    departament->setCurrentText(o.departament);
    contract->edit->setText(o.nrContract);
    suma->setValue(o.suma);
    natura->setText(o.naturaCheltuielii);
    listaDoc->edit->setText(o.listaDocumente);
    respAchizitii->setText(o.respAchizitii);
    respCompSpec->setText(o.respCompSpec);
    respFinanciar->setText(o.respFinanciar);
    // an empty date leaves the box as it was
    if (o.dataEmiterii.isValid())
        dataEmiterii->setDate(o.dataEmiterii);
    if (o.termenPlata.isValid())
        termenPlata->setDate(o.termenPlata);
    // With row 57, a change keeps id 57 and sets modificare_ to 1. A clone sets both to 0, so the
    // save takes a new number and row 57 stays as it is.
    o_.id = clona ? 0 : o.id;
    modificare_ = clona ? 0 : 1;
    arataPanoul(true);
}

// Rebuilds an authorisation from the grid's cells, without a query, so it is as fresh as the last
// fill. Texts are trimmed; the operator and time stamp columns are not carried over.
PaymentAuthorisation TForm451::dinRand(int r) const
{
    const auto v = [&](const char* c) { return lista->value(r, QLatin1String(c)); };
    const auto t = [&](const char* c) { return v(c).toString().trimmed(); };
    PaymentAuthorisation o;
    o.id = v("ID").toInt();
    o.idPartener = v("IDPARTENER").toInt();
    o.beneficiar = t("BENEFICIAR");
    o.codFiscal = t("CODFISCAL");
    o.contBancar = t("CONTBANCAR");
    o.banca = t("BANCA");
    o.referatNr = t("REFERATNR");
    o.departament = t("DEPARTAMENT");
    o.nrContract = t("NRCONTRACT");
    o.suma = v("SUMADEPLATA").toDouble();
    o.naturaCheltuielii = t("NATURACHELT");
    o.listaDocumente = t("LISTADOC");
    o.respAchizitii = t("RESPACHIZITII");
    o.respCompSpec = t("RESPCOMPSPEC");
    o.respFinanciar = t("RESPFINANCIAR");
    o.dataEmiterii = v("DATAEMIT").toDate();
    o.termenPlata = v("TERMENPLATA").toDate();
    return o;
}

// Prints the current row through the rordonantare template: parameters first, then the company
// header and logo, then the preview.
void TForm451::tiparesteOrdonantare()
{
    const int r = lista->currentRow();
    // The reports module may be absent, in which case printing does nothing.
    if (r < 0 || !s_.reports())
        return;
    shell::Trv& rv = s_.reports()->rv;
    if (!rv.AreMacheta(QStringLiteral("rordonantare"))) {
        s_.messages().eroare(kTitlu, QStringLiteral("Macheta rordonantare nu exista."));
        return;
    }
    // Stays disabled until the preview is over, so a second click cannot start another print. No
    // return may be added below without enabling it again.
    tipareste->setEnabled(false);
    const shell::DateFirma& f = s_.context().DataFirma;
    const auto parametri = parametriOrdonantare(dinRand(r), {f.denumire.trimmed(), f.codfiscal.trimmed(), f.adresa.trimmed(),
                                                             f.dirgeneral.trimmed()});
    for (auto it = parametri.constBegin(); it != parametri.constEnd(); ++it)
        rv.Parametri.insert(it.key(), it.value());
    platform::report::Report& raport = rv.Raport(QStringLiteral("rordonantare"));
    QImage sigla;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { sigla = shell::SiglaAntet(s_.tg().dgest, rTrans_); });
    shell::CompleteazaAntet(raport, f, sigla, shell::FontAntet(s_.context().FontAntet));
    // Without a logo image the item is hidden.
    if (platform::report::Item* logo = raport.layout().findItem(QStringLiteral("Sigla")))
        logo->visible = !sigla.isNull();
    // Each parameter goes to the layout item named param_ plus its key, so a key nr would fill
    // param_nr. Parameters with no such item are skipped.
    for (auto it = rv.Parametri.constBegin(); it != rv.Parametri.constEnd(); ++it)
        if (platform::report::Item* item = raport.layout().findItem(QStringLiteral("param_") + it.key()))
            item->text = it.value();
    // one row: the authorisation the parameters describe
    platform::report::TablePipeline rand({QStringLiteral("ID")});
    rand.addRow({lista->value(r, QStringLiteral("ID"))});
    // rand is passed by address. It is declared before previzualizare and so destroyed after it,
    // which keeps the row alive for the preview.
    raport.bind(QStringLiteral("pordonantare"), &rand);
    shell::TForm56 previzualizare(s_.messages(), this);
    if (previzualizare.AtribuieRaport(raport))
        shell::ArataPrevizualizarea()(previzualizare);
    tipareste->setEnabled(true);
}

void TForm451::sterge()
{
    const int r = lista->currentRow();
    if (r < 0 || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg ordonantarea de plata in baza de date"), 1))
        return;
    const int id = lista->value(r, QStringLiteral("ID")).toInt();
    // The list is reloaded only when the delete went through; otherwise it still shows the row.
    if (shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] { stergeOrdonantare(wTrans_, id); }))
        InterogareOrdonantari();
}

// Copies the boxes into o_. id and idPartener have no box and keep the values set by modifica,
// alegeBeneficiar or the setters.
void TForm451::citestePanoul()
{
    o_.beneficiar = dxEdit2->edit->text();
    o_.codFiscal = dxEdit11->text();
    o_.contBancar = dxEdit7->text();
    o_.banca = dxEdit8->text();
    o_.referatNr = referat->text();
    o_.dataEmiterii = dataDin(dataEmiterii);
    o_.departament = departament->currentText();
    o_.nrContract = contract->edit->text();
    o_.termenPlata = dataDin(termenPlata);
    o_.suma = suma->value();
    o_.naturaCheltuielii = natura->text();
    o_.listaDocumente = listaDoc->edit->text();
    o_.respAchizitii = respAchizitii->text();
    o_.respCompSpec = respCompSpec->text();
    o_.respFinanciar = respFinanciar->text();
}

// Checks the panel, confirms and writes. Each early return leaves the panel open with the typed
// values, so the user can correct them and try again.
void TForm451::salveaza()
{
    // Must come first, because the check and the write both work on o_ and not on the boxes.
    citestePanoul();
    if (const auto m = verificaOrdonantare(o_)) {
        s_.messages().eroare(kTitlu, *m);
        return;
    }
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur salvez ordonantarea de plata in baza de date"), 3))
        return;
    const bool nou = modificare_ == 0;
    shell::Tg& tg = s_.tg();
    if (nou) {
        // the number is taken before the save and stays taken when the save fails
        if (!shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] { o_.id = numarOrdonantareNoua(tg.dgest, wTrans_); }))
            return;
    }
    // If this write fails modificare_ is unchanged, so another try at a new record takes yet
    // another number.
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), QString(),
                            [&] { salveazaOrdonantare(wTrans_, o_, nou, s_.context().NumePrenumeUtilizator); }))
        return;
    arataPanoul(false);
    InterogareOrdonantari();
    // Comes after the reload, which refills the grid, so that the saved row is selected by its id.
    lista->positionOn(QStringLiteral("ID"), o_.id);
    if (nou)
        s_.messages().eroare(kTitlu, QStringLiteral("Sa generat nr. ") + QString::number(o_.id));
}

void TForm451::alegeBeneficiar(const shell::PickedRow& r)
{
    o_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
    denPartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(denPartener_);
    // The account is cleared first, so a partner without one does not keep the previous partner's
    // account and bank.
    dxEdit7->clear();
    dxEdit8->clear();
    dxEdit11->setText(r.text(QStringLiteral("CODFISC")));
    // The bank is shown only together with an account number.
    if (!r.text(QStringLiteral("NRCONT")).isEmpty()) {
        dxEdit7->setText(r.text(QStringLiteral("NRCONT")));
        dxEdit8->setText(r.text(QStringLiteral("BANCA")));
    }
}

void TForm451::alegeContract(const QString& nrContract)
{
    contract->edit->setText(nrContract);
}

void TForm451::adaugaFactura(const QString& nrDoc)
{
    // Appends and always ends with a semicolon: 12; plus 15 gives 12;15; and an empty box gives
    // 15;.
    listaDoc->edit->setText(listaDoc->edit->text() + nrDoc + u';');
}

} // namespace treasury
