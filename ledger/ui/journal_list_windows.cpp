/*
 * Four journal listing windows: the journal in foreign currency, the cumulated general journal,
 * the journal's history and the accounting notes with their totals. Each constructor only builds
 * the widgets and connects the buttons; the rows come at show time, when showEvent runs the
 * window's query method, and the refresh button runs the same method again. A query method opens
 * its statement on the window's read transaction inside shell::readScoped and fills the grid from
 * it. Printing and Excel export then work from the grid, not from a new query. The cumulated
 * journal also has a write transaction, for the processing that must come before its listing is
 * read again.
 */
#include "ledger/ui/journal_list_windows.h"
#include "ledger/ui/window_parts.h"

#include "ledger/cumulated_journal.h"
#include "ledger/journal_registers.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Shared maker of the grids, so that they all take multiple selection. The object names repeat
// from window to window (cxGrid1DBTableView1 is in each of the four), so a lookup by name is
// unambiguous only when it starts from the window itself.
platform::ui::Grid* grila(QWidget* parent, const char* name, QVector<GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(true);
    return g;
}

// The columns every journal listing shows of a line, after its own first ones.
QVector<GridColumn> coloaneJurnal(QVector<GridColumn> inainte)
{
    // inainte is taken by value, so the caller's list stays as it was and the extended copy is
    // returned. The six shared columns go after those passed in: TForm40 passes one and gets
    // seven, TForm139 passes three and gets nine. VALOARE carries the sum, so both of those
    // listings total the amount without asking for it.
    inainte << GridColumn("DATA", "Data", ValueKind::Date, 80) << GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 65)
            << GridColumn("OBSERVATII", "Explicatii", ValueKind::Text, 200)
            << GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 90) << GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 95)
            << GridColumn("VALOARE", "Valoare", ValueKind::Number, 100).formatted(",0.00").sum(",0.00");
    return inainte;
}

// Who entered a line and when, then who changed it and when. The three journal windows append
// these six columns in one step, so a query feeding those grids should supply all six fields.
QVector<GridColumn> coloaneAudit()
{
    return {GridColumn("OPERATOR", "Operator", ValueKind::Text, 100), GridColumn("DATAOP", "Data op.", ValueKind::Date, 80),
            GridColumn("ORAOP", "Ora op.", ValueKind::Time, 70), GridColumn("OPERATORM", "Operator modifica", ValueKind::Text, 125),
            GridColumn("DATAOPM", "Data mod.", ValueKind::Date, 80), GridColumn("ORAOPM", "Ora mod.", ValueKind::Time, 70)};
}

// Prints the grid as it stands, always in landscape, with the firm's heading on the left and titlu
// in the centre. latime decides whether the columns are shrunk to the page width; it is true
// unless the caller says otherwise, and only TForm108 passes false.
void tiparesteGrila(shell::Services& s, QWidget* parinte, const platform::ui::Grid& g, const QString& titlu, bool latime = true)
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s.context());
    antet.headerCentre = titlu;
    antet.landscape = true;
    antet.shrinkToPageWidth = latime;
    // The report is built from the grid passed in, so the printout needs no query of its own and
    // no open transaction here.
    const auto lista = platform::ui::gridReport(g, antet);
    shell::TiparesteLista(s.messages(), parinte, *lista);
}

} // namespace

// ---- TForm40 ----

TForm40::TForm40(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm40"));
    setWindowTitle(QStringLiteral("Registru jurnal in valuta"));
    // The column count comes to eighteen: seven from coloaneJurnal, four for the currency amount,
    // currency symbol, rate and VAT journal number, six audit columns and IDJURNCONT. Appending a
    // whole vector with << adds its elements one by one, in their order.
    QVector<GridColumn> c = coloaneJurnal({GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#")});
    c << GridColumn("VALINVALUTA", "Valore in valuta", ValueKind::Number, 110).formatted(",0.####")
      << GridColumn("SIMBOLMONEDA", "Simbol moneda", ValueKind::Text, 100)
      << GridColumn("CURSVAL", "Curs valutar", ValueKind::Number, 90).formatted(",0.0000")
      << GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 100) << coloaneAudit()
      << GridColumn("IDJURNCONT", "IDJURNCONT", ValueKind::Integer).hidden(false);
    cxGrid1DBTableView1 = grila(this, "cxGrid1DBTableView1", c);
    AdvGlowButton1 = buton(this, "AdvGlowButton1", QStringLiteral("Actualizare &jurnal"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("Tipareste &selectie"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("&Export in Excel"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Iesire"));
    auto* jos = bara({AdvGlowButton1, cxButton1, cxButton2}, {LMDButton2});
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(1150, 560);
    platform::ui::closeOnEscape(this);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TForm40::InterogRegistruJurnalVal);
    connect(cxButton1, &QPushButton::clicked, this,
            [this] { tiparesteGrila(s_, this, *cxGrid1DBTableView1, QStringLiteral("Registru jurnal")); });
    // The GridSheet is created at the click, so the export takes the grid's state at that moment
    // and not the one at construction.
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1), QStringLiteral("Registru jurnal"),
                              QStringLiteral("Registru Jurnal in Valuta"));
    });
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored, and must not cost a new query. A show made by the program does reload, so a window
// that was closed and is shown again starts with fresh rows.
void TForm40::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        InterogRegistruJurnalVal();
}

// The month suffix is read from the context on every call, so after a change of working month the
// next refresh reads the new month. The query object lives inside the lambda: the grid has to be
// filled there, while the query is open, and the query is gone before readScoped returns.
void TForm40::InterogRegistruJurnalVal()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        DeschideJurnalulInValuta(q, s_.context().sufixLuna());
        cxGrid1DBTableView1->fill(q);
    });
}

// ---- TForm139 ----

TForm139::TForm139(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    // Both transactions are on the same database, dgest, but keep separate roles: listings are
    // read through rTrans_, while wTrans_ is handed to the processing routines. Keep new reads on
    // rTrans_ so that they don't mix with work in progress on the other.
    setObjectName(QStringLiteral("TForm139"));
    setWindowTitle(QStringLiteral("Registru jurnal general cumulat"));
    QVector<GridColumn> c = coloaneJurnal({GridColumn("ANUL", "Anul", ValueKind::Integer, 55),
                                           GridColumn("LUNA", "Luna", ValueKind::Integer, 50),
                                           GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#")});
    c << GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 100)
      << GridColumn("TIPDOCSIR", "Tip document", ValueKind::Text, 130) << coloaneAudit()
      << GridColumn("PARTD", "Partener debitor", ValueKind::Text, 150) << GridColumn("PARTC", "Partener creditor", ValueKind::Text, 150)
      << GridColumn("NREFECT", "Nr. efect", ValueKind::Text, 80) << GridColumn("REFERINTA", "Referinta", ValueKind::Text, 100)
      << GridColumn("TAXTYPE", "TaxType", ValueKind::Text, 70) << GridColumn("TAXCODE", "Cod taxa", ValueKind::Text, 70)
      << GridColumn("COTATVA", "Cota taxa", ValueKind::Number, 75).formatted(",#.##")
      << GridColumn("TAXAMOUNT", "Tax Amount", ValueKind::Number, 90).formatted(",#.##")
      << GridColumn("DEBITCREDITINDICATOR", "Debit/Credit Indicator", ValueKind::Text, 145)
      << GridColumn("IDJURNCONT", "IDJURNCONT", ValueKind::Integer).hidden(false);
    cxGrid1DBTableView1 = grila(this, "cxGrid1DBTableView1", c);
    // Qt emits customContextMenuRequested only under this policy; without it the handler connected
    // below would never run.
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The two boxes are independent, not an exclusive pair: both, one or neither can be ticked.
    // InterogRegistruJurnalCumulat settles what each combination means. Ticking a box does not
    // reload the listing by itself; the new choice counts from the next refresh.
    cxCheckBox1 = new QCheckBox(QStringLiteral("Toti anii"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox2 = new QCheckBox(QStringLiteral("Anul curent"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    AdvGlowButton1 = buton(this, "AdvGlowButton1", QStringLiteral("Actualizare &jurnal"));
    AdvGlowButton2 = buton(this, "AdvGlowButton2", QStringLiteral("&Start prelucrare"));
    AdvGlowButton3 = buton(this, "AdvGlowButton3", QStringLiteral("&Actualizare toate lunile"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Tipareste"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Iesire"));
    auto* sus = bara({cxCheckBox1, cxCheckBox2, AdvGlowButton1}, {AdvGlowButton2, AdvGlowButton3});
    auto* jos = bara({cxButton1}, {LMDButton2});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(1150, 560);
    platform::ui::closeOnEscape(this);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TForm139::InterogRegistruJurnalCumulat);
    // The order matters: the month is processed first, so that the reload shows its result. The
    // reload runs whatever the outcome of the processing, since nothing is returned to test here.
    connect(AdvGlowButton2, &QPushButton::clicked, this, [this] {
        PrelucrareRegistruCumulat();
        InterogRegistruJurnalCumulat();
    });
    connect(AdvGlowButton3, &QPushButton::clicked, this, &TForm139::ActualizareToateLunile);
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        tiparesteGrila(s_, this, *cxGrid1DBTableView1, QStringLiteral("Registru jurnal Cumulat"));
    });
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu lives on the stack, which works because exec blocks until it is closed; a
        // chosen action's handler runs before m is destroyed, and the actions go with it.
        QMenu m(this);
        m.addAction(QStringLiteral("Export in Excel"), this, [this] {
            shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1),
                                  QStringLiteral("Registru jurnal"), QStringLiteral("Registru Jurnal"));
        });
        // the grouping's effect is not settled: offered, never enabled
        m.addAction(QStringLiteral("Aplica grupare cash flow"))->setEnabled(false);
        // The signal gives the position relative to the grid, while exec expects screen
        // coordinates, hence the conversion.
        m.exec(cxGrid1DBTableView1->mapToGlobal(p));
    });
}

void TForm139::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    // The assignment starts the list afresh with the sixteen fixed group names at each show made
    // by the program. Appending to the old list instead would double the names when the window is
    // shown a second time.
    grupe_ = {"Credite bancare", "Leasing", "Datorii la buget", "Datorii lunare", "Cecuri /BO emise", "Factoring",
              "Furnizori restanti din sold", "Furnizori de plata comenzi neaprovizionate", "Furnizori estimari",
              "Disponibilitati", "Clienti estimari", "Marketing", "Asigurari", "Cesiune contracte si facturi",
              "Disponibilitati - estimari contracte", "Cesiune contracte si facturi - estimari"};
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // Only the groups not marked as default are read, and they go after the fixed names in ID
        // order. With two such rows, grupe_ ends up with eighteen names; with none, the loop body
        // never runs and the sixteen remain.
        q.setSql(QStringLiteral("select * from GRUPACASHFLOW where ISDEFAULT=0 order by ID "));
        for (q.open(); !q.eof(); q.next())
            grupe_ << q.field("DENUMIRE").asString();
    });
    InterogRegistruJurnalCumulat();
}

void TForm139::InterogRegistruJurnalCumulat()
{
    // "Toti anii" is tested first and so wins when both boxes are ticked. With only "Anul curent"
    // ticked the current year is the source, and with neither it is PanaLaAnulCurent.
    const SursaCumulat sursa = cxCheckBox1->isChecked()   ? SursaCumulat::TotiAnii
                               : cxCheckBox2->isChecked() ? SursaCumulat::AnulCurent
                                                          : SursaCumulat::PanaLaAnulCurent;
    // the grid's filter row as conditions with parameters (text columns)
    QVector<QPair<QString, QString>> filtre;
    const platform::ui::GridModel& m = cxGrid1DBTableView1->model();
    // The index c serves both the column data and the filter row, so the two must keep the same
    // order. A filter made only of blanks is left out, but a kept one is passed as typed,
    // untrimmed: " abc" under PARTD gives the pair PARTD and " abc". Text typed under a number or
    // date column, such as VALOARE, adds no condition to the query.
    for (int c = 0; c < m.data().columnCount(); ++c)
        if (m.data().column(c).kind == ValueKind::Text && !m.filter(c).trimmed().isEmpty())
            filtre.append({m.data().column(c).field, m.filter(c)});
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Registru Jurnal"), [&] {
        platform::db::Query q(rTrans_);
        // AnulCurent is kept as text and converted here; toInt gives 0 if the text is not a
        // number. The year is passed for all three sources, even when every year is asked for.
        DeschideJurnalulCumulat(q, sursa, s_.context().AnulCurent.toInt(), filtre);
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm139::PrelucrareRegistruCumulat()
{
    // Works on the month and year of the context, regardless of the two check boxes, which affect
    // only the listing. It does not refresh the grid; the button's handler does that afterwards.
    PrelucreazaLunaCumulata(wTrans_, s_.messages(), s_.context().LunaCurenta, s_.context().AnulCurent);
}

void TForm139::ActualizareToateLunile()
{
    // Takes both transactions, unlike the processing of a single month. The callback lets Qt
    // handle pending events, such as repaints, each time the routine calls it during the run. The
    // listing is read again only after the routine has returned.
    ActualizeazaToateLunile(wTrans_, rTrans_, s_.messages(), [] { QCoreApplication::processEvents(); });
    InterogRegistruJurnalCumulat();
}

// ---- TForm1089 ----

TForm1089::TForm1089(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm1089"));
    setWindowTitle(QStringLiteral("Istoric registru jurnal"));
    // This window has its own column list instead of coloaneJurnal: the version number comes
    // first, the note number follows the amount, and VALOARE has no sum, while TAXAMOUNT has one.
    // A change to the shared journal columns therefore has to be made here separately.
    QVector<GridColumn> c = {GridColumn("NRVERSIUNE", "Nr. versiune", ValueKind::Integer, 85),
                             GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#"),
                             GridColumn("DATA", "Data", ValueKind::Date, 80),
                             GridColumn("OBSERVATII", "Explicatii", ValueKind::Text, 200),
                             GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 90),
                             GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 95),
                             GridColumn("VALOARE", "Suma", ValueKind::Number, 100).formatted(",0.00"),
                             GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 65),
                             GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 100).formatted("#"),
                             GridColumn("TIPDOCSIR", "Tip document", ValueKind::Text, 130)};
    c << coloaneAudit() << GridColumn("PARTD", "Partener debitor", ValueKind::Text, 150)
      << GridColumn("PARTC", "Partener creditor", ValueKind::Text, 150) << GridColumn("REFERINTA", "Referinta", ValueKind::Text, 100)
      << GridColumn("IDJURNCONT", "Cod tranzactie", ValueKind::Integer, 100)
      << GridColumn("NREFECT", "Nr. efect plata / incasare", ValueKind::Text, 175)
      << GridColumn("TAXTYPE", "TaxType", ValueKind::Text, 70) << GridColumn("TAXCODE", "Cod taxa", ValueKind::Text, 70)
      << GridColumn("COTATVA", "Cota taxa", ValueKind::Number, 75).formatted(",#.##")
      << GridColumn("TAXAMOUNT", "Tax Amount", ValueKind::Number, 90).formatted(",#.##").sum(",0.00")
      << GridColumn("DEBITCREDITINDICATOR", "Debit/Credit Indicator", ValueKind::Text, 145);
    cxGrid1DBTableView1 = grila(this, "cxGrid1DBTableView1", c);
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The position of an entry is its meaning: InterogareJurnal passes only the index, so "Cont
    // debitor" goes as 2 and "Tip document" as 5. Reordering the entries or inserting one in the
    // middle must be matched in DeschideIstoriculJurnalului. Qt selects the first entry when the
    // list is filled, so the first query runs with index 0.
    cxComboBox1->addItems({"Nr. document", "Explicatii", "Cont debitor", "Cont creditor", "Nr. jurnal", "Tip document",
                           "Partener debitor", "Partener creditor"});
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setPlaceholderText(QStringLiteral("Filtru ..."));
    AdvGlowButton9 = buton(this, "AdvGlowButton9", QStringLiteral("Actualizare &jurnal"));
    cxCheckBox10 = new QCheckBox(QStringLiteral("Toate inregistrarile"), this);
    cxCheckBox10->setObjectName(QStringLiteral("cxCheckBox10"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Iesire"));
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(cxComboBox1);
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(AdvGlowButton9);
    sus->addWidget(cxCheckBox10);
    auto* jos = bara({}, {LMDButton2});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(1150, 560);
    platform::ui::closeOnEscape(this);
    connect(AdvGlowButton9, &QPushButton::clicked, this, &TForm1089::InterogareJurnal);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1089::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        InterogareJurnal();
}

void TForm1089::InterogareJurnal()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // The filter choice and its text are read at each call, so typing alone changes nothing
        // until the refresh button is pressed or the window is shown again. No month suffix is
        // passed, unlike in the currency journal and the notes window.
        DeschideIstoriculJurnalului(q, cxComboBox1->currentIndex(), cxTextEdit1->text());
        cxGrid1DBTableView1->fill(q);
    });
}

// ---- TForm108 ----

TForm108::TForm108(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm108"));
    setWindowTitle(QStringLiteral("Note contabile"));
    // The tab widget is created first because both grids take it as their parent.
    tabs = new QTabWidget(this);
    cxGrid1DBTableView1 = grila(tabs, "cxGrid1DBTableView1",
                                {GridColumn("NRNOTA", "Nr nota", ValueKind::Integer, 130).count("Nr inregistrari : #"),
                                 GridColumn("DENNOTA", "Denumire nota", ValueKind::Text, 220),
                                 GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 95),
                                 GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 95),
                                 GridColumn("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false),
                                 GridColumn("VALOARE", "Suma", ValueKind::Number, 110).formatted(",0.00").sum("Total: ,0.00")});
    cxGrid2DBTableView1 = grila(tabs, "cxGrid2DBTableView1",
                                {GridColumn("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false),
                                 GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 125).count("Nr. inregistrari #"),
                                 GridColumn("DENUMIRE", "Denumire nota", ValueKind::Text, 260),
                                 GridColumn("VALOARE", "Suma", ValueKind::Number, 110).formatted(",0.00").sum("Total ,0.00")});
    tabs->addTab(cxGrid1DBTableView1, QStringLiteral("Note contabile"));
    tabs->addTab(cxGrid2DBTableView1, QStringLiteral("Centralizator note"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Tipareste note"));
    LMDButton5 = buton(this, "LMDButton5", QStringLiteral("&Centralizator note"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Actualizare"));
    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Iesire"));
    auto* jos = bara({LMDButton2, LMDButton5, cxButton1}, {LMDButton1});
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tabs, 1);
    lay->addLayout(jos);
    resize(800, 520);
    platform::ui::closeOnEscape(this);
    connect(cxButton1, &QPushButton::clicked, this, &TForm108::InterogareNoteContabile);
    connect(LMDButton2, &QPushButton::clicked, this, [this] { tipareste(false); });
    connect(LMDButton5, &QPushButton::clicked, this, [this] { tipareste(true); });
    connect(LMDButton1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm108::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        InterogareNoteContabile();
}

// Both tabs are filled in one go, whichever is in front, under the same read scope and for the
// same month, so that the detail and the totals belong together.
void TForm108::InterogareNoteContabile()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        DeschideRulajePeNote(q, s_.context().sufixLuna());
        cxGrid1DBTableView1->fill(q);
        // The same query object is opened a second time, so the first grid must already be filled:
        // once the totals are opened, the rows of the first statement can no longer be read from
        // q.
        DeschideTotalurilePeNote(q, s_.context().sufixLuna());
        cxGrid2DBTableView1->fill(q);
    });
}

void TForm108::tipareste(bool centralizator)
{
    // The two-argument form of arg replaces both markers in one pass, so a percent sign in the
    // first text could not be taken for a marker. If LunaStr were "mai" and AnulCurent "2024", the
    // summary's title would be "Centralizator note contabile luna mai anul 2024"; the blank at the
    // end of each fixed title keeps the words apart.
    const QString luna = QStringLiteral("luna %1 anul %2").arg(s_.context().LunaStr, s_.context().AnulCurent);
    // The flag selects grid and title together, whatever tab is in front. Both branches are the
    // grids themselves, so the conditional yields a reference and no widget is copied.
    tiparesteGrila(s_, this, centralizator ? *cxGrid2DBTableView1 : *cxGrid1DBTableView1,
                   (centralizator ? QStringLiteral("Centralizator note contabile ") : QStringLiteral("Note contabile ")) + luna,
                   false);
}

} // namespace ledger
