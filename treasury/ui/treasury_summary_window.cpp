/*
 * Lists treasury allocations in a window with a filter box and, on two more tabs, shows payment
 * and receipt totals per partner. The constructor builds the controls and wires them up, but the
 * listing is first loaded when the window is shown; the totals wait for their own Actualizare
 * buttons. Reads go through rTrans_ and deletions through wTrans_, both opened on the same dgest
 * database. The listing grid is the shared state: the journal note, deletion, printing and export
 * all take their rows from it, so its field names must match what those methods ask for.
 */
#include "treasury/ui/treasury_summary_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"
#include "treasury/treasury_summary.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/quick_entry_panel.h"
#include "treasury/ui/window_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Besides being the window caption, this text is passed to the read scopes and to the audit entry
// for each deletion, so changing it changes those as well.
const QString kTitlu = QStringLiteral("Centralizator incasari-plati-compensari-girari-storno");
const QString kTrezorerie = QStringLiteral("Trezorerie");
const QString kExport = QStringLiteral("Centralizator trezorerie");

// Column set of the main listing. OperatiiContabile and Sterge look values up by these same field
// strings (ID, NRDOC, IDJURNCONTNEW and so on), so a field renamed here must be renamed there too.
// Money columns get two decimals from amountColumn, while the exchange rate sets its own four.
QVector<GridColumn> coloaneAlocari()
{
    return {column("NRDOC", "Nr. doc trezorerie").count(QStringLiteral("#")),
            column("DATA", "Data", ValueKind::Date),
            amountColumn("SUMA", "Suma in RON").sum(),
            amountColumn("VALINVALUTA", "Suma in valuta").sum(),
            column("CURSVALUTAR", "Curs valutar", ValueKind::Number).formatted(QStringLiteral(",0.0000")),
            column("SIMBOLMONEDA", "Moneda"), column("FELDOC", "Fel doc."), column("TIPDOC", "Tip document"),
            column("DENUMIRE", "Partener"), column("TARA", "Tara partener"), column("FACTURA", "Nr. factura"),
            column("DATADOC", "Data fact.", ValueKind::Date), amountColumn("TOTAL", "Total fact.").sum().hidden(),
            column("ZI", "Zi", ValueKind::Integer), column("LUNA", "Luna", ValueKind::Integer),
            column("AN", "An", ValueKind::Integer), column("SAPTAMINA", "Saptamina", ValueKind::Integer),
            column("TRIMESTRU", "Trimestru", ValueKind::Integer).hidden(), column("EXPLICATII", "Explicatii"),
            column("CONTCORESP", "Cont coresp. factura"), column("CONTDEBIT", "Cont debitor"),
            column("CONTCREDIT", "Cont creditor"), column("ID", "ID", ValueKind::Integer).hidden(false),
            column("IDJURNCONTNEW", "IDJURNCONTNEW", ValueKind::Integer).hidden(false)};
}


// A date box is a plain text edit that checks nothing while typing. The placeholder is only a hint
// and is not part of text(), so an untouched box hands an empty string to dataDinText.
QLineEdit* campData(QWidget* parinte, const char* nume)
{
    QLineEdit* e = textEdit(parinte, nume);
    e->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    return e;
}

} // namespace

// Builds the whole window, with the widgets first and the signals last. The order matters because
// the grid pointers for the two totals tabs are assigned inside paginaTotaluri and are used by the
// connections at the end.
TForm123::TForm123(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm123"));
    setWindowTitle(kTitlu);
    // Closing destroys the object, together with its child widgets and both transactions, so a
    // pointer to this window must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    sort = new QComboBox(this);
    sort->setObjectName(QStringLiteral("sort"));
    // Being editable, the box can hold text outside the three choices, and currentText() passes on
    // whatever is there when the listing is queried.
    sort->setEditable(true);
    sort->addItems({QStringLiteral("Nr. doc trezorerie"), QStringLiteral("Partener"), QStringLiteral("Nr factura")});
    cxButton1 = named<QPushButton>(this, "cxButton1", "&Operatii contabile");
    cxButton2 = named<QPushButton>(this, "cxButton2", "&Expandare");
    cxButton3 = named<QPushButton>(this, "cxButton3", "&Compactare");
    pagini = new QTabWidget(this);
    cxGrid1DBTableView1 = grilaLista(pagini, "cxGrid1DBTableView1", coloaneAlocari());
    cxGrid1DBTableView1->setMultiSelect(true);
    cxGrid1DBTableView1->setGroupPanelVisible(true);
    pagini->addTab(cxGrid1DBTableView1, QStringLiteral("Centralizator incasari /plati"));
    pagini->addTab(paginaTotaluri(true), QStringLiteral("Situatie sintetica plati"));
    pagini->addTab(paginaTotaluri(false), QStringLiteral("Situatie sintetica incasari"));
    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Iesire");
    BitBtn2 = named<QPushButton>(this, "BitBtn2", "&Sterge");
    BitBtn3 = named<QPushButton>(this, "BitBtn3", "&Tipareste");
    BitBtn4 = named<QPushButton>(this, "BitBtn4", "Export in Exce&l");

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiuni filtru "), this));
    sus->addWidget(sort);
    for (QPushButton* b : {cxButton1, cxButton2, cxButton3})
        sus->addWidget(b);
    auto* jos = baraButoane({BitBtn1}, {BitBtn2, BitBtn3, BitBtn4});
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(pagini, 1);
    l->addLayout(jos);
    resize(1250, 640);

    // Every change of the filter text runs the query again, including a change made from code
    // through setText.
    connect(cxTextEdit1, &QLineEdit::textChanged, this, &TForm123::InterogarePDocumente);
    // A click passes false, so it can bring up the notes viewer; the row changes connected below
    // pass true and only refresh a viewer that is already on screen.
    connect(cxButton1, &QPushButton::clicked, this, [this] { OperatiiContabile(false); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxGrid1DBTableView1->view()->expandAll(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { cxGrid1DBTableView1->view()->collapseAll(); });
    for (platform::ui::Grid* g : {cxGrid1DBTableView1, cxGrid2DBTableView1, cxGrid3DBTableView1})
        connect(g, &platform::ui::Grid::currentRowChanged, this, [this] { OperatiiContabile(true); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm123::Sterge);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { tiparesteLista(s_, this, *cxGrid1DBTableView1, kExport); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1), kExport, kExport);
    });
}

// Builds one totals tab, for payments when plati is true and for receipts otherwise. It also fills
// the matching date-edit and grid members, which stay unset until this has run once for each
// value.
QWidget* TForm123::paginaTotaluri(bool plati)
{
    auto* pagina = new QWidget(pagini);
    // Addresses of the members to fill, so one loop serves both tabs. The order must agree with
    // the names and labels below: data from, data to, document from, document to.
    QLineEdit** campuri[] = {plati ? &platiDeLa : &incasariDeLa, plati ? &platiPinaLa : &incasariPinaLa,
                             plati ? &docPlatiDeLa : &docIncasariDeLa, plati ? &docPlatiPinaLa : &docIncasariPinaLa};
    const char* const nume[2][4] = {{"cxDateEdit1", "cxDateEdit2", "cxDateEdit3", "cxDateEdit4"},
                                    {"cxDateEdit5", "cxDateEdit6", "cxDateEdit7", "cxDateEdit8"}};
    const QString etichete[] = {plati ? QStringLiteral("Platile de la data") : QStringLiteral("Incasari de la data"),
                                plati ? QStringLiteral("Platile pina la data") : QStringLiteral("Incasarile pina la data"),
                                QStringLiteral("Documentele de la data"), QStringLiteral("Documentele pina la data")};
    auto* g = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        *campuri[i] = campData(pagina, nume[plati ? 0 : 1][i]);
        // Lays the four boxes out two per row, label then edit. For example, i = 3 gives row 1,
        // label in column 2 and edit in column 3; column 4 is left for the button.
        g->addWidget(new QLabel(etichete[i], pagina), i / 2, (i % 2) * 2);
        g->addWidget(*campuri[i], i / 2, (i % 2) * 2 + 1);
    }
    auto* actualizare = named<QPushButton>(pagina, plati ? "cxButton4" : "cxButton5", "&Actualizare");
    g->addWidget(actualizare, 0, 4);
    platform::ui::Grid* grid = grilaLista(pagina, plati ? "cxGrid2DBTableView1" : "cxGrid3DBTableView1",
                                     {column("DENUMIRE", plati ? "Furnizori" : "Clienti").count(QStringLiteral("#")),
                                      amountColumn("PLATIT", plati ? "Plati" : "Incasari").sum()});
    (plati ? cxGrid2DBTableView1 : cxGrid3DBTableView1) = grid;
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(g);
    l->addWidget(grid, 1);
    connect(actualizare, &QPushButton::clicked, this,
            plati ? &TForm123::InterogareListaSinteticaPlati : &TForm123::InterogareListaSinteticaIncasari);
    return pagina;
}

void TForm123::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Together with the "pornit" property this limits the setup and first load to the
    // first show requested by the program.
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    BitBtn2->setEnabled(s_.hasRight(712));
    cxButton1->setEnabled(s_.state<shell::VizualizareNote>().disponibila());
    InterogarePDocumente();
}

// Reloads the listing from the current filter text and sort choice. The query object lives only
// inside the lambda, so the grid has to be filled there; later value() calls read from the grid.
void TForm123::InterogarePDocumente()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        DeschideAlocari(q, sort->currentText(), cxTextEdit1->text());
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm123::InterogareListaSinteticaPlati()
{
    // The four dates are matched by position: the payment interval first, then the document
    // interval. Swapping the pairs would still compile.
    const PerioadeTotaluri p{dataDinText(platiDeLa->text()), dataDinText(platiPinaLa->text()),
                             dataDinText(docPlatiDeLa->text()), dataDinText(docPlatiPinaLa->text())};
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        DeschideTotaluriParteneri(q, QStringLiteral("De plata"), p);
        cxGrid2DBTableView1->fill(q);
    });
}

// Same path as the payments totals, but with the receipts boxes, the "De incasat" selector and the
// third grid.
void TForm123::InterogareListaSinteticaIncasari()
{
    const PerioadeTotaluri p{dataDinText(incasariDeLa->text()), dataDinText(incasariPinaLa->text()),
                             dataDinText(docIncasariDeLa->text()), dataDinText(docIncasariPinaLa->text())};
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        DeschideTotaluriParteneri(q, QStringLiteral("De incasat"), p);
        cxGrid3DBTableView1->fill(q);
    });
}

// Shows the journal note for the current row of the main listing, whichever signal called it.
void TForm123::OperatiiContabile(bool numaiDacaEDeschis)
{
    const shell::VizualizareNote& note = s_.state<shell::VizualizareNote>();
    // With the viewer closed, a row change (true) stops here while a button click (false)
    // continues; an unavailable viewer stops both.
    if (!note.disponibila() || (numaiDacaEDeschis && !note.peEcran()))
        return;
    const int r = cxGrid1DBTableView1->currentRow();
    // A negative index means no current row and must be tested before value() is called. A null
    // IDJURNCONTNEW would turn into 0 through toInt(), so it is stopped here too.
    if (r < 0 || cxGrid1DBTableView1->value(r, QStringLiteral("IDJURNCONTNEW")).isNull())
        return;
    note.arata(cxGrid1DBTableView1->value(r, QStringLiteral("IDJURNCONTNEW")).toInt(),
               cxGrid1DBTableView1->value(r, QStringLiteral("DATA")).toDate(),
               QStringLiteral("Documentul ") + cxGrid1DBTableView1->value(r, QStringLiteral("NRDOC")).toString()
                   + QStringLiteral("  Partenerul ") + cxGrid1DBTableView1->value(r, QStringLiteral("DENUMIRE")).toString());
}

// Deletes the selected allocations after confirmation, then reloads the listing. An empty
// selection in a filled grid still asks, but then only reloads.
void TForm123::Sterge()
{
    if (cxGrid1DBTableView1->data().rowCount() == 0)
        return;
    if (!s_.messages().confirma(kTrezorerie,
                                QStringLiteral("Sigur sterg pozitiile selectate ? Atentie facturile din trezorerie vor aparea "
                                               "fara plati sua incasari ceea ce va genera neconcordanta cu notele contabile !!!! "),
                                1))
        return;
    const shell::WorkingContext& ctx = s_.context();
    QList<AlocareDeSters> alocari;
    // Everything needed for the delete and its audit text is copied out of the grid before the
    // first write, so the second loop no longer depends on grid rows or selection.
    for (int r : cxGrid1DBTableView1->selectedRows()) {
        const auto v = [&](const char* c) { return cxGrid1DBTableView1->value(r, QLatin1String(c)); };
        alocari.append({v("ID").toInt(), v("NRDOC").toString(), v("TIPDOC").toString(), v("FELDOC").toString(),
                        v("DENUMIRE").toString(), v("SUMA").toDouble()});
    }
    // each row is committed with its audit row; a failing row stops the rest
    for (const AlocareDeSters& a : alocari) {
        // The audit call below is reached only when ScrieInBaza returned true for this row, so a
        // deletion reported as failed gets no audit entry.
        if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTrezorerie,
                                [&] { StergeAlocarea(wTrans_, a, ctx.NumePrenumeUtilizator); }))
            return;
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, kTitlu, a.nrDoc, DescriereStergereAlocare(a),
                              QStringLiteral("Stergere"), s_.tg().dgest, wTrans_);
    }
    InterogarePDocumente();
}

} // namespace treasury
