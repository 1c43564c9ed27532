/*
 * Shows the working month's journal in a grid and lets the user act on the current line or print
 * the month. InterogRegistruJurnal is the single refill path: first showing, each edit of the
 * filter text, the refresh button, a completed deletion and dupaNota go through it. The note
 * actions take their keys from the grid's current row and hand the work to functions shared with
 * other windows. Printing has two separate sources: tiparesteJurnalul queries the month again,
 * while tiparesteGrila and exportaInExcel work from the grid as filled. Listing and reports read
 * through rTrans_; deletion also receives wTrans_.
 */
#include "ledger/ui/journal_register_window.h"
#include "ledger/ui/window_parts.h"

#include "ledger/journal_registers.h"
#include "ledger/note_delete.h"
#include "ledger/ui/note_actions.h"
#include "ledger/ui/report_preview.h"
#include "platform/report/report.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/note_deletions.h"
#include "shell/core/read_scope.h"
#include "shell/reports/query_rows.h"
#include "shell/ui/grid_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The field names are more than headings: the note actions and dupaNota read cells back by names
// such as IDJURNCONT, NRDOC and TIPDOCSIR, so renaming one here must be matched there and in the
// query that fills the grid.
QVector<GridColumn> coloane()
{
    return {
        GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#"),
        GridColumn("DATA", "Data", ValueKind::Date, 80),
        GridColumn("OBSERVATII", "Explicatii", ValueKind::Text, 220),
        GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 90),
        GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 95),
        GridColumn("VALOARE", "Suma", ValueKind::Number, 100).formatted(",0.00").sum(",0.00"),
        GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 65),
        GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 100).formatted("#"),
        GridColumn("TIPDOCSIR", "Tip document", ValueKind::Text, 130),
        GridColumn("OPERATOR", "Operator", ValueKind::Text, 100),
        GridColumn("DATAOP", "Data op.", ValueKind::Date, 80),
        GridColumn("ORAOP", "Ora op.", ValueKind::Time, 70),
        GridColumn("OPERATORM", "Operator modifica", ValueKind::Text, 125),
        GridColumn("DATAOPM", "Data mod.", ValueKind::Date, 80),
        GridColumn("ORAOPM", "Ora mod.", ValueKind::Time, 70),
        GridColumn("PARTD", "Partener debitor", ValueKind::Text, 150),
        GridColumn("PARTC", "Partener creditor", ValueKind::Text, 150),
        GridColumn("REFERINTA", "Referinta", ValueKind::Text, 100),
        GridColumn("IDJURNCONT", "Cod tranzactie", ValueKind::Integer, 100),
        GridColumn("NREFECT", "Nr. efect plata / incasare", ValueKind::Text, 175),
        GridColumn("TAXTYPE", "TaxType", ValueKind::Text, 70),
        GridColumn("TAXCODE", "Cod taxa", ValueKind::Text, 70),
        GridColumn("COTATVA", "Cota taxa", ValueKind::Number, 75).formatted(",#.##"),
        GridColumn("TAXAMOUNT", "Tax Amount", ValueKind::Number, 90).formatted(",#.##").sum(",0.00"),
        GridColumn("DEBITCREDITINDICATOR", "Debit/Credit Indicator", ValueKind::Text, 145),
    };
}

} // namespace

// Both transactions are built on the same database, one for reading and one handed to the
// deletion, so a listing never has to share the transaction that writes.
TForm110::TForm110(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm110"));
    setWindowTitle(QStringLiteral("Registru jurnal"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setPlaceholderText(QStringLiteral("Filtru ..."));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The order of these entries is a contract: InterogRegistruJurnal passes the bare index to
    // DeschideRegistrulJurnal, so "Cont debitor" is known there just as 2. Inserting or reordering
    // an entry changes which field is filtered.
    cxComboBox1->addItems({"Nr. document", "Explicatii", "Cont debitor", "Cont creditor", "Nr. nota", "Nr. jurnal",
                           "Tip document", "Partener debitor", "Partener creditor"});
    AdvGlowButton9 = buton(this, "AdvGlowButton9", QStringLiteral("Actualizare &jurnal"));
    cxGrid2DBTableView2 = new platform::ui::Grid(this, coloane());
    cxGrid2DBTableView2->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    cxGrid2DBTableView2->setMultiSelect(true);
    // Needed for customContextMenuRequested to be emitted; with Qt's default policy the menu built
    // below would not open.
    cxGrid2DBTableView2->setContextMenuPolicy(Qt::CustomContextMenu);
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Iesire"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Afiseaza data tiparirii"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("Tipareste &selectie"));
    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Listeaza..."));
    LMDButton3 = buton(this, "LMDButton3", QStringLiteral("&Grupare dupa nota"));

    auto* sus = new QHBoxLayout;
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(cxComboBox1);
    sus->addWidget(AdvGlowButton9);
    auto* jos = bara({LMDButton2, cxCheckBox1}, {cxButton1, LMDButton1, LMDButton3});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid2DBTableView2, 1);
    lay->addLayout(jos);
    resize(1200, 620);

    platform::ui::closeOnEscape(this);
    connect(AdvGlowButton9, &QPushButton::clicked, this, &TForm110::InterogRegistruJurnal);
    // Each change of the text runs the query again, so the list narrows while the user types.
    connect(cxTextEdit1, &QLineEdit::textChanged, this, &TForm110::InterogRegistruJurnal);
    // Choosing a row is the same as the menu's modify entry, with the same closed-month check.
    connect(cxGrid2DBTableView2, &platform::ui::Grid::rowChosen, this, &TForm110::ModificaNota);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton1, &QPushButton::clicked, this, &TForm110::tiparesteGrila);
    // The flag selects the report: false prints the plain journal, true the one grouped by note.
    connect(LMDButton1, &QPushButton::clicked, this, [this] { tiparesteJurnalul(false); });
    connect(LMDButton3, &QPushButton::clicked, this, [this] { tiparesteJurnalul(true); });
    connect(cxGrid2DBTableView2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu lives on the stack, which works because exec blocks until an entry is picked or
        // the menu is dismissed.
        QMenu meniu(this);
        meniu.addAction(QStringLiteral("Export in Excel"), this, &TForm110::exportaInExcel);
        meniu.addAction(QStringLiteral("Salveaza configuratia ..."));
        meniu.addAction(QStringLiteral("Vizualizeaza document gestiune ..."), this, &TForm110::VizualizeazaDocumentul);
        meniu.addSeparator();
        meniu.addAction(QStringLiteral("Modifica nota contabila"), this, &TForm110::ModificaNota);
        meniu.addAction(QStringLiteral("Sterge nota contabila ..."), this, &TForm110::StergeNota);
        // The signal gives the point in the grid's coordinates, while exec expects screen
        // coordinates.
        meniu.exec(cxGrid2DBTableView2->mapToGlobal(p));
    });
}

void TForm110::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the user's row and focus and avoids a needless query.
    if (e->spontaneous())
        return;
    cxTextEdit1->setFocus();
    InterogRegistruJurnal();
}

// Refills the whole grid from the current filter text and field. The query and the fill both run
// inside the read scope, because the rows are fetched through rTrans_.
void TForm110::InterogRegistruJurnal()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        DeschideRegistrulJurnal(q, s_.context().sufixLuna(), cxComboBox1->currentIndex(), cxTextEdit1->text());
        cxGrid2DBTableView2->fill(q);
    });
}

// The refill comes first because it replaces the rows; the note is then found by its id and not by
// its old row number, which an edit may have shifted.
void TForm110::dupaNota(int idJurnCont)
{
    InterogRegistruJurnal();
    cxGrid2DBTableView2->positionOn(QStringLiteral("IDJURNCONT"), idJurnCont);
}

void TForm110::ModificaNota()
{
    const int r = cxGrid2DBTableView2->currentRow();
    // A closed month makes notes read-only, and a negative row means that no line is current.
    // StergeNota applies the same two conditions.
    if (s_.context().LunaInchisa || r < 0)
        return;
    DeschideNotaPentruModificare(s_, rTrans_, cxGrid2DBTableView2->value(r, QStringLiteral("IDJURNCONT")).toInt(), QString(),
                                 false);
}

void TForm110::StergeNota()
{
    const int r = cxGrid2DBTableView2->currentRow();
    // The id is tested for null as well, since toInt would turn a null into 0 and the deletion
    // would be asked to work on a note 0.
    if (s_.context().LunaInchisa || r < 0 || cxGrid2DBTableView2->value(r, QStringLiteral("IDJURNCONT")).isNull())
        return;
    const auto v = [&](const char* f) { return cxGrid2DBTableView2->value(r, QString::fromLatin1(f)); };
    // Values are copied out of the grid before anything is deleted, so the refill cannot affect
    // them. The last one joins the trimmed accounts with one space: "4111 " and "707 " give "4111
    // 707". The initialisers are positional and must follow the order of RandNota's fields.
    const RandNota rand{v("IDJURNCONT").toInt(),   v("TIPDOC").toString(),     v("ISDELL").toString(),
                        v("VALOARE").toDouble(),   v("NRDOC").toString(),      v("DATA").toDate(),
                        v("OBSERVATII").toString(), v("DEBIT").toString().trimmed() + QLatin1Char(' ') + v("CREDIT").toString().trimmed()};
    const MediuStergere m{s_.tg().dgest, wTrans_, rTrans_, s_.context(), s_.messages(), s_.state<shell::StergeriNote>(),
                          QStringLiteral("Note contabile")};
    // The ledger:: prefix is required: inside the class the plain name finds this member, which
    // hides the free function. The list is read again only when the note was really deleted; other
    // outcomes leave the grid as it was.
    if (ledger::StergeNota(rand, m) == RezultatStergere::Stearsa)
        InterogRegistruJurnal();
}

// Has no closed-month check, unlike modify and delete, because it just opens the source document,
// identified by its type and number.
void TForm110::VizualizeazaDocumentul()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    VizualizeazaDocument(s_, cxGrid2DBTableView2->value(r, QStringLiteral("TIPDOCSIR")).toString(),
                         cxGrid2DBTableView2->value(r, QStringLiteral("NRDOC")).toString(), false);
}

// The month's statutory journal, whatever the grid shows.
void TForm110::tiparesteJurnalul(bool grupatPeNote)
{
    // The layout is looked up before any data is read, so a missing report ends the method without
    // running the query.
    platform::report::Report* r = raportul(s_, QStringLiteral("altrap"), grupatPeNote ? QStringLiteral("rregjurnnote")
                                                                                     : QStringLiteral("rregjurn"));
    if (!r)
        return;
    // Declared outside the lambda because the rows must outlive the query: they are copied into
    // this buffer while the read scope is open and used after it has ended.
    std::unique_ptr<platform::report::RowBuffer> randuri;
    if (!shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
            platform::db::Query q(rTrans_);
            DeschideJurnalulLunii(q, s_.context().sufixLuna(), grupatPeNote);
            randuri = shell::bufferQueryRows(q);
        }))
        return;
    antetulFirmei(s_, rTrans_, *r);
    // The print date is optional both ways: a layout without this item is accepted, and where the
    // item exists the check box decides whether it shows.
    if (platform::report::Item* data = r->layout().findItem(QStringLiteral("lblDataTiparirii")))
        data->visible = cxCheckBox1->isChecked();
    textulDacaExista(*r, QStringLiteral("lblTitlu"),
                     QStringLiteral("Registrul jurnal   Luna %1   Anul %2").arg(s_.context().LunaStr, s_.context().AnulCurent));
    // The report gets a raw pointer while randuri keeps ownership, so the binding holds only until
    // this method returns and the preview has to run before that. The data set name must match the
    // layout chosen above.
    r->bind(grupatPeNote ? QStringLiteral("pregjurnnote") : QStringLiteral("pregjurn"), randuri.get());
    previzualizeaza(s_, this, *r);
}

void TForm110::tiparesteGrila()
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    antet.headerCentre = QStringLiteral("Registru jurnal");
    // The columns' widths add up to 2620, more than twice the window's 1200, hence landscape and
    // shrinking to the page width.
    antet.landscape = true;
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::gridReport(*cxGrid2DBTableView2, antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

void TForm110::exportaInExcel()
{
    if (!shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid2DBTableView2),
                               QStringLiteral("RegistruJurnal_%1_%2").arg(s_.context().LunaCurenta, s_.context().AnulCurent),
                               QStringLiteral("Registru jurnal")))
        return;
}

} // namespace ledger
