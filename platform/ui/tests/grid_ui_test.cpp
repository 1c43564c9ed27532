// The grid widget: layout kept across a changed column set, its rows exported and
// read back, selection, copy, incremental search, the filter row and footer, and
// its printed list.
#include "platform/files/workbook.h"
#include "platform/report/document.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/band_strip.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QLabel>

using namespace platform::ui;

namespace {

// The tests address these columns by position: 0 Id, 1 Denumire, 2 Localitate, 3 Sold, 4 Data, 5
// Activ. hidden(false) does hide Id; a test that wants it shown calls setColumnVisible(0, true).
QVector<GridColumn> columns()
{
    return {GridColumn("ID", "Id", ValueKind::Integer, 40).hidden(false),
            GridColumn("DENUMIRE", "Denumire", ValueKind::Text, 160),
            GridColumn("LOCALITATE", "Localitate", ValueKind::Text, 120),
            GridColumn("SOLD", "Sold", ValueKind::Number, 90).formatted(",0.00").sum(",0.00"),
            GridColumn("DATA", "Data", ValueKind::Date, 80),
            GridColumn("ACTIV", "Activ", ValueKind::Boolean, 40)};
}

// The expected texts of several tests rest on these amounts: 1234.5 - 0.25 + 100 + 7 gives the
// footer 1.341,25, and the two Iași rows give 1.334,50. The empty town, date and tick check what
// an unset cell looks like when copied or exported.
void addRows(Grid& g)
{
    const QVariantList rows[] = {
        {1, "Țesătoria Șiret", "Iași", 1234.5, QDate(2024, 3, 5), true},
        {2, "Metal SRL", "Cluj", -0.25, QDate(2023, 12, 31), false},
        {3, "Ștefănescu PFA", "Iași", 100.0, QVariant(), true},
        {4, "ABC Grup", QVariant(), 7.0, QDate(2024, 1, 1), QVariant()},
    };
    for (const QVariantList& r : rows) {
        const int row = g.data().appendRow();
        for (int c = 0; c < r.size(); ++c)
            g.data().setValue(row, c, r[c]);
    }
    g.refresh();
}

QStringList visibleFields(const Grid& g)
{
    QStringList fields;
    for (int c : g.visibleColumns())
        fields << g.data().column(c).field;
    return fields;
}

} // namespace

TEST(GridUi, ColumnsAreNeverNarrowerThanTheirCaptions)
{
    Grid g(nullptr, {GridColumn("NUME", "Corespondenta salariat cu contul"), GridColumn("ID", "Id", ValueKind::Integer, 40),
                     GridColumn("ACTIV", "Activ")});
    const QHeaderView* h = g.view()->header();
    // Column 0 gives no width and column 1 asks for 40, which may be less than its caption needs;
    // the larger of the two wins. The last column is left out of this check.
    for (int c : {0, 1})
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
    EXPECT_EQ(h->sectionSize(1), std::max(40, h->sectionSizeHint(1)));
}

TEST(GridUi, LayoutRestoresWhatStillMatchesAChangedColumnSet)
{
    QTemporaryDir dir;
    const QString ini = gridLayoutPath(dir.filePath(QStringLiteral("PathSaveConfig")), QStringLiteral("parteneri.ini"));
    {
        // The inner scope destroys this grid before the next one is built, so the layout can pass
        // between them through the ini file alone.
        Grid g(nullptr, columns());
        g.setLayoutFile(ini, QStringLiteral("dosarparteneri"));
        QHeaderView* h = g.view()->header();
        // moveSection() takes visual positions while resizeSection() takes the logical index,
        // hence the conversion of 3 here. The order saved is Id, Sold, Denumire, Localitate, Data,
        // Activ.
        h->moveSection(h->visualIndex(3), 1);   // Sold right after Id
        h->resizeSection(2, 222);
        g.setColumnVisible(4, false);
        g.model().groupBy(2);
        g.model().sort(3, Qt::DescendingOrder);
        ASSERT_TRUE(g.saveLayout());
    }
    EXPECT_TRUE(QFile::exists(ini));

    // a later version of the window: Data gone, a new column Telefon, Activ declared first;
    // the saved order wins, the new column takes its own place
    QVector<GridColumn> changed = columns();
    // Removing Data, inserting Telefon at 1 and rotating the last element to the front gives
    // Activ, Id, Telefon, Denumire, Localitate, Sold. Telefon, declared at 2, goes to place 2 and
    // the known columns fill the other places in saved order: Id, Sold, Telefon, Denumire,
    // Localitate, Activ.
    changed.remove(4);
    changed.insert(1, GridColumn("TELEFON", "Telefon"));
    std::rotate(changed.begin(), changed.end() - 1, changed.end());
    Grid g(nullptr, changed);
    g.setLayoutFile(ini, QStringLiteral("dosarparteneri"));
    EXPECT_EQ(visibleFields(g), (QStringList{"SOLD", "TELEFON", "DENUMIRE", "LOCALITATE", "ACTIV"}));
    EXPECT_EQ(g.view()->header()->sectionSize(g.data().columnIndex("LOCALITATE")), 222);
    // Localitate moved from index 2 to 4 and Sold from 3 to 5; grouping and sort still find them,
    // as the file names fields and not positions.
    EXPECT_EQ(g.model().grouping(), QVector<int>{g.data().columnIndex("LOCALITATE")});
    EXPECT_EQ(g.model().sortColumn(), g.data().columnIndex("SOLD"));
    EXPECT_EQ(g.model().sortOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(g.view()->header()->isSectionHidden(g.data().columnIndex("ID"))) << "a column not offered stays as declared";

    // a damaged file: unreadable entries are skipped one by one
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An entry counts as a whole: the x in DENUMIRE discards its width 300 too, and the declared
    // 160 stays. SOLD is readable and its leading 0 hides the column. An unknown sort field leaves
    // the grid unsorted, and an unknown group field is dropped while DENUMIRE beside it is kept.
    f.write("[dosarparteneri]\nDENUMIRE=1,300,x\nSOLD=0,80,2\n\x01\x02garbage\nLOCALITATE=1,-5,0\n"
            "[dosarparteneri.vedere]\nSortare=NUEXISTA,asc\nGrupare=NUEXISTA,DENUMIRE\n");
    f.close();
    Grid again(nullptr, columns());
    again.setLayoutFile(ini, QStringLiteral("dosarparteneri"));
    EXPECT_EQ(again.view()->header()->sectionSize(1), 160);
    EXPECT_TRUE(again.view()->header()->isSectionHidden(3));
    EXPECT_EQ(again.model().sortColumn(), -1);
    EXPECT_EQ(again.model().grouping(), QVector<int>{1});

    // The argument gives the saved place by column, -1 for none. Columns 0 and 2 have none and
    // keep their own places; column 3 (saved 0) and column 1 (saved 2) fill the gaps in that
    // order, giving 0, 3, 2, 1.
    EXPECT_EQ(restoredOrder({-1, 2, -1, 0}), (QVector<int>{0, 3, 2, 1}));
}

TEST(GridUi, ExportedRowsReadBackWithTheirTypes)
{
    QTemporaryDir dir;
    Grid g(nullptr, columns());
    addRows(g);
    g.setColumnVisible(0, true);
    const QString plain = dir.filePath(QStringLiteral("Parteneri.xls"));
    ASSERT_TRUE(platform::files::exportSheet(plain, GridSheet(g)).ok);
    platform::files::Workbook book(plain);
    auto& s = book.firstSheet();
    QStringList rows;
    for (int r = 0; r < s.rowCount(); ++r)
        rows << s.row(r).join(u'|');
    // Values come back plain and not as displayed: 1234.5 without its thousands point, dates as
    // year-month-day, a tick as 1 or 0. An empty cell between others keeps its place, but row 4
    // ends after its date because the empty Activ cell at its end is not returned.
    const QStringList expected = {"Id|Denumire|Localitate|Sold|Data|Activ",
                                  "1|Țesătoria Șiret|Iași|1234.5|2024-03-05|1",
                                  "2|Metal SRL|Cluj|-0.25|2023-12-31|0",
                                  "3|Ștefănescu PFA|Iași|100||1",
                                  "4|ABC Grup||7|2024-01-01"};
    EXPECT_EQ(rows, expected);

    // filtered and grouped: only the kept rows, group rows with their totals
    g.filterEdit(2)->setText(QStringLiteral("ia"));
    g.model().groupBy(2);
    const QString grouped = dir.filePath(QStringLiteral("grupat.xlsx"));
    ASSERT_TRUE(platform::files::exportSheet(grouped, GridSheet(g)).ok);
    platform::files::Workbook book2(grouped);
    QStringList rows2;
    for (int r = 0; r < book2.firstSheet().rowCount(); ++r)
        rows2 << book2.firstSheet().row(r).join(u'|');
    // The group line has its caption in the first cell and its total under Sold, 1234.5 + 100. The
    // grid's own footer is not written to the file.
    EXPECT_EQ(rows2, (QStringList{"Id|Denumire|Localitate|Sold|Data|Activ", "Localitate: Iași (2)|||1334.5",
                                  "1|Țesătoria Șiret|Iași|1234.5|2024-03-05|1", "3|Ștefănescu PFA|Iași|100||1"}));
}

TEST(GridUi, SelectionCopySearchFilterAndFooter)
{
    Grid g(nullptr, columns());
    g.resize(700, 300);
    g.show();
    addRows(g);
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(g.footerText(3), QStringLiteral("1.341,25"));
    // the prompt spans the filter row while nothing is typed in it
    auto* hint = g.findChild<QLabel*>(QStringLiteral("filterHint"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("Apasati aici pentru a  crea filtru"));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_GE(hint->width(), hint->fontMetrics().horizontalAdvance(hint->text()));
    g.filterEdit(2)->setText(QStringLiteral("x"));
    EXPECT_FALSE(hint->isVisible());
    g.filterEdit(2)->clear();
    EXPECT_TRUE(hint->isVisible());

    g.model().sort(1);   // ABC, Metal, Ștefănescu, Țesătoria
    g.view()->selectionModel()->select(g.model().indexOfDataRow(2),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    g.view()->selectionModel()->select(g.model().indexOfDataRow(3),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows are reported in the order shown, ABC Grup (3) before Ștefănescu (2), although they were
    // selected the other way round.
    EXPECT_EQ(g.selectedRows(), (QList<int>{3, 2}));
    // The copied text follows the display: formatted amounts and dates, tabs between the shown
    // columns, no Id. Unlike the exported file, an empty last cell keeps its tab.
    EXPECT_EQ(g.selectionText(), QStringLiteral("ABC Grup\t\t7,00\t01.01.2024\t\nȘtefănescu PFA\tIași\t100,00\t\t1"));

    g.view()->setCurrentIndex(g.model().indexOfDataRow(3, 1));
    g.view()->keyboardSearch(QStringLiteral("ş"));   // typed with a cedilla
    EXPECT_EQ(g.currentRow(), 2);
    // No name begins with "e" or with "şe", so the row stays whether the second key is taken alone
    // or added to the first.
    g.view()->keyboardSearch(QStringLiteral("e"));
    EXPECT_EQ(g.currentRow(), 2);
    g.view()->keyboardSearch(QStringLiteral("x"));
    EXPECT_EQ(g.currentRow(), 2) << "no match keeps the row";

    g.filterEdit(2)->setText(QStringLiteral("IAȘ"));
    EXPECT_EQ(g.footerText(3), QStringLiteral("1.334,50"));
    // The field name is matched without regard to case, and a 64-bit 3 finds the int stored in the
    // row.
    EXPECT_TRUE(g.positionOn(QStringLiteral("id"), QVariant(qint64(3))));
    EXPECT_EQ(g.currentValue(QStringLiteral("DENUMIRE")).toString(), QStringLiteral("Ștefănescu PFA"));
    EXPECT_FALSE(g.positionOn(QStringLiteral("ID"), QVariant(qint64(2)))) << "filtered out";

    int chosen = -1;
    QObject::connect(&g, &Grid::rowChosen, [&](int r) { chosen = r; });
    // The signal is emitted by hand and the lambda runs before emit returns. The shown rows are
    // now Ștefănescu and Țesătoria, so 0 is the data row, not the line on screen, which would be
    // 1.
    emit g.view()->doubleClicked(g.model().indexOfDataRow(0, 1));
    EXPECT_EQ(chosen, 0);
}

TEST(GridUi, RowsOfAKeptListAndCellsEditedInPlace)
{
    struct Item {
        QString name;
        double amount;
        bool ticked;
    };
    const QList<Item> items = {{"Beta", 2.5, false}, {"Alfa", 1.0, true}, {"Gama", 4.0, false}};
    Grid g(nullptr, {GridColumn("NUME", "Nume", ValueKind::Text, 120).editableInPlace(),
                     GridColumn("SUMA", "Suma", ValueKind::Number, 80).sum("0.00").editableInPlace(),
                     GridColumn("BIFA", "Bifa", ValueKind::Boolean, 40).editableInPlace(),
                     GridColumn("FIX", "Fix", ValueKind::Text, 80)});
    // The sort is set while the grid is still empty and applies to the rows filled in next: Alfa
    // (1), Beta (0), Gama (2).
    g.model().sort(0);
    // The callback is asked for a row by its index and may return fewer values than there are
    // columns; FIX gets none here.
    g.fillRows(int(items.size()), [&](int i) { return QVariantList{items[i].name, items[i].amount, items[i].ticked}; });
    // data rows follow the list; the view shows them sorted and stands on the first shown
    EXPECT_EQ(g.value(0, QStringLiteral("NUME")).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_TRUE(g.data().isNull(0, 3)) << "a value missing at the end leaves the cell empty";
    EXPECT_EQ(g.footerText(1), QStringLiteral("7,50"));

    GridModel& m = g.model();
    const QModelIndex tick = m.indexOfDataRow(0, 2);
    EXPECT_TRUE(m.flags(tick) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(m.setData(tick, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(g.value(0, QStringLiteral("BIFA")), QVariant(true));
    // The decimal comma is understood in typed text: 2.5 + 1 + 10.25 makes 13.75 in the footer.
    EXPECT_TRUE(m.setData(m.indexOfDataRow(2, 1), QStringLiteral("10,25"), Qt::EditRole));
    EXPECT_EQ(g.footerText(1), QStringLiteral("13,75")) << "the footer follows an edited sum";
    EXPECT_FALSE(m.setData(m.indexOfDataRow(2, 1), QStringLiteral("zece"), Qt::EditRole));
    EXPECT_EQ(g.value(2, QStringLiteral("SUMA")).toDouble(), 10.25);
    // "Zeta" would sort last, yet the row keeps the first line that it had as "Alfa".
    EXPECT_TRUE(m.setData(m.indexOfDataRow(1, 0), QStringLiteral("Zeta"), Qt::EditRole));
    EXPECT_EQ(m.indexOfDataRow(1).row(), 0) << "an edit does not move the row";

    const QModelIndex fixed = m.indexOfDataRow(0, 3);
    EXPECT_FALSE(m.flags(fixed) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    EXPECT_FALSE(m.setData(fixed, QStringLiteral("x"), Qt::EditRole));
    EXPECT_NE(g.view()->editTriggers(), QAbstractItemView::NoEditTriggers);

    Grid readOnly(nullptr, columns());
    EXPECT_EQ(readOnly.view()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(GridUi, AnEditedCellKeepsTheFooterUnderItsColumnAndAColumnMayCheckItsOwnText)
{
    Grid g(nullptr, {GridColumn("ID", "Id", ValueKind::Integer).hidden(false), GridColumn("COD", "Cod").editableInPlace(),
                     GridColumn("DEN", "Denumire", ValueKind::Text, 260),
                     GridColumn("SUMA", "Suma", ValueKind::Number, 120).sum("0.00").editableInPlace()});
    g.resize(900, 300);
    g.show();
    g.fillRows(1, [](int) { return QVariantList{1, QStringLiteral("A"), QString(), 1.0}; });
    GridModel& m = g.model();
    // the code's own check: "B" names record 2, anything else is refused
    m.setCellEdit(1, [&](int row, const QString& text) {
        // The handler takes over the edit of column 1: it gets the data row and the typed text,
        // writes the cells itself, and its result becomes the result of setData(). Accepting "B"
        // changes the hidden ID as well.
        if (text != u"B")
            return false;
        g.data().setValue(row, 0, 2);
        g.data().setValue(row, 1, text);
        return true;
    });
    EXPECT_FALSE(m.setData(m.indexOfDataRow(0, 1), QStringLiteral("C"), Qt::EditRole));
    EXPECT_TRUE(m.setData(m.indexOfDataRow(0, 1), QStringLiteral("B"), Qt::EditRole));
    EXPECT_EQ(g.value(0, QStringLiteral("ID")).toInt(), 2);

    EXPECT_TRUE(m.setData(m.indexOfDataRow(0, 3), QStringLiteral("5"), Qt::EditRole));
    QLabel* sum = nullptr;
    for (QLabel* l : g.findChildren<QLabel*>())
        if (l->text() == u"5,00")
            sum = l;
    ASSERT_TRUE(sum);
    const QHeaderView* h = g.view()->header();
    // Both left edges are converted to the coordinates of the grid before they are compared, as
    // label and header are each measured in their own.
    EXPECT_EQ(sum->mapTo(&g, QPoint(0, 0)).x(), h->mapTo(&g, QPoint(h->sectionViewportPosition(3), 0)).x());
}

TEST(GridUi, PrintedListCarriesHeaderGroupsTotalsAndEmptyText)
{
    Grid g(nullptr, columns());
    addRows(g);
    g.model().groupBy(2);
    platform::report::GridReportSetup setup;
    setup.headerLeft = {"Firma Demo SRL", "CF RO123", "Str. Lunga 1"};
    setup.headerCentre = QStringLiteral("Parteneri");
    setup.landscape = true;
    const auto report = gridReport(g, setup);
    const platform::report::Document doc = report->report().generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.page.orientation, QPageLayout::Landscape);
    QStringList texts;
    for (const platform::report::DrawOp& op : doc.pages[0].ops)
        if (op.kind == platform::report::DrawOp::Text && !op.text.isEmpty())
            texts << op.text;
    // 1.334,50 is the subtotal of Iași and 1.341,25 the grand total. No stored text is a lone X,
    // so that one stands for a ticked Activ.
    for (const char* t : {"Firma Demo SRL", "CF RO123", "Str. Lunga 1", "Parteneri", "Denumire",
                          "Localitate: Iași (2)", "1.334,50", "Țesătoria Șiret", "1.341,25", "X"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << texts.join(u'|').toStdString();

    // very wide columns shrink to the page, font with them
    for (int c = 0; c < 6; ++c)
        g.view()->header()->resizeSection(c, 900);
    setup.shrinkToPageWidth = true;
    const auto wide = gridReport(g, setup);
    double sum = 0;
    for (double w : wide->paperWidths())
        sum += w;
    // Five shown columns of 900 pixels are scaled until their paper widths add up to 277.
    EXPECT_NEAR(sum, 277, 0.01);
    EXPECT_LT(wide->fontSize(), 8);

    // No name starts with "nimic", so the list has no rows. The report still yields one page,
    // which carries the empty text.
    g.filterEdit(1)->setText(QStringLiteral("nimic"));
    g.setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    const platform::report::Document empty = gridReport(g, setup)->report().generate();
    ASSERT_EQ(empty.pageCount(), 1);
    bool found = false;
    for (const platform::report::DrawOp& op : empty.pages[0].ops)
        found = found || op.text == u"Nu sunt date de afisat";
    EXPECT_TRUE(found);
}

// The drawn page header: the logo at the top left, the company lines beside it
// at their distances below the top, the title, the print date and the page footer.
TEST(GridUi, PrintedListWithTheLogoInItsHeader)
{
    Grid g(nullptr, columns());
    addRows(g);
    platform::report::GridReportSetup setup;
    setup.headerLeft = {"Firma Demo SRL", "CF RO123", "Str. Lunga 1"};
    setup.headerCentre = QStringLiteral("Consumuri");
    setup.landscape = true;
    // The picture is twice as wide as high, which the scale check below relies on. A QImage made
    // this way has undefined pixels until fill() sets them.
    setup.logo = QImage(60, 30, QImage::Format_RGB32);
    setup.logo.fill(Qt::blue);
    setup.logoLineOffsets = {2, 12, 20};
    setup.headerRight = QStringLiteral("18.12.2026");
    setup.footerLeft = QStringLiteral("Pagina {page}");
    const platform::report::Document doc = gridReport(g, setup)->report().generate();
    ASSERT_EQ(doc.pageCount(), 1);
    QRectF logo, cf, address, caption;
    QStringList texts;
    for (const platform::report::DrawOp& op : doc.pages[0].ops) {
        if (op.kind == platform::report::DrawOp::Picture)
            logo = op.rect;
        if (op.text == u"CF RO123")
            cf = op.rect;
        if (op.text == u"Str. Lunga 1")
            address = op.rect;
        if (op.text == u"Denumire")
            caption = op.rect;
        texts << op.text;
    }
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_NEAR(logo.width(), 2 * logo.height(), 0.01);   // to scale
    EXPECT_GE(cf.left(), logo.right());                  // beside the logo
    EXPECT_NEAR(address.top() - cf.top(), 8, 0.01);      // 20 - 12 millimetres
    EXPECT_GT(caption.top(), address.bottom());          // the column captions below it all
    // {page} is still a placeholder in the generated operations, so the footer text is compared
    // unreplaced.
    for (const char* t : {"Consumuri", "18.12.2026", "Pagina {page}"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// Bands over groups of columns follow their columns and hide them from their menu.
TEST(GridUi, BandsSpanTheirColumns)
{
    Grid g(nullptr, columns());
    g.resize(1200, 400);
    // A band lists its caption, its columns and its level. Sold on level 1 lies under Situatie,
    // which spans the same column 3 on level 0.
    g.setBands({{QStringLiteral("Partener"), {1, 2}, 0}, {QStringLiteral("Situatie"), {3, 4}, 0},
                {QStringLiteral("Sold"), {3}, 1}});
    g.show();
    // Showing and laying out go through events, which have to run before the band rectangles are
    // measured.
    QApplication::processEvents();
    BandStrip* b = g.bandStrip();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    QHeaderView* h = g.view()->header();
    EXPECT_EQ(b->bandRect(0).width(), h->sectionSize(1) + h->sectionSize(2));
    // QRect's right() is the last pixel inside the rectangle, so +1 means the bands touch without
    // a gap.
    EXPECT_EQ(b->bandRect(1).left(), b->bandRect(0).right() + 1);
    EXPECT_GT(b->bandRect(2).top(), b->bandRect(1).top());   // the second level below
    // Both sizes are taken first, as a hidden section reports a size of 0.
    const int whole = b->bandRect(1).width(), date = h->sectionSize(4);
    g.setColumnVisible(4, false);
    EXPECT_EQ(b->bandRect(1).width(), whole - date);
    g.setColumnVisible(3, false);
    EXPECT_TRUE(b->bandRect(1).isEmpty());   // nothing of it shows
}

TEST(GridLayoutFile, FolderCreatedAdoptedOrTheDocumentsFolder)
{
    QTemporaryDir dir;
    const QString documents = dir.filePath(QStringLiteral("Documente"));
    QDir().mkpath(documents);
    QFile older(QDir(documents).filePath(QStringLiteral("balantaparteneri.ini")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("[grila]\nCONT=1,80,0\n");
    older.close();

    // a file kept in the documents folder by an older installation moves in
    const QString config = dir.filePath(QStringLiteral("PathSaveConfig"));
    // The configuration folder does not exist yet. The call creates it and moves the file over,
    // content included, as the width 80 read back shows.
    const QString path = gridLayoutPath(config, QStringLiteral("balantaparteneri.ini"), documents);
    EXPECT_EQ(path, QDir(config).filePath(QStringLiteral("balantaparteneri.ini")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(older.exists());
    EXPECT_EQ(readGridLayout(path, QStringLiteral("grila"), {QStringLiteral("CONT")}).columns.value(0).width, 80);

    // a folder that cannot be made: the user's documents folder
    QFile blocker(dir.filePath(QStringLiteral("fisier")));
    // An ordinary file now stands where the parent folder would be, so the folder below it cannot
    // be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fallback = gridLayoutPath(dir.filePath(QStringLiteral("fisier/PathSaveConfig")), QStringLiteral("a.ini"));
    EXPECT_EQ(QFileInfo(fallback).absolutePath(),
              QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
}
