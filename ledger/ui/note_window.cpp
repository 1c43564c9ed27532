/*
 * Runs the journal note window: builds its widgets, fills it from a stored note or a new one, and
 * saves what it holds. The line editor's boxes carry texts and amounts, while the ids and flags
 * behind them sit in linie_; the add button joins the two into one grid row. Saving gathers the
 * header, grid rows and planned payments into a NotaContabila, has it checked, stores it and takes
 * back its id and mode. The caller sets the mode and loads a note before showing the window,
 * because showEvent() acts on the mode. Closing passes the note's id to the registers that are
 * open.
 */
#include "ledger/ui/note_window.h"
#include "ledger/ui/window_parts.h"

#include "ledger/note_checks.h"
#include "ledger/note_lookups.h"
#include "ledger/note_save.h"
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/journal_register_window.h"
#include "ledger/ui/note_lines_grid.h"
#include "platform/ui/editable_sheet.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/unsaved_edits.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/text/small_routines.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

// Serves both as the window title and as the heading passed with the messages and confirmations
// raised from here.
const QString kTitlu = QStringLiteral("Note contabile");

// The range has to be set by hand, because a QDoubleSpinBox defaults to 0 to 99.99 and would cut
// 1500 down to 99.99. Decimals are set first since Qt rounds the bounds to them. Negative amounts
// are accepted, and values are rounded to `zecimale` places: with 4, a rate of 4.97654 becomes
// 4.9765.
QDoubleSpinBox* suma(QWidget* parent, const char* name, int zecimale)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setDecimals(zecimale);
    s->setRange(-1e12, 1e12);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setGroupSeparatorShown(true);
    return s;
}

} // namespace

// The order matters: the three building methods create the widgets that conecteaza() dereferences,
// and the change tracker comes last because its function reads ncgrid and datplan. Both
// transactions work on the same database, and `services` is kept by reference, so it has to
// outlive the window.
TForm90::TForm90(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      linie_(std::make_unique<TNotaContabila>())
{
    setObjectName(QStringLiteral("TForm90"));
    setWindowTitle(kTitlu);
    auto* lay = new QVBoxLayout(this);
    auto* antet = new QWidget(this);
    construiesteAntetul(antet);
    lay->addWidget(antet);
    lay->addWidget(construiesteEditorul());
    lay->addWidget(construiesteTaburile(), 1);

    cxButton8 = buton(this, "cxButton8", QStringLiteral("&Salveaza"));
    cxButton7 = buton(this, "cxButton7", QStringLiteral("&Iesire"));
    cxCheckBox1 = bifa(this, "cxCheckBox1", QStringLiteral("Parteneri facultativ"));
    cxCheckBox1->setToolTip(QStringLiteral("Inhiba functia de a testa obligativitarea de  a introduce partenerul  pe debit "
                                           "sau credit pentru conturile de parteneri"));
    cxCheckBox2 = bifa(this, "cxCheckBox2", QStringLiteral("Numai operatiuni in RON"));
    cxCheckBox4 = bifa(this, "cxCheckBox4", QStringLiteral("Numai operatiuni in Valuta"));
    for (QCheckBox* c : {cxCheckBox2, cxCheckBox4})
        c->setToolTip(QStringLiteral("Daca bifati operatiunea curenta in valuta este ignorata"));
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxButton8);
    jos->addWidget(cxButton7);
    jos->addSpacing(20);
    jos->addWidget(cxCheckBox1);
    jos->addWidget(cxCheckBox2);
    jos->addWidget(cxCheckBox4);
    jos->addStretch();
    lay->addLayout(jos);
    resize(1300, 700);

    conecteaza();
    platform::ui::closeOnEscape(this);
    // Gives the tracker the grids' content as text. One line with accounts 12 and 34, value 100
    // and text "rent", plus two planned rows, yields "12|34|100|rent2". The free text is filled in
    // last, so a "%1" typed by the user is not taken for a placeholder.
    modificari_ = std::make_unique<platform::ui::UnsavedEdits>(this, [this] {
        QStringList randuri;
        for (const LinieNota& l : ncgrid->liniile())
            randuri << QStringLiteral("%1|%2|%3|%4").arg(l.idcontd).arg(l.idcontc).arg(l.valoare).arg(l.explicatii);
        return randuri.join(u';') + QString::number(datplan->sheet().rowCount());
    });
}

// Defaulted here and not in the header, where UnsavedEdits is just declared: the unique_ptr needs
// the full type to delete it.
TForm90::~TForm90() = default;

void TForm90::construiesteAntetul(QWidget* w)
{
    cxTextEdit1 = new QLineEdit(w);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMaxLength(30);
    cxDateEdit1 = new QDateEdit(w);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setCalendarPopup(true);
    cxDateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cxDateEdit1->setDate(QDate::currentDate());
    cxCurrencyEdit1 = new BoxEdit(QStringLiteral("cxCurrencyEdit1"), w);
    inregistreazainproductie = bifa(w, "inregistreazainproductie", QStringLiteral("Inregistreaza in jurnalul de productie"));
    cxButton4 = buton(w, "cxButton4", QStringLiteral("Curs &BNR"));
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Nr.document"), w));
    l->addWidget(cxTextEdit1);
    l->addWidget(new QLabel(QStringLiteral("Data"), w));
    l->addWidget(cxDateEdit1);
    l->addWidget(new QLabel(QStringLiteral("Nr. nota contabila"), w));
    l->addWidget(cxCurrencyEdit1);
    l->addWidget(inregistreazainproductie);
    l->addWidget(cxButton4);
    l->addStretch();
}

// Creates the line editor and returns it for the caller to place in the window. The creation order
// also sets the default Tab order, which Enter follows through eventFilter().
QWidget* TForm90::construiesteEditorul()
{
    auto* w = new QWidget(this);
    cxButtonEdit2 = new BoxEdit(QStringLiteral("cxButtonEdit2"), w);
    cxButtonEdit4 = new BoxEdit(QStringLiteral("cxButtonEdit4"), w);
    cxButtonEdit3 = new BoxEdit(QStringLiteral("cxButtonEdit3"), w);
    cxButtonEdit5 = new BoxEdit(QStringLiteral("cxButtonEdit5"), w);
    cxCurrencyEdit4 = suma(w, "cxCurrencyEdit4", 2);
    cxCurrencyEdit5 = suma(w, "cxCurrencyEdit5", 4);
    // Starts at the neutral rate; showEvent() for a new note and cxButton1Click() likewise turn a
    // rate of 0 into 1.
    cxCurrencyEdit5->setValue(1);
    cxCalcEdit1 = suma(w, "cxCalcEdit1", 2);
    cxLookupComboBox2 = new QComboBox(w);
    cxLookupComboBox2->setObjectName(QStringLiteral("cxLookupComboBox2"));
    cxButtonEdit6 = new BoxEdit(QStringLiteral("cxButtonEdit6"), w);
    cxTextEdit3 = new QLineEdit(w);
    cxTextEdit3->setObjectName(QStringLiteral("cxTextEdit3"));
    cxTextEdit3->setReadOnly(true);
    cxButtonEdit7 = new BoxEdit(QStringLiteral("cxButtonEdit7"), w);
    cxButtonEdit7->setReadOnly(true);
    cxTextEdit2 = new QLineEdit(w);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setMaxLength(100);
    cxButtonEdit12 = new BoxEdit(QStringLiteral("cxButtonEdit12"), w);
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), w);
    cxCurrencyEdit2 = suma(w, "cxCurrencyEdit2", 2);
    cxCurrencyEdit3 = suma(w, "cxCurrencyEdit3", 2);
    cxComboBox1 = new QComboBox(w);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The leading empty entry is the initial choice, so a line without an indicator gets an empty
    // debitcredit.
    cxComboBox1->addItems({QString(), QStringLiteral("Debit"), QStringLiteral("Credit")});
    cxButtonEdit10 = new BoxEdit(QStringLiteral("cxButtonEdit10"), w);
    cxButtonEdit8 = new BoxEdit(QStringLiteral("cxButtonEdit8"), w);
    cxButtonEdit11 = new BoxEdit(QStringLiteral("cxButtonEdit11"), w);
    cxButtonEdit9 = new BoxEdit(QStringLiteral("cxButtonEdit9"), w);
    cxTextEdit4 = new QLineEdit(w);
    cxTextEdit4->setObjectName(QStringLiteral("cxTextEdit4"));
    cxTextEdit4->setMaxLength(200);
    cxButton1 = buton(w, "cxButton1", QStringLiteral("&Adauga"));
    cxButton3 = buton(w, "cxButton3", QStringLiteral("S&terge"));

    for (BoxEdit* b : {cxButtonEdit2, cxButtonEdit3, cxButtonEdit6, cxButtonEdit12, cxButtonEdit1, cxButtonEdit10,
                       cxButtonEdit8, cxButtonEdit11, cxButtonEdit9, cxButtonEdit7})
        b->setMinimumWidth(120);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // Each field takes a pair of grid columns, the label at 2c and the control at 2c+1. A wider
    // field swallows the pairs after it: c = 1 with latime 2 puts the label in column 2 and the
    // control in 3 to 5, so the next free field is c = 3, at column 6.
    const auto camp = [&](int r, int c, const QString& eticheta, QWidget* control, int latime = 1) {
        g->addWidget(new QLabel(eticheta, w), r, c * 2);
        g->addWidget(control, r, c * 2 + 1, 1, latime * 2 - 1);
    };
    camp(0, 0, QStringLiteral("Contul debitor"), cxButtonEdit2);
    camp(0, 1, QStringLiteral("Partenerul debitor"), cxButtonEdit4, 2);
    camp(0, 3, QStringLiteral("Suma in RON"), cxCurrencyEdit4);
    camp(0, 4, QStringLiteral("Moneda"), cxLookupComboBox2);
    camp(1, 0, QStringLiteral("Contul creditor"), cxButtonEdit3);
    camp(1, 1, QStringLiteral("Partenerul creditor"), cxButtonEdit5, 2);
    camp(1, 3, QStringLiteral("Curs valutar"), cxCurrencyEdit5);
    camp(1, 4, QStringLiteral("Suma in valuta"), cxCalcEdit1);
    camp(2, 0, QStringLiteral("Nr. jurnal TVA"), cxButtonEdit6);
    // Placed without a label in columns 2 to 4, in the room of fields 1 and 2, beside the journal
    // number it describes.
    g->addWidget(cxTextEdit3, 2, 2, 1, 3);
    camp(2, 3, QStringLiteral("Efect de plata/incasare"), cxButtonEdit7);
    camp(2, 4, QStringLiteral("Referinta"), cxTextEdit2);
    camp(3, 0, QStringLiteral("Tax Code"), cxButtonEdit12);
    camp(3, 1, QStringLiteral("TaxType"), cxButtonEdit1);
    camp(3, 2, QStringLiteral("Tax Amount"), cxCurrencyEdit2);
    camp(3, 3, QStringLiteral("Cota taxa"), cxCurrencyEdit3);
    camp(3, 4, QStringLiteral("Debit/Credit Indicator"), cxComboBox1);
    camp(4, 0, QStringLiteral("Contul de gestiune"), cxButtonEdit10);
    camp(4, 1, QStringLiteral("Clasificarea chelt."), cxButtonEdit8);
    camp(4, 2, QStringLiteral("Centru de cost"), cxButtonEdit11);
    camp(4, 3, QStringLiteral("Comanda productie"), cxButtonEdit9);
    g->addWidget(new QLabel(QStringLiteral("Explicatii"), w), 5, 0);
    g->addWidget(cxTextEdit4, 5, 1, 1, 7);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cxButton1);
    butoane->addWidget(cxButton3);
    g->addLayout(butoane, 5, 8, 1, 2);
    return w;
}

QWidget* TForm90::construiesteTaburile()
{
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    ncgrid = new NoteLinesGrid(tabs);
    // Without this policy Qt does not emit customContextMenuRequested, and the menu connected in
    // conecteaza() would not appear.
    ncgrid->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs->addTab(ncgrid, QStringLiteral("Note contabile"));

    auto* pagina = new QWidget(tabs);
    cxButton9 = buton(pagina, "cxButton9", QStringLiteral("A&dauga"));
    cxButton10 = buton(pagina, "cxButton10", QStringLiteral("Ster&ge"));
    datplan = new DatoriiGrid(pagina);
    auto* l = new QVBoxLayout(pagina);
    auto* sus = bara({cxButton9, cxButton10});
    l->addLayout(sus);
    l->addWidget(datplan, 1);
    tabs->addTab(pagina, QStringLiteral("Inchide datorii planificate"));
    return tabs;
}

TForm90* fereastraNotei(shell::Services& services)
{
    return services.commands().sharedWindow<TForm90>();
}

// Has to be called before the window is shown: with mode 1, showEvent() sets the note id back to
// 0. A save later replaces the mode with the one left in the saved note.
void TForm90::SeteazaModificare(int mod)
{
    mod_ = mod;
}

void TForm90::SeteazaIdJurnCont(int id)
{
    idJurnCont_ = id;
}

void TForm90::SeteazaIdNota(int id)
{
    idNota_ = id;
}

void TForm90::SeteazaRandCurent(int rand)
{
    randCurent_ = rand;
}

void TForm90::SeteazaDenumirePartenerDebitor(const QString& denumire)
{
    denPartD_ = denumire;
}

void TForm90::SeteazaDenumirePartenerCreditor(const QString& denumire)
{
    denPartC_ = denumire;
}

// Clears the two remembered partner names and nothing else; the boxes, the line object and the
// grid keep their content.
void TForm90::InitializareValori()
{
    denPartD_.clear();
    denPartC_.clear();
}

// Refills the currency box and hands the same symbols to the lines grid, keeping the user's choice
// where it still exists. If no currency is read the box stays empty, and simbolMoneda() then
// answers "RON".
void TForm90::reincarcaMonedele()
{
    QVector<Moneda> monede;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { monede = Monedele(rTrans_); });
    // Must be read before clear(), which drops the current choice.
    const QString curenta = simbolMoneda();
    cxLookupComboBox2->clear();
    QStringList simboluri;
    for (const Moneda& m : monede) {
        cxLookupComboBox2->addItem(m.denumire, m.simbol);
        simboluri << m.simbol;
    }
    ncgrid->setCurrencies(simboluri);
    // findData() gives -1 for a symbol no longer listed, and max() turns that into the first
    // entry. With EUR chosen and now found at index 3, index 3 is selected; with EUR gone, index 0
    // is.
    const int i = cxLookupComboBox2->findData(curenta.isEmpty() ? QStringLiteral("RON") : curenta);
    cxLookupComboBox2->setCurrentIndex(std::max(i, 0));
}

QString TForm90::simbolMoneda() const
{
    // without a currency list the line is in lei
    return cxLookupComboBox2->count() == 0 ? QStringLiteral("RON") : cxLookupComboBox2->currentData().toString();
}

// Replaces the header and the lines with those of `nota`; an invalid date leaves the date box as
// it was. The currencies come first so that the grid knows them before it receives the lines. With
// cuDatoriile false the planned rows already in the window stay. Note the mode: a note loaded with
// mode 1 keeps its lines, but showEvent() zeroes its id.
void TForm90::incarca(const NotaContabila& nota, bool cuDatoriile)
{
    reincarcaMonedele();
    SeteazaIdJurnCont(nota.idJurnCont);
    cxTextEdit1->setText(nota.nrDoc);
    if (nota.data.isValid())
        cxDateEdit1->setDate(nota.data);
    cxCurrencyEdit1->setText(nota.nrNota);
    linie_->SeteazaIdJurnal(0);
    SeteazaIdNota(nota.idNota);
    ncgrid->seteazaLiniile(nota.linii);
    if (cuDatoriile) {
        datplan->sheet().data().clearRows();
        for (const DatoriePlanificata& d : nota.datorii)
            adaugaDatorie(d);
    }
    SeteazaModificare(nota.mod);
    // Comes after all the filling, so that loading a note does not count as an edit by the user.
    if (modificari_)
        modificari_->markSaved();
}

// Appends one row and does not look for the same debt already being there, so adding it twice
// gives two rows. Values go straight into the sheet's data, and the sheet is reset once they are
// all in.
void TForm90::adaugaDatorie(const DatoriePlanificata& d)
{
    platform::ui::GridData& g = datplan->sheet().data();
    const int r = g.appendRow();
    // Columns are found by field name, so their order in the grid is free. The names must stay the
    // same as those datoriile() reads back.
    const QVector<QPair<const char*, QVariant>> valori = {
        {"dpDatorie", d.dpDatorie}, {"dpGrupare", d.dpGrupare}, {"dpMoneda", d.dpMoneda}, {"dpDataScad", d.dpDataScad},
        {"dpTotal", d.dpTotal}, {"dpRezolvata", d.dpRezolvata}, {"dpRamas", d.dpRamas}, {"dpcurent", d.dpcurent},
        {"idBuget", d.idBuget}, {"dpIdindexbuget", d.dpIdindexbuget}, {"dpDescriere", d.dpDescriere}};
    for (const auto& [f, v] : valori)
        g.setValue(r, g.columnIndex(QString::fromLatin1(f)), v);
    datplan->sheet().reset();
}

// The reverse of adaugaDatorie(), one record per row in grid order. A cell that is empty or cannot
// be converted comes back as 0, an empty text or an invalid date, without an error.
QVector<DatoriePlanificata> TForm90::datoriile() const
{
    const platform::ui::GridData& g = datplan->sheet().data();
    const auto v = [&](int r, const char* f) { return g.value(r, g.columnIndex(QString::fromLatin1(f))); };
    QVector<DatoriePlanificata> out;
    for (int r = 0; r < g.rowCount(); ++r) {
        DatoriePlanificata d;
        d.dpDatorie = v(r, "dpDatorie").toString();
        d.dpGrupare = v(r, "dpGrupare").toString();
        d.dpMoneda = v(r, "dpMoneda").toString();
        d.dpDataScad = v(r, "dpDataScad").toDate();
        d.dpTotal = v(r, "dpTotal").toDouble();
        d.dpRezolvata = v(r, "dpRezolvata").toDouble();
        d.dpRamas = v(r, "dpRamas").toDouble();
        d.dpcurent = v(r, "dpcurent").toDouble();
        d.idBuget = v(r, "idBuget").toInt();
        d.dpIdindexbuget = v(r, "dpIdindexbuget").toInt();
        d.dpDescriere = v(r, "dpDescriere").toString();
        out << d;
    }
    return out;
}

// Takes a copy of the window without changing it or checking anything; VerificaNota() does that on
// the result. Lines come from the grid alone, so a line still in the editor boxes that was not
// added is not part of the note.
NotaContabila TForm90::notaDinFereastra() const
{
    NotaContabila n;
    n.mod = mod_;
    n.idJurnCont = idJurnCont_;
    n.idNota = idNota_;
    n.nrNota = cxCurrencyEdit1->text();
    n.nrDoc = cxTextEdit1->text();
    n.data = cxDateEdit1->date();
    n.inregistreazaInProductie = inregistreazainproductie->isChecked();
    n.parteneriFacultativ = cxCheckBox1->isChecked();
    n.numaiRon = cxCheckBox2->isChecked();
    n.numaiValuta = cxCheckBox4->isChecked();
    n.linii = ncgrid->liniile();
    n.datorii = datoriile();
    return n;
}

void TForm90::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Going on would replace the line object and mark the user's unsaved edits as saved.
    if (e->spontaneous())
        return;
    const shell::WorkingContext& ctx = s_.context();
    ncgrid->setLayoutFile(platform::ui::gridLayoutPath(ctx.CaleSaveConfig, QStringLiteral("NotaContabila.ini"),
                                                       shell::CaleFolderSpecial(shell::FolderSpecial::Documente)),
                          QStringLiteral("NotaContabila"));
    ncgrid->restoreLayout();
    // The window is shared and may still hold the id of the note shown before, so a new note
    // starts with id 0. The other modes keep the id set by the caller.
    if (mod_ == 1) {
        InitializareValori();
        if (cxCurrencyEdit5->value() == 0)
            cxCurrencyEdit5->setValue(1);
        reincarcaMonedele();
        idJurnCont_ = 0;
    }
    // The old line object is destroyed here, so a reference obtained earlier from notaContabila()
    // must not be used after the window is shown.
    linie_ = std::make_unique<TNotaContabila>();
    cxButton8->setEnabled(!ctx.LunaInchisa);
    // Ties each box to the picker it opens, so the box knows whether that picker can be opened for
    // this user session. The names have to match those conecteaza() opens; a box moved to another
    // picker needs both places changed.
    for (auto [b, picker] : std::initializer_list<std::pair<BoxEdit*, const char*>>{
             {cxCurrencyEdit1, "TForm59"}, {cxButtonEdit2, "TForm33"}, {cxButtonEdit3, "TForm33"}, {cxButtonEdit4, "TForm68"},
             {cxButtonEdit5, "TForm68"}, {cxButtonEdit6, "TForm65"}, {cxButtonEdit7, "TForm269"}, {cxButtonEdit10, "TForm408"},
             {cxButtonEdit8, "TForm407"}, {cxButtonEdit11, "TForm406"}, {cxButtonEdit9, "TForm83"},
             {cxButtonEdit12, "TForm1034"}, {cxButtonEdit1, "TForm1033"}})
        b->setPickerAvailable(s_.pickers().canOpen(QString::fromLatin1(picker)));
    cxButton9->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm515")));
    // What the window holds when it appears is the baseline: a loaded note with three lines can be
    // closed at once without a question.
    modificari_->markSaved();
    cxTextEdit1->setFocus();
}

void TForm90::closeEvent(QCloseEvent* e)
{
    // Asks just when something changed and the close does not follow a save. If the user wants to
    // keep the edits, the event is ignored, the window stays open and the registers are not told.
    if (!inchidereConfirmata_ && modificari_->changed() && !shell::confirmaRenuntarea(s_.messages(), kTitlu)) {
        e->ignore();
        return;
    }
    // Reset because the window is reused: left true, the next note could be closed with unsaved
    // edits and no question.
    inchidereConfirmata_ = false;
    QWidget::closeEvent(e);
    inchideCuRegistrele();
}

// The registers that are open show the note as it now stands.
void TForm90::inchideCuRegistrele()
{
    // Each register is looked up and told just if it is found, so none gets opened by closing a
    // note. The id is the one the last save or load left; it is 0 when a new note is closed
    // without being saved.
    if (auto* fisa = s_.commands().window<TForm88>())
        fisa->dupaNota(idJurnCont_);
    if (auto* registru = s_.commands().window<TForm110>())
        registru->dupaNota(idJurnCont_);
}

// Runs once, from the constructor, when the widgets exist; a second run would connect the handlers
// twice and repeat their work on each signal.
void TForm90::conecteaza()
{
    connect(cxButton8, &QPushButton::clicked, this, &TForm90::LMDButton1Click);
    connect(cxButton7, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton1, &QPushButton::clicked, this, &TForm90::cxButton1Click);
    connect(cxButton3, &QPushButton::clicked, this, &TForm90::cxButton3Click);
    connect(cxButton4, &QPushButton::clicked, this, &TForm90::cxButton4Click);
    connect(cxButton9, &QPushButton::clicked, this, [this] { deschideAlegerea(QStringLiteral("TForm515"), 1); });
    connect(cxButton10, &QPushButton::clicked, this, [this] {
        QList<int> randuri;
        for (const QModelIndex& i : datplan->selectionModel()->selectedRows())
            randuri << i.row();
        // With no whole row selected, the row of the current cell is taken. With neither, the list
        // stays empty and no question is asked.
        if (randuri.isEmpty() && datplan->currentIndex().isValid())
            randuri << datplan->currentIndex().row();
        if (!randuri.isEmpty() && s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
            datplan->sheet().removeRows(randuri);
    });

    connect(cxCurrencyEdit1, &BoxEdit::left, this, &TForm90::verificaNrNota);
    connect(cxButtonEdit2, &BoxEdit::left, this, [this] { verificaCont(true); });
    connect(cxButtonEdit3, &BoxEdit::left, this, [this] { verificaCont(false); });
    connect(cxButtonEdit4, &BoxEdit::left, this, [this] { verificaPartener(true); });
    connect(cxButtonEdit5, &BoxEdit::left, this, [this] { verificaPartener(false); });
    connect(cxButtonEdit6, &BoxEdit::left, this, &TForm90::verificaJurnalTva);
    connect(cxButtonEdit10, &BoxEdit::left, this, [this] { verificaCodGestiune(0); });
    connect(cxButtonEdit8, &BoxEdit::left, this, [this] { verificaCodGestiune(1); });
    connect(cxButtonEdit11, &BoxEdit::left, this, [this] { verificaCodGestiune(2); });
    connect(cxButtonEdit9, &BoxEdit::left, this, &TForm90::verificaComanda);
    connect(cxButtonEdit12, &BoxEdit::left, this, &TForm90::verificaCodTaxa);
    connect(cxButtonEdit1, &BoxEdit::left, this, &TForm90::verificaTipTaxa);
    // editingFinished comes when the focus leaves the box. Enter is swallowed by eventFilter(),
    // which moves the focus instead, so it reaches these handlers by the same way as Tab.
    connect(cxCalcEdit1, &QDoubleSpinBox::editingFinished, this, &TForm90::sumaInValutaConfirmata);
    connect(cxCurrencyEdit4, &QDoubleSpinBox::editingFinished, this, &TForm90::sumaInRonConfirmata);
    connect(cxCurrencyEdit5, &QDoubleSpinBox::editingFinished, this, &TForm90::cursConfirmat);

    connect(cxCurrencyEdit1, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm59"), 1); });
    // Debit and credit share a picker and differ by the mode number, which tells where the choice
    // is written: 9 and 10 for the accounts, 27 and 28 for the partners. Swapping them would put
    // the choice on the other side of the line.
    connect(cxButtonEdit2, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm33"), 9); });
    connect(cxButtonEdit3, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm33"), 10); });
    connect(cxButtonEdit4, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm68"), 27); });
    connect(cxButtonEdit5, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm68"), 28); });
    connect(cxButtonEdit6, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm65"), 3); });
    connect(cxButtonEdit7, &BoxEdit::pickerRequested, this, [this] { alegeEfect(false, -1); });
    connect(cxButtonEdit10, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm408"), 1); });
    connect(cxButtonEdit8, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm407"), 1); });
    connect(cxButtonEdit11, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm406"), 1); });
    connect(cxButtonEdit9, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm83"), 14); });
    connect(cxButtonEdit12, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm1034"), 1); });
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this, [this] { deschideAlegerea(QStringLiteral("TForm1033"), 1); });

    connect(ncgrid, &NoteLinesGrid::cellEdited, this, &TForm90::celulaEditata);
    connect(ncgrid, &NoteLinesGrid::pickerRequested, this, &TForm90::alegeInGrila);
    connect(ncgrid->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu meniu(this);
        meniu.addAction(QStringLiteral("Salveaza configuratia ..."), this, [this] { ncgrid->saveLayout(); });
        meniu.addAction(QStringLiteral("Actualizare curs valutar ..."), this, &TForm90::ActualizareCursValutar);
        // For a scroll area Qt gives the menu position in viewport coordinates, so the viewport
        // does the mapping; mapping from the view itself would shift the menu by the header and
        // frame.
        meniu.exec(ncgrid->view()->viewport()->mapToGlobal(p));
    });

    // Enter moves on, as Tab does
    for (QWidget* w : std::initializer_list<QWidget*>{
             cxTextEdit1, cxDateEdit1, cxCurrencyEdit1, cxButtonEdit2, cxButtonEdit4, cxButtonEdit3, cxButtonEdit5,
             cxCurrencyEdit4, cxCurrencyEdit5, cxCalcEdit1, cxLookupComboBox2, cxButtonEdit6, cxTextEdit2, cxButtonEdit12,
             cxButtonEdit1, cxCurrencyEdit2, cxCurrencyEdit3, cxComboBox1, cxButtonEdit10, cxButtonEdit8, cxButtonEdit11,
             cxButtonEdit9, cxTextEdit4})
        w->installEventFilter(this);
}

// Sees the keys of the widgets listed in conecteaza(). Returning true keeps Enter from the widget
// itself; other keys go on as usual.
bool TForm90::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The next widget in Tab order would be the production check box and then the rate
            // button; Enter skips both and goes straight to the first line's debit account.
            if (watched == cxCurrencyEdit1)
                cxButtonEdit2->setFocus();
            else if (watched == cxTextEdit4)
                cxButton1->setFocus();
            else
                focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// The search text is handed over before open(), so that it is there when the picker starts. An
// empty text sets nothing.
void TForm90::deschideAlegerea(const QString& picker, int mod, const QString& cautare)
{
    if (!cautare.isEmpty())
        s_.pickers().setSearch(picker, {-1, cautare});
    s_.pickers().open(picker, mod);
}

// Checks the window's note, then saves it, and closes the window just on a full success. A failed
// check stops before anything is written and leaves the window as it is.
void TForm90::LMDButton1Click()
{
    NotaContabila n = notaDinFereastra();
    const shell::WorkingContext& ctx = s_.context();
    const RezultatVerificare v = VerificaNota(n, ctx.LunaCurenta, ctx.AnulCurent, s_.messages());
    if (v.stare != Verificare::Trecuta) {
        // The date box gets the focus when the check failed on the date; otherwise the focus stays
        // where it was.
        if (v.laData)
            cxDateEdit1->setFocus();
        return;
    }
    // Off while the save runs, so that a second click cannot start another one. Afterwards it
    // follows the month again and is not simply switched on.
    cxButton8->setEnabled(false);
    const RezultatSalvare r = SalveazaNota(n, {s_.tg().dgest, wTrans_, rTrans_, ctx, s_.messages()});
    cxButton8->setEnabled(!ctx.LunaInchisa);
    // Id and mode are taken from the note whatever the result, so a repeated save from this window
    // starts from the state the first one left.
    idJurnCont_ = n.idJurnCont;
    mod_ = n.mod;
    if (r == RezultatSalvare::Salvata) {
        modificari_->markSaved();
        // Must be set before close(), which calls closeEvent() at once and reads it there.
        inchidereConfirmata_ = true;
        close();
    } else if (r == RezultatSalvare::SalvataCuErori) {
        // The note counts as saved but the window stays open; closing it later asks nothing unless
        // something is edited again.
        modificari_->markSaved();
    }
}

// Builds a grid line from two sources: ids, flags and the management fields from linie_, typed
// texts and amounts from the boxes. Nothing is checked here; the checks run as each box is left,
// and again on the whole note at save.
void TForm90::cxButton1Click()
{
    const TNotaContabila& n = *linie_;
    LinieNota l;
    // Positions count from 1: with three lines in the grid the new one gets 4.
    l.pozitia = ncgrid->rowCount() + 1;
    l.cursval = 0.0;
    l.moneda.clear();
    l.contdebitor = n.ContDebitor;
    l.denpartd = cxButtonEdit4->text().trimmed();
    l.contcreditor = n.ContCreditor;
    l.denpartc = cxButtonEdit5->text().trimmed();
    l.valoare = cxCurrencyEdit4->value();
    l.nrefect = cxButtonEdit7->text().trimmed();
    l.valinvaluta = cxCalcEdit1->value();
    l.moneda = simbolMoneda();
    l.mon = cxLookupComboBox2->count() == 0 ? QStringLiteral("Leul romanesc") : cxLookupComboBox2->currentText();
    l.taxcode = cxButtonEdit12->text().trimmed();
    l.taxtype = cxButtonEdit1->text().trimmed();
    l.debitcredit = cxComboBox1->currentText().trimmed();
    l.taxamount = cxCurrencyEdit2->value();
    l.cotataxa = cxCurrencyEdit3->value();
    // A rate of 0 is stored as 1, so a line never enters the grid with a zero rate from here.
    l.cursval = cxCurrencyEdit5->value() != 0 ? cxCurrencyEdit5->value() : 1.0;
    l.explicatii = cxTextEdit4->text().trimmed();
    l.idcontd = n.IdContDebitor;
    l.idcontc = n.IdContCreditor;
    l.iscontPartd = n.IsContPartenerDebitor;
    l.iscontpartc = n.IsContPartenerCreditor;
    l.iscontefectd = n.IsContEfectDebitor;
    l.iscontefectc = n.IsContEfectCreditor;
    l.idefect = n.IdEfect;
    l.idpartd = n.IdPartenerDebitor;
    l.idpartc = n.IdPartenerCreditor;
    // The journal's number and name are taken just with a known id, so text left in the box
    // without one is not stored. A number that is not numeric becomes 0.
    if (n.IdJurnal != 0) {
        l.idjurnal = n.IdJurnal;
        l.nrjurnal = cxButtonEdit6->text().trimmed().toInt();
        l.denjurnal = cxTextEdit3->text().trimmed();
    }
    l.idcont = n.IdContGestiune;
    l.simbolcont = n.SimbolContGestiune;
    l.dencont = n.DenumireContGestiune;
    l.idclasif = n.IdClasificare;
    l.simbolclasif = n.SimbolClasificare;
    l.denclasif = n.DenumireClasificare;
    l.idgest = n.IdCentruCost;
    l.simbolgest = n.SimbolCentruCost;
    l.dengest = n.DenumireCentruCost;
    l.idcomanda = n.IdComanda;
    l.codbare = n.CodBare;
    l.idprod = n.IdProd;
    l.denprod = n.DenumireArticol;
    SeteazaRandCurent(ncgrid->adaugaLinia(l));

    // The instrument and the VAT journal belong to a single line, so their ids and boxes are
    // cleared together. Accounts, partners, amounts and text stay for the next line. This has to
    // follow the copying above, as `n` refers to the same object.
    linie_->SeteazaIdEfect(0);
    cxButtonEdit7->clear();
    linie_->SeteazaIdJurnal(0);
    cxButtonEdit6->clear();
    cxTextEdit3->clear();
    cxButtonEdit2->setFocus();
}

// Works on the grid's selected rows and does nothing without a selection; unlike the planned
// payments' delete button, it does not fall back to the current row. Rows go from the grid alone,
// and the stored note changes at the next save.
void TForm90::cxButton3Click()
{
    const QList<int> randuri = ncgrid->selectedRows();
    if (randuri.isEmpty() || ncgrid->rowCount() == 0)
        return;
    if (s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
        ncgrid->stergeRandurile(randuri);
}

} // namespace ledger
