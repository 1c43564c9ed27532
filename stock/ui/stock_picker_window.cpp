/*
 * Lists the lots in stock for a calling document and hands the selected ones on. The caller's mode
 * and ids are set first; InterogareStoc combines them with the search box into one request and
 * fills the grid, and CalculStoc keeps the total of the selected rows under it. ValideazaStoc then
 * follows one of two paths, chosen by the mode: the rows go straight back through the shell
 * pickers, or they go to TForm222 to be worked on there. registerStockPicker makes a new window
 * for each opening.
 */
#include "stock/ui/stock_picker_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/settings_lookup.h"
#include "stock/lot_issue_totals.h"
#include "stock/stock_listing.h"
#include "stock/ui/chosen_lots_window.h"
#include "stock/ui/stock_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// The field names are used as keys further down: CalculStoc reads RAMAS, and ValideazaStoc reads
// ID, IDPROD, IDOFTEHNICA and others. Captions can change freely, field names cannot.
QVector<GridColumn> stockColumns(const shell::WorkingContext& ctx)
{
    auto text = [](const char* f, const char* c, int w = 100) {
        return GridColumn(QString::fromLatin1(f), QString::fromUtf8(c), ValueKind::Text, w);
    };
    auto qty = [](const char* f, const char* c) {
        return GridColumn(QString::fromLatin1(f), QString::fromUtf8(c), ValueKind::Number)
            .formatted(QStringLiteral(",0.####")).sum(QStringLiteral(",0.00"));
    };
    return {
        text("SOLICITANT", "Solicitant"),
        text("NRDOC", "Nr. doc", 80),
        GridColumn(QStringLiteral("DATA"), QStringLiteral("Data doc."), ValueKind::Date, 80),
        GridColumn(QStringLiteral("DATARECEPTIEI"), QStringLiteral("Data receptiei"), ValueKind::Date, 80),
        text("DENCONT", "Gestiune cont.", 80).count(QStringLiteral("#")),
        text("GESTIONAR", "Gestionar", 120),
        text("DENLUCRARE", "Obiectiv/Lucrare"),
        text("GRUPA", "Grupa"),
        text("IDPROD", "Cod articol"),
        text("DENUMIRE", "Denumire", 220),
        text("CODINTERN", "Cod intern"),
        text("CALITATEMATERIAL", "Calitate material"),
        text("CODBARE", "Cod bare"),
        text("UM", "U.M.", 50),
        qty("INTRARI", "Intrari"),
        qty("IESIRI", "Iesiri"),
        qty("RAMAS", "Stoc"),
        GridColumn(QStringLiteral("PRETUNITAR"), QStringLiteral("Pret unitar"), ValueKind::Number)
            .formatted(QStringLiteral(",0.####")),
        GridColumn(QStringLiteral("DATAEXPIRARII"), QStringLiteral("Data expirarii"), ValueKind::Date, 80),
        text("LOCATIA", "Locatia"),
        text("STARE", "Stare").hidden(),
        text("FURNIZOR", "Furnizor", 150),
        text("ATRIBUT1", "Atribut 1"),
        text("ATRIBUT2", "Atribut 2"),
        text("ATRIBUT3", "Seria"),
        GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(false),
        GridColumn(QStringLiteral("IDGESTIONAR"), QStringLiteral("IDGESTIONAR"), ValueKind::Integer).hidden(false),
        GridColumn(QStringLiteral("IDOFTEHNICA"), QStringLiteral("IDOFTEHNICA"), ValueKind::Integer).hidden(false),
        GridColumn(QStringLiteral("IDCOMCLIENT"), QStringLiteral("IDCOMCLIENT"), ValueKind::Integer).hidden(false),
        GridColumn(QStringLiteral("IDGESTCONT"), QStringLiteral("IDGESTCONT"), ValueKind::Integer).hidden(false),
    };
}

} // namespace

TForm180::TForm180(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm180"));
    setWindowTitle(QStringLiteral("Stocuri"));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems(stockSearchCaptions());
    cxComboBox1->setCurrentText(QStringLiteral("Denumire articol"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxButton1 = button(this, QStringLiteral("&Cauta"), "cxButton1");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(cxComboBox1);
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(cxButton1);

    const shell::WorkingContext& ctx = s_.context();
    QVector<GridColumn> cols = stockColumns(ctx);
    // The working context can rename two item attributes. Only the caption is replaced and an
    // empty name keeps the default, so lookups by field go on working.
    for (GridColumn& c : cols) {
        if (c.field == QStringLiteral("CODINTERN") && !ctx.AtributArticol1.isEmpty())
            c.caption = ctx.AtributArticol1;
        if (c.field == QStringLiteral("CALITATEMATERIAL") && !ctx.AtributArticol2.isEmpty())
            c.caption = ctx.AtributArticol2;
    }
    cxGrid2DBTableView2 = new platform::ui::Grid(this, cols);
    cxGrid2DBTableView2->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    cxGrid2DBTableView2->setMultiSelect(true);
    cxGrid2DBTableView2->setEmptyText(QStringLiteral("Nu sunt date de afisat"));

    cxLabel2 = new QLabel(QStringLiteral("Stoc selectat"), this);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    cxButton2 = button(this, QStringLiteral("&Valideaza alegerea"), "cxButton2");
    cxButton9 = button(this, QStringLiteral("&Iesire"), "cxButton9");
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxLabel2, 1);
    jos->addWidget(cxButton2);
    jos->addWidget(cxButton9);

    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(cxGrid2DBTableView2, 1);
    l->addLayout(jos);
    resize(1200, 600);

    connect(cxTextEdit1, &QLineEdit::returnPressed, this, [this] {
        QApplication::processEvents();
        InterogareStoc();
    });
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        QApplication::processEvents();
        InterogareStoc();
        CalculStoc();
    });
    connect(cxButton2, &QPushButton::clicked, this, &TForm180::ValideazaStoc);
    connect(cxButton9, &QPushButton::clicked, this, &QDialog::reject);
    // The current row can move without the selection changing and the other way round, as with
    // Ctrl+click, so the total follows both signals.
    connect(cxGrid2DBTableView2, &platform::ui::Grid::currentRowChanged, this, [this](int) { CalculStoc(); });
    if (auto* sel = cxGrid2DBTableView2->view()->selectionModel())
        connect(sel, &QItemSelectionModel::selectionChanged, this, [this] { CalculStoc(); });
    // Enter or a double click in the grid does the same as the confirm button.
    platform::ui::chooseOnEnterOrDoubleClick(cxGrid2DBTableView2->view(), [this] { ValideazaStoc(); });
    platform::ui::closeOnEscape(this);
}

// Puts the cursor in the search box and, if the setting reads Da, switches the search to the item
// code. Other values leave the combo as it is. This happens at each show, so it overrides an
// earlier choice of the user.
void TForm180::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cxTextEdit1->setFocus();
    const QString dupaCod =
        shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                            QStringLiteral("DENUMIRE"), QStringLiteral("Cautare dupa cod articol la bon consum"));
    // The combo is not editable, so the text takes effect only if stockSearchCaptions() contains
    // exactly this caption.
    if (dupaCod == QStringLiteral("Da"))
        cxComboBox1->setCurrentText(QStringLiteral("Cod articol"));
    if (rTrans_.inTransaction())
        rTrans_.commit();
}

// Collects the caller's ids, the mode and the search box into one request, so the setters must
// have run before. The caption in the combo is translated to a column by stockSearchColumn.
void TForm180::InterogareStoc()
{
    StockListRequest r;
    r.mode = mod_;
    r.warehouse = idGestionar_;
    r.docTmp = idDocTmp_;
    r.docId = idDoc_;
    r.itemCode = idProd_;
    r.searchColumn = stockSearchColumn(cxComboBox1->currentText());
    r.text = cxTextEdit1->text();
    // Done once per window, before the list's read transaction starts. The flag is set after the
    // call, so if that throws, the next query tries again.
    if (!folded_) {
        foldLotIssueTotals(s_.tg().dgest);
        folded_ = true;
    }
    // The previous query leaves its read transaction open after filling the grid, so it is ended
    // here before a new one starts.
    if (rTrans_.inTransaction())
        rTrans_.commit();
    rTrans_.start(platform::db::Transaction::Access::ReadOnly);
    platform::db::Query q(rTrans_);
    prepareStockList(q, r);
    QApplication::processEvents();
    q.execute();
    cxGrid2DBTableView2->fill(q);
}

// Adds up what is left on the selected rows and shows it in Romanian notation. Without a selection
// the label reads 0.
void TForm180::CalculStoc()
{
    const QList<int> rows = cxGrid2DBTableView2->selectedRows();
    double stoc = 0;
    for (int r : rows)
        stoc += cxGrid2DBTableView2->value(r, QStringLiteral("RAMAS")).toDouble();
    // Rounding to four decimals removes the residue of binary addition: 0.1 and 0.2 add up to
    // slightly more than 0.3, and the label shows 0,3.
    const double fix = std::round(stoc * 10000.0) / 10000.0;
    QString text = QLocale(QLocale::Romanian).toString(fix, 'f', 4);
    // at most four decimals
    const QChar dec = QLocale(QLocale::Romanian).decimalPoint().at(0);
    // Zeros are cut only while a decimal sign is present, so the zeros of a whole number stay:
    // 100,0000 shrinks to 100, with its comma, then to 100 without it, and the loop stops. 12,5000
    // ends as 12,5.
    while (text.contains(dec) && (text.endsWith(u'0') || text.endsWith(dec)))
        text.chop(1);
    cxLabel2->setText(QStringLiteral("Stoc selectat: ") + text);
}

// Translates this window's mode to the one TForm222 works in. Eight modes keep their number, 13
// becomes 17, and 0 means that the rows go directly to the caller. A new mode falls into that last
// group unless it is listed here.
int TForm180::modChosenLots() const
{
    switch (mod_) {
    case 2: case 3: case 5: case 6: case 8: case 9: case 19: case 21:
        return mod_;
    case 13:
        return 17;
    default:
        return 0;
    }
}

// Needs both selected rows and a current row; otherwise nothing happens and the window stays open.
void TForm180::ValideazaStoc()
{
    const QList<int> rows = cxGrid2DBTableView2->selectedRows();
    if (rows.isEmpty() || cxGrid2DBTableView2->currentRow() < 0)
        return;
    const int spre = modChosenLots();
    auto text = [this](int r, const char* f) { return cxGrid2DBTableView2->value(r, QString::fromLatin1(f)).toString(); };
    if (spre == 0) {
        // the modes that pick a lot for their caller
        QList<shell::PickedRow> picked;
        for (int r : rows) {
            // The picked row carries every column of the grid under its field name, so the caller
            // can also read ids that are of no use on screen.
            shell::PickedRow row;
            for (const GridColumn& c : cxGrid2DBTableView2->data().columns())
                row.set(c.field, cxGrid2DBTableView2->value(r, c.field));
            picked << row;
        }
        // The window closes only if the caller's handler accepts the rows; on false it stays open
        // with the selection intact.
        if (s_.pickers().choose(shell::kStockPicker, mod_, picked))
            accept();
        return;
    }
    TForm222 w(s_, this);
    w.SeteazaModAlegere(spre);
    // the receiving document's warehouse gives the per-item accounts of its lines
    w.SeteazaIdGestionar(idGestionar_);
    // One lot per selected row; mode, warehouse and lots are all in place before exec() shows the
    // window.
    for (int r : rows) {
        ChosenLot lot;
        lot.id = cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt();
        lot.idprod = text(r, "IDPROD");
        lot.denumire = text(r, "DENUMIRE");
        lot.um = text(r, "UM");
        lot.codintern = text(r, "CODINTERN");
        lot.codbare = text(r, "CODBARE");
        lot.stoc = cxGrid2DBTableView2->value(r, QStringLiteral("RAMAS")).toDouble();
        // The whole remainder is proposed as the quantity: a lot with 12.5 left starts with 12.5
        // in both fields.
        lot.cant = lot.stoc;
        // Mode 3 goes without the IDOFTEHNICA value here and without the loading order below.
        if (mod_ != 3)
            lot.idOfTehnica = cxGrid2DBTableView2->value(r, QStringLiteral("IDOFTEHNICA")).toInt();
        w.adaugaLot(lot);
    }
    if (mod_ != 3)
        w.SeteazaIdComandaIncarcare(idComandaIncarcare_);
    // Set before exec(), which blocks until TForm222 closes. If no choice is reported there, this
    // window stays open for another selection.
    w.setOnChosen([this] { accept(); });
    w.exec();
}

// The opener takes the request that the caller left in StockChoice and copies it into a new window
// before showing it. Because the window is local to the call, the search text, the selection and
// the once-only folding start afresh each time. The opener keeps a reference to services, which
// must outlive it.
void registerStockPicker(shell::Services& services)
{
    services.pickers().setOpener(shell::kStockPicker, [&services](int mode) {
        const shell::StockPickerRequest r = services.state<shell::StockChoice>().takeRequest();
        TForm180 w(services);
        w.SeteazaModAlegere(mode);
        w.SeteazaIdGestionar(r.warehouse);
        w.SeteazaIdDocTmp(r.docTmp);
        w.SeteazaIdDoc(r.docId);
        w.SeteazaIdComanda(r.productionOrder);
        w.SeteazaIdComandaIncarcare(r.loadingOrder);
        w.SeteazaIdProd(r.itemCode);
        w.exec();
    });
}

} // namespace stock
