/*
 * Shows receipts and payments by category in three tabs: the detail rows, a summary, and a pivot
 * table built from the detail grid. The filter option, the filter text and the "all years" box
 * feed InterogareOperatiuni, which reloads both grids and then rebuilds the pivot from the rows
 * just loaded. Export and print act on the tab in front and tell the tabs apart by their index.
 * The window only reads, through its own transaction rTrans_.
 */
#include "treasury/ui/treasury_summary_categories_window.h"

#include "platform/files/sheet_export.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/pivot_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"
#include "treasury/treasury_summary.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Serves as window title, as title of read messages and as heading of the printed detail list.
const QString kTitlu = QStringLiteral("Incasari / Plati grupate dupa categorii predefinite");
const QString kExport = QStringLiteral("Centralizator incasari plati");
const QString kFaraExcel = QStringLiteral("Pe statia de lucru nu este instalat Microsoft Excel.Nu pot face exportul.");

QVector<GridColumn> coloaneDetaliu()
{
    // InterogareOperatiuni looks up TIPOPERATIUNE, DENCATEG, LUNA and CURENT here by name to feed
    // the pivot. Columns may therefore change places, but these names must stay.
    QVector<GridColumn> c{column("ANUL", "Anul", ValueKind::Integer), column("LUNA", "Luna", ValueKind::Integer),
                          column("NRDOC", "Nr. document").count(QStringLiteral("#")),
                          column("DATADOC", "Data document", ValueKind::Date), column("TIPDOC", "Tip document"),
                          column("TIPOPERATIUNE", "Tip operatiune"),
                          amountColumn("SUMADOC", "Total document (RON)").hidden(),
                          amountColumn("SUMADOCVAL", "Total document (valuta)").hidden(),
                          amountColumn("CURENT", "Operatiunea curenta (RON)").sum(),
                          amountColumn("CURENTVAL", "Operatiunea curenta (valuta)").sum(),
                          column("CURSVAL", "Curs valutar", ValueKind::Number).formatted(QStringLiteral(",0.0000")),
                          column("DEBIT", "Cont debitor"), column("CREDIT", "Cont creditor"),
                          column("CODCATEG", "Cod categorie"), column("DENCATEG", "Denumire categorie"),
                          column("PARTDEBIT", "Partener debit"), column("PARTCREDIT", "Partener credit"),
                          column("INCADRARE", "Incadrare"), column("EXPLICATII", "Explicatii"),
                          column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
                          column("ORAOP", "Ora op.", ValueKind::Time)};
    // Key fields of the row, with the field name doubling as the caption.
    for (const char* id : {"ID", "IDDOCTREZ", "IDCONTDEBIT", "IDCONTCREDIT", "IDPARTD", "IDPARTC", "IDCATEGORIE", "IDJURNCONT"})
        c << column(id, id, ValueKind::Integer).hidden(false);
    return c;
}

QVector<GridColumn> coloaneSumar()
{
    // Holds period, operation type, category and the two current amounts; document, account and
    // partner fields exist only in the detail list.
    return {column("ANUL", "Anul", ValueKind::Integer), column("LUNA", "Luna", ValueKind::Integer),
            column("TIPOPERATIUNE", "Tip operatiune").count(QStringLiteral("#")),
            amountColumn("CURENT", "Operatiunea curenta (RON)").sum(),
            amountColumn("CURENTVAL", "Operatiunea curenta (valuta)").sum(), column("CODCATEG", "Cod categorie"),
            column("DENCATEG", "Denumire categorie")};
}

} // namespace

TForm955::TForm955(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm955"));
    setWindowTitle(kTitlu);
    // The window deletes itself on closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems(OptiuniFiltruCategorii());
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "Toti anii");
    pagini = new QTabWidget(this);
    cxGrid1DBTableView1 = grilaLista(pagini, "cxGrid1DBTableView1", coloaneDetaliu());
    cxGrid2DBTableView1 = grilaLista(pagini, "cxGrid2DBTableView1", coloaneSumar());
    cxDBPivotGrid1 = new platform::ui::PivotView(pagini);
    cxDBPivotGrid1->setObjectName(QStringLiteral("cxDBPivotGrid1"));
    // The order of these calls is relied on elsewhere: exporta and tipareste treat index 0 as the
    // detail, 1 as the summary and 2 as the pivot, and titluri is listed in the same order. A tab
    // added or moved here needs changes in both.
    pagini->addTab(cxGrid1DBTableView1, QStringLiteral("Incasari / Plati grupate dupa categorii predefinite"));
    pagini->addTab(cxGrid2DBTableView1, QStringLiteral("Incasari/Plati sintetic dupa categorii"));
    pagini->addTab(cxDBPivotGrid1, QStringLiteral("Analiza pivot"));
    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Export in Excel");
    BitBtn2 = named<QPushButton>(this, "BitBtn2", "&Tipareste");
    BitBtn3 = named<QPushButton>(this, "BitBtn3", "&Iesire");

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(cxComboBox1);
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(cxCheckBox1);
    auto* jos = baraButoane({BitBtn1, BitBtn2}, {BitBtn3});
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(pagini, 1);
    l->addLayout(jos);
    resize(1250, 640);

    // Every change to the text runs both queries and rebuilds the pivot, not just the tab in
    // front.
    connect(cxTextEdit1, &QLineEdit::textChanged, this, &TForm955::InterogareOperatiuni);
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TForm955::InterogareOperatiuni);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm955::exporta);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm955::tipareste);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
}

void TForm955::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only a show requested by the program loads the data; one sent by the window system, such as
    // restoring from minimised, keeps the current rows.
    if (!e->spontaneous())
        InterogareOperatiuni();
}

void TForm955::InterogareOperatiuni()
{
    const QString optiune = cxComboBox1->currentText();
    const bool toti = cxCheckBox1->isChecked();
    // The working year is kept as text in the context; toInt gives 0 if it is not a number. It is
    // passed along even when all years are asked for, and toti tells the queries which case
    // applies.
    const int anul = s_.context().AnulCurent.toInt();
    // Both lists are read in one scope with the same filter values, so the summary answers the
    // same question as the detail.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        DeschideCategoriiDetaliu(q, optiune, cxTextEdit1->text(), toti, anul);
        cxGrid1DBTableView1->fill(q);
        // The same query object is used for the second list, so the first result is closed once
        // the grid has taken its rows.
        q.close();
        DeschideCategoriiSumar(q, optiune, cxTextEdit1->text(), toti, anul);
        cxGrid2DBTableView1->fill(q);
    });
    // Turns a field name into its position in the detail grid, which is what the pivot setup
    // expects.
    const auto index = [&](const char* camp) { return cxGrid1DBTableView1->data().columnIndex(QString::fromLatin1(camp)); };
    platform::ui::PivotSetup p;
    // Rows are grouped by operation type and then category, with one column per month. The year is
    // not among the pivot fields, so with all years ticked, March of two different years falls
    // under the same column 3.
    p.rowFields = {index("TIPOPERATIUNE"), index("DENCATEG")};
    p.columnField = index("LUNA");
    p.valueField = index("CURENT");
    // Must come after the detail grid is filled, because the pivot works from that grid's model
    // and has no query of its own.
    cxDBPivotGrid1->show(cxGrid1DBTableView1->model(), p);
    cxDBPivotGrid1->view()->resizeColumnsToContents();
}

void TForm955::exporta()
{
    // The two grids share the shell's export; the pivot is not a Grid, so it takes the separate
    // path below, which asks for the file and reports failure itself.
    if (pagini->currentIndex() < 2) {
        auto* g = pagini->currentIndex() == 0 ? cxGrid1DBTableView1 : cxGrid2DBTableView1;
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*g), kExport, kExport);
        return;
    }
    const QString fisier = platform::ui::fileDialogs().saveSpreadsheet(this, kExport, kExport);
    // An empty name means the file dialog was cancelled, so the export ends without a message.
    if (fisier.isEmpty())
        return;
    // The name is first passed through withSpreadsheetExtension, since the user may type it
    // without one. Only the ok flag of the result is looked at.
    if (!platform::files::exportSheet(platform::files::withSpreadsheetExtension(fisier),
                                      platform::ui::ItemModelSheet(*cxDBPivotGrid1->items()))
             .ok)
        s_.messages().eroare(QStringLiteral("Korvane"), kFaraExcel);
}

void TForm955::tipareste()
{
    // One heading per tab, in tab order. The index is valid because the constructor always adds
    // three tabs; Qt returns -1 only for a tab widget without pages.
    static const QString titluri[] = {kTitlu, QStringLiteral("Incasari / Plati grupate dupa categorii sumar"),
                                      QStringLiteral("Analiza pivot incasari/plati dupa categorii predefinite")};
    // This setup is used for the pivot alone; the grids leave through tiparesteLista, which gets
    // just the heading.
    platform::report::GridReportSetup p;
    p.headerLeft = shell::AntetFirma(s_.context());
    p.headerCentre = titluri[pagini->currentIndex()];
    p.landscape = true;
    p.shrinkToPageWidth = true;
    const int pagina = pagini->currentIndex();
    if (pagina < 2) {
        tiparesteLista(s_, this, pagina == 0 ? *cxGrid1DBTableView1 : *cxGrid2DBTableView1, titluri[pagina]);
        return;
    }
    // the pivot's table printed as a list
    QTreeView tabel;
    // The tree view is never shown; it only presents the pivot's items in the form itemViewReport
    // takes. setModel does not take ownership, so the items remain with the pivot. Declared before
    // raport, the view is also destroyed after it.
    tabel.setModel(cxDBPivotGrid1->items());
    const auto raport = platform::ui::itemViewReport(tabel, p);
    shell::TiparesteLista(s_.messages(), this, *raport);
}

} // namespace treasury
