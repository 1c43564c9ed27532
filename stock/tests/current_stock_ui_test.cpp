// The current-stock window hands the selected lots of one warehouse to the
// chosen-lots window of a stock operation, and its choice panel takes the
// partner picker's choice.

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/stock_choice.h"
#include "stock/tests/stock_fixture.h"
#include "stock/ui/chosen_lots_window.h"
#include "stock/ui/current_stock_window.h"
#include "stock/ui/lot_edit_dialog.h"
#include "stock/ui/warehouse_stock_mail_dialog.h"
#include "stock/warehouse_stock_mail.h"
#include "platform/files/workbook.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace stock::test {

// Three lots in two warehouses: 1 and 2 in the first, 3 in the second. The tests rely on this
// split to tell a selection within one warehouse from a mixed one.
class CurrentStockUi : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // Grants every right, so that an action found disabled in a test is not disabled for lack
        // of one.
        ts.services.setRightsCheck([](int) { return true; });
        // Works whether or not the test database already has partner 0.
        exec(QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)"));
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (5, 'Furnizor SRL')"));
        exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                            "values (51, '371', 'Marfuri', 3, 37, 0, 0, 0, 'F')"));
        lot(1, QStringLiteral("SURUB"), 10, 1);
        lot(2, QStringLiteral("PIULITA"), 6, 1);
        lot(3, QStringLiteral("SURUB"), 5, 2);
        // Leaves 8 of the 10 pieces of lot 1 available, which is the quantity the reservation test
        // expects.
        issue(1, 1, 2, 100, 1);   // 2 of lot 1 reserved
        exec(QStringLiteral("update INART set IDGESTCONT = 51"));
    }
    // The query is run here, after the test's own inserts and updates, so the grid shows their
    // result.
    TForm319* open()
    {
        auto* w = ts.services.commands().sharedWindow<TForm319>();
        w->InterogareStocuri();
        return w;
    }
    // Selects lots by id, independent of the grid's sorting. A failed ASSERT leaves only this
    // helper, not the test that called it, so the later checks of the test still run.
    void select(TForm319* w, const QList<int>& lots)
    {
        // positioning moves the current row: take the rows first, select them after
        QList<QModelIndex> rows;
        for (int id : lots) {
            ASSERT_TRUE(w->grid->positionOn(QStringLiteral("ID"), id));
            rows << w->grid->view()->currentIndex();
        }
        w->grid->view()->clearSelection();
        // Whole rows are added one by one to the emptied selection; without the Rows flag just the
        // single cell would be selected.
        for (const QModelIndex& i : rows)
            w->grid->view()->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ASSERT_EQ(w->grid->selectedRows().size(), lots.size());
    }
};

// A hand-over is refused when the selected lots come from more than one warehouse, and otherwise
// passes on what is still available of each lot.
TEST_F(CurrentStockUi, AReservationTakesTheAvailableStockOfOneWarehouse)
{
    QStringList lines;
    shell::IssueLineMode m;
    shell::ChosenLotsHeader header;
    m.begin = [&](const shell::ChosenLotsHeader& h) { header = h; };
    m.appendLine = [&](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
        // Keeps item and quantity only, which is enough to check both the order of the lines and
        // the stock offered.
        lines << QStringLiteral("%1 %2").arg(lot.text(QStringLiteral("lcCodArticol"))).arg(lot.number(QStringLiteral("lcCantitate")));
        return shell::IssueLineTarget{QStringLiteral("REZ"), int(lines.size()) - 1, 1, {}};
    };
    ts.services.state<shell::StockChoice>().addLineMode(13, m);
    TForm319* w = open();
    ASSERT_EQ(w->grid->data().rowCount(), 3);
    EXPECT_TRUE(w->Rezervarestoc1->isEnabled());
    EXPECT_FALSE(w->Dezmembrareprodus1->isEnabled());   // no dismantling document yet

    select(w, {1, 3});
    // Lots 1 and 3 lie in different warehouses, so one message is expected and no line. No timer
    // is queued, because no window is to open.
    w->handOver(13);
    ASSERT_EQ(ts.mesaje.log.size(), 1u);
    EXPECT_EQ(ts.mesaje.last().titlu, QStringLiteral("Rapoarte stocuri"));
    EXPECT_TRUE(lines.isEmpty());

    select(w, {1, 2});
    // Queued before handOver, which this time opens the chosen lots window modally; the click
    // accepts the proposed quantities unchanged.
    QTimer::singleShot(0, [] {
        auto* chosen = qobject_cast<TForm222*>(QApplication::activeModalWidget());
        ASSERT_NE(chosen, nullptr);
        chosen->cxButton1->click();
    });
    w->handOver(13);
    EXPECT_EQ(header.warehouse, 1);
    EXPECT_EQ(header.warehouseName, QStringLiteral("Depozit"));
    // in the view's order (by item)
    EXPECT_EQ(lines, (QStringList{QStringLiteral("PIULITA 6"), QStringLiteral("SURUB 8")}));
    // 6 of lot 2 and 8 of lot 1 (10 less the 2 reserved) make 14.
    EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from IESTMP where IDDOCTMP = 'REZ'")).toDouble(), 14);
}

TEST_F(CurrentStockUi, TheChoicePanelsTakeTheirPickersChoice)
{
    struct Case {
        int kind;
        const char* picker;
        const char* idField;
        int id;
        const char* nameField;
        const char* name;
        const char* check;
    };
    // The check queries list the lots that carry the new value. The location case also requires
    // the location's name to be stored in LOCATIA beside its id.
    const QList<Case> cases = {
        {2, "TForm68", "IDPARTENER", 5, "DENUMIRE", "Furnizor SRL", "select list(ID) from INART where IDFURNIZOR = 5"},
        {5, "TForm179", "IDLOCATIE", 7, "AMPRENTA", "R1-P2",
         "select list(ID) from INART where IDLOCATIE = 7 and LOCATIA = 'R1-P2'"},
    };
    TForm319* w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        const QString picker = QString::fromLatin1(c.picker);
        // The opener answers at once with a made-up row and shows no window, so the choice has
        // already arrived when the click on bAlege returns. c and picker are captured by value
        // because the opener stays registered after this pass of the loop.
        ts.services.pickers().setOpener(picker, [this, c, picker](int mode) {
            shell::PickedRow row;
            row.set(QString::fromLatin1(c.idField), c.id);
            row.set(QString::fromLatin1(c.nameField), QString::fromLatin1(c.name));
            ts.services.pickers().choose(picker, mode, {row});
        });
        select(w, {1, 3});
        QTimer::singleShot(0, [w, c] {
            auto* d = qobject_cast<LotEditDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->findChild<QPushButton*>(QStringLiteral("bAlege"))->click();
            EXPECT_EQ(w->cxButtonEdit3->text(), QString::fromLatin1(c.name));
            d->bSalveaza->click();
        });
        w->editChoice(c.kind);
        // Lot 2 was not selected and must be missing from the list.
        EXPECT_EQ(scalar(QString::fromLatin1(c.check)), QStringLiteral("1,3"));
        // The window's pointer to the choice box is valid only while the dialog is open, and must
        // be null again after it has closed.
        EXPECT_EQ(w->cxButtonEdit3, nullptr);
    }
}

// Goes through the three states of the warehouse box: empty, a name that matches nothing, and the
// beginning of a name.
TEST_F(CurrentStockUi, TheWarehouseWorkbookIsWrittenForATypedWarehouse)
{
    ts.ctx.CaleDocumente = dir.path();
    WarehouseStockMailDialog d(ts.services);
    // Nothing has been typed yet, so the export must stop at the message.
    d.exportWorkbook();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Selectati sau introduceti gestiunea !!! "));
    // no warehouse of that name: the box is cleared
    d.eGestiune->setText(QStringLiteral("nimic"));
    d.lookUpWarehouse();
    EXPECT_TRUE(d.eGestiune->text().isEmpty());
    // The beginning of the name in lower case is enough; the look-up puts the full name into the
    // box.
    d.eGestiune->setText(QStringLiteral("maga"));
    d.lookUpWarehouse();
    EXPECT_EQ(d.eGestiune->text(), QStringLiteral("Magazin"));
    d.exportWorkbook();
    // The expected path is made from the folder set in CaleDocumente and today's date.
    const QString path = warehouseWorkbookPath(dir.path(), QDate::currentDate());
    ASSERT_TRUE(QFile::exists(path));
    platform::files::Workbook book(path);
    EXPECT_EQ(book.sheet(0).cell(0, 0), QStringLiteral("Stoc gestiune Magazin"));
    // Rows and columns count from 0, so this is the fourth row. Lot 3, with 5 pieces, is the only
    // lot of the second warehouse.
    EXPECT_EQ(book.sheet(0).cell(3, 1), QStringLiteral("SURUB"));
    EXPECT_EQ(book.sheet(0).cell(3, 6), QStringLiteral("5"));
}

TEST_F(CurrentStockUi, FilesDroppedOnTheWindowAreAttachedToTheSelectedLots)
{
    // The attachments are kept in dbDoc, a database apart from the one with the lots, so this test
    // opens a copy of it.
    ts.tg.dbDoc.setPath(platform::testing::copyDatabase(QStringLiteral("documents"), dir));
    ts.tg.dbDoc.open();
    const QString path = dir.filePath(QStringLiteral("certificat.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1");
    // Closed before the drop, so that the content is on disk when the window reads the file.
    f.close();
    TForm319* w = open();
    select(w, {1, 2});
    // The drag events keep just a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(dir.filePath(QStringLiteral("lipsa.pdf")))});
    // the drop goes to the widget that took the drag's entry
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    EXPECT_TRUE(ts.mesaje.log.empty()) << ts.mesaje.lastText().toStdString();
    // the missing file is left out, the other one belongs to both lots
    EXPECT_EQ(scalar(QStringLiteral("select list(ID) from INART where ISFISIER = 'X'")), QStringLiteral("1,2"));
    platform::db::Transaction tr(ts.tg.dbDoc);
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("select count(*) from LEGSTOCURIP"));
    q.execute();
    // One existing file linked to two lots gives two rows.
    EXPECT_EQ(q.field(0).asInt(), 2);
}

} // namespace stock::test
