/*
 * Assembles a group panel, filter row, tree view and footer around one grid model and keeps them
 * in step through signals. Rows go into the model's data first, rebuild() then arranges them, and
 * after that a row can be found and made current. Callers speak in data row numbers, which are
 * translated to and from the view's indexes. Moving, hiding or restoring columns ends in
 * headerSectionsChanged(), which brings the label column, filter boxes, prompt and footer back in
 * line with the header.
 */
#include "platform/ui/grid.h"
#include "platform/ui/band_strip.h"
#include "platform/ui/column_strip.h"
#include "platform/ui/grid_query_fill.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/group_panel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace platform::ui {

Grid::Grid(QWidget* parent, QVector<GridColumn> columns) : QWidget(parent), model_(new GridModel(this))
{
    view_ = new GridTreeView(this);
    view_->setGridModel(model_);
    groupPanel_ = new GroupPanel(model_, this);
    filterRow_ = new ColumnStrip(
        view_, view_->header(),
        [this](int column, QWidget* parent) -> QWidget* {
            auto* e = new QLineEdit(parent);
            e->setFrame(false);
            // Starting from the model's filter lets a rebuilt box show what is still being
            // filtered. The text is set before the connection, so this does not filter again.
            e->setText(model_->filter(column));
            connect(e, &QLineEdit::textChanged, this, [this, column](const QString& t) {
                model_->setFilter(column, t);
                updateFilterHint();
            });
            return e;
        },
        this);
    filterRow_->setFixedHeight(filterRow_->fontMetrics().height() + 8);
    // one prompt over the row: in the first column's box alone a narrow column cut it
    filterHint_ = new QLabel(filterRow_);
    filterHint_->setObjectName(QStringLiteral("filterHint"));
    // The label lies over the edit boxes, so clicks must pass through it to reach them.
    filterHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    filterHint_->setIndent(4);
    filterHint_->setForegroundRole(QPalette::PlaceholderText);
    // No layout manages the prompt's geometry, so the row's resize events are watched to refit it.
    filterRow_->installEventFilter(this);
    // The signal covers the whole application; a focus change matters here when it enters or
    // leaves one of this row's boxes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if ((from && filterRow_->isAncestorOf(from)) || (to && filterRow_->isAncestorOf(to)))
            updateFilterHint();
    });
    footer_ = new ColumnStrip(
        view_, view_->header(),
        [this](int column, QWidget* parent) -> QWidget* {
            auto* l = new QLabel(parent);
            // A total takes its column's alignment so that it stands under the figures above it.
            l->setAlignment(model_->data().column(column).alignment());
            l->setIndent(4);
            return l;
        },
        this);
    footer_->setFixedHeight(footer_->fontMetrics().height() + 8);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(groupPanel_);
    lay->addWidget(filterRow_);
    lay->addWidget(view_, 1);
    lay->addWidget(footer_);

    QHeaderView* header = view_->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, &Grid::showHeaderMenu);
    connect(header, &QHeaderView::sectionMoved, this, &Grid::headerSectionsChanged);
    connect(model_, &GridModel::arrangementChanged, this, [this] {
        updateFooter();
        updateGroupPanel();
        // Expand arrows are shown only while there is grouping to open and close.
        view_->setRootIsDecorated(!model_->grouping().isEmpty());
    });
    // the header lays its sections out anew on a layout change without saying
    // so: the filter row and the footer follow it
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] {
        filterRow_->relayout();
        footer_->relayout();
    });
    connect(groupPanel_, &GroupPanel::groupRequested, model_, &GridModel::groupBy);
    connect(groupPanel_, &GroupPanel::ungroupRequested, model_, &GridModel::ungroup);
    connect(view_, &GridTreeView::chosen, this, &Grid::rowChosen);
    connect(view_, &GridTreeView::copyRequested, this, &Grid::copySelection);
    // This connects to the selection model the view has now; a later setModel() on the view would
    // create another one and leave this connection behind.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { emit currentRowChanged(model_->dataRowOf(i)); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // the indicator follows the model; the view must not sort again because of it
        const QSignalBlocker quiet(view_->header());
        view_->header()->setSortIndicator(model_->sortColumn(), model_->sortOrder());
        view_->header()->viewport()->update();
    });

    // Comes last because setColumns() uses the strips, the view and the header set up above.
    if (!columns.isEmpty())
        setColumns(std::move(columns));
}

void Grid::setColumns(QVector<GridColumn> columns)
{
    model_->data().setColumns(std::move(columns));
    // The header takes its sections from the model, so the rebuild has to precede the loop that
    // hides and sizes them.
    model_->rebuild();
    rebuildStrips();
    QHeaderView* header = view_->header();
    bool editable = false;
    for (int c = 0; c < model_->data().columnCount(); ++c) {
        // One editable column turns the edit triggers on for the whole view; the model's item
        // flags still decide which cells open.
        editable = editable || model_->data().column(c).editable;
        header->setSectionHidden(c, !model_->data().column(c).visible);
        // never narrower than its caption
        header->resizeSection(c, std::max(model_->data().column(c).width, header->sectionSizeHint(c)));
    }
    // ticks toggle by themselves; typed cells open on a double click, F2 or a key
    view_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    // Runs after the declared widths and visibility are set, so that a saved layout overrides
    // them.
    restoreLayout();
    // restoreLayout() returns early without a layout file, so the strips are brought in line here
    // in either case.
    headerSectionsChanged();
}

void Grid::setBands(QVector<GridBand> bands)
{
    if (!bands_) {
        bands_ = new BandStrip(view_, view_->header(), this);
        bands_->setObjectName(QStringLiteral("benzi"));
        // Hiding a band's columns goes through the grid's own method, so the filter row and footer
        // follow.
        bands_->setColumnVisible = [this](int column, bool visible) { setColumnVisible(column, visible); };
        // Index 1 puts the strip right below the group panel and above the filter row.
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, bands_);
    }
    bands_->setBands(std::move(bands));
}

void Grid::rebuildStrips()
{
    filterRow_->rebuild();
    footer_->rebuild();
    // The footer labels are created without text, so the totals have to be written again after a
    // rebuild.
    updateFooter();
    headerSectionsChanged();
}

void Grid::setFilterPrompt(const QString& text)
{
    filterPrompt_ = text;
    headerSectionsChanged();
}

void Grid::setEmptyText(const QString& text)
{
    view_->setEmptyText(text);
}

void Grid::setFilterRowVisible(bool visible)
{
    filterRow_->setVisible(visible);
}

void Grid::setFooterVisible(bool visible)
{
    footerVisible_ = visible;
    // The flag alone does not decide: a footer switched on stays hidden while no column declares a
    // total.
    updateFooter();
}

void Grid::setGroupPanelVisible(bool visible)
{
    groupPanel_->setVisible(visible);
}

void Grid::setMultiSelect(bool multi)
{
    view_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void Grid::fill(platform::db::Query& query)
{
    fillFromQuery(model_->data(), query);
    // hidden columns of the query the grid did not declare
    const int before = filterRow_->cellCount();
    model_->rebuild();
    // The strips are not rebuilt yet, so `before` is the old column count: with 5 columns before
    // and 8 after, columns 5 to 7 get hidden.
    if (model_->data().columnCount() != before) {
        rebuildStrips();
        for (int c = before; c < model_->data().columnCount(); ++c)
            view_->header()->setSectionHidden(c, true);
    }
    // This is the first row as arranged, which need not be data row 0. Calling front() on an empty
    // list is undefined, hence the test.
    positionOnRow(model_->arrangedRows().empty() ? -1 : model_->arrangedRows().front());
}

void Grid::fillRows(int count, const std::function<QVariantList(int)>& values)
{
    GridData& d = model_->data();
    d.clearRows();
    d.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int row = d.appendRow();
        const QVariantList v = values(i);
        // The shorter side sets the limit: values beyond the last column are dropped, and columns
        // without a value stay as appendRow() left them.
        for (int c = 0; c < v.size() && c < d.columnCount(); ++c)
            d.setValue(row, c, v[c]);
    }
    model_->rebuild();
    positionOnRow(model_->arrangedRows().empty() ? -1 : model_->arrangedRows().front());
}

void Grid::refresh()
{
    // The data row is read before the rebuild, which can invalidate the view's current index. If
    // the row is no longer in the arrangement, the first arranged one takes its place.
    const int current = currentRow();
    model_->rebuild();
    if (!positionOnRow(current) && !model_->arrangedRows().empty())
        positionOnRow(model_->arrangedRows().front());
}

int Grid::currentRow() const
{
    return model_->dataRowOf(view_->currentIndex());
}

QList<int> Grid::selectedRows() const
{
    QList<int> rows = view_->selectedDataRows();
    if (rows.isEmpty() && currentRow() >= 0)
        rows << currentRow();
    return rows;
}

bool Grid::positionOnRow(int dataRow)
{
    const QModelIndex i = model_->indexOfDataRow(dataRow);
    if (!i.isValid())
        return false;
    // The enclosing groups are opened from the nearest outward, since a row inside a collapsed
    // group cannot be scrolled to.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        view_->expand(p);
    view_->setCurrentIndex(i);
    view_->scrollTo(i);
    return true;
}

bool Grid::positionOn(const QString& field, const QVariant& value)
{
    const int c = model_->data().columnIndex(field);
    if (c < 0)
        return false;
    // Among equal values the first as arranged wins, not the lowest data row.
    for (int row : model_->arrangedRows())
        if (model_->data().value(row, c) == value)
            return positionOnRow(row);
    return false;
}

QVariant Grid::value(int dataRow, const QString& field) const
{
    const int c = model_->data().columnIndex(field);
    // An unknown field or a row out of range gives an invalid QVariant, so currentValue() may be
    // called with no current row.
    if (c < 0 || dataRow < 0 || dataRow >= model_->data().rowCount())
        return {};
    return model_->data().value(dataRow, c);
}

QVector<int> Grid::visibleColumns() const
{
    QVector<int> columns;
    const QHeaderView* header = view_->header();
    // v is a position on screen and c a column number: with column 2 dragged to the front of
    // three, the result is 2, 0, 1.
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (!header->isSectionHidden(c))
            columns << c;
    }
    return columns;
}

void Grid::setColumnVisible(int column, bool visible)
{
    // The hidden state is kept in the header; the column's own `visible` flag stays as declared.
    view_->header()->setSectionHidden(column, !visible);
    headerSectionsChanged();
}

void Grid::headerSectionsChanged()
{
    updateLabelColumn();
    const QVector<int> visible = visibleColumns();
    filterRow_->relayout();
    updateFilterHint();
    footer_->relayout();
}

void Grid::updateFilterHint()
{
    // One box with text or focus is enough to hide the prompt, and the loop stops there.
    bool empty = true;
    for (int c = 0; c < filterRow_->cellCount() && empty; ++c)
        if (auto* e = qobject_cast<QLineEdit*>(filterRow_->cell(c)))
            empty = e->text().isEmpty() && !e->hasFocus();
    filterHint_->setText(filterPrompt_);
    filterHint_->setGeometry(filterRow_->rect());
    filterHint_->setVisible(empty && !filterPrompt_.isEmpty());
    // Boxes created by a rebuild are newer siblings and would otherwise cover the label.
    filterHint_->raise();
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filterRow_ && event->type() == QEvent::Resize)
        updateFilterHint();
    return QWidget::eventFilter(watched, event);
}

void Grid::updateLabelColumn()
{
    const QVector<int> visible = visibleColumns();
    // The first column on screen changes with dragging and hiding, so it is worked out afresh;
    // with every column hidden it falls back to 0.
    model_->setLabelColumn(visible.isEmpty() ? 0 : visible.first());
}

void Grid::updateFooter()
{
    bool any = false;
    // Counting cells rather than columns keeps a call made before the strips are rebuilt, as can
    // happen during fill(), within the labels that exist.
    for (int c = 0; c < footer_->cellCount(); ++c) {
        if (auto* l = qobject_cast<QLabel*>(footer_->cell(c)))
            l->setText(model_->totalText(c));
        any = any || model_->data().column(c).total != Total::None;
    }
    footer_->setVisible(footerVisible_ && any);
}

QString Grid::footerText(int column) const
{
    auto* l = qobject_cast<QLabel*>(footer_->cell(column));
    return l ? l->text() : QString();
}

QLineEdit* Grid::filterEdit(int column) const
{
    return qobject_cast<QLineEdit*>(filterRow_->cell(column));
}

void Grid::updateGroupPanel()
{
    QVector<QPair<int, QString>> groups;
    for (int c : model_->grouping())
        groups.push_back({c, model_->data().column(c).caption});
    groupPanel_->setGroups(groups);
}

void Grid::showHeaderMenu(const QPoint& pos)
{
    // This is -1 when the click falls past the last column; the grouping entry is then left out,
    // while the column list is still offered.
    const int column = view_->header()->logicalIndexAt(pos);
    QMenu menu(this);
    for (int c = 0; c < model_->data().columnCount(); ++c) {
        const GridColumn& col = model_->data().column(c);
        if (!col.offered)
            continue;
        QAction* a = menu.addAction(col.caption);
        a->setCheckable(true);
        // The tick is set before toggled is connected, so building the menu changes no column.
        a->setChecked(!view_->header()->isSectionHidden(c));
        connect(a, &QAction::toggled, this, [this, c](bool on) { setColumnVisible(c, on); });
    }
    menu.addSeparator();
    if (column >= 0 && !model_->grouping().contains(column))
        connect(menu.addAction(QStringLiteral("Grupeaza dupa aceasta coloana")), &QAction::triggered, this,
                [this, column] { model_->groupBy(column); });
    if (!model_->grouping().isEmpty())
        connect(menu.addAction(QStringLiteral("Anuleaza gruparea")), &QAction::triggered, this,
                [this] { model_->setGrouping({}); });
    if (!layoutPath_.isEmpty())
        connect(menu.addAction(QStringLiteral("Salveaza configuratia")), &QAction::triggered, this, &Grid::saveLayout);
    // exec() blocks until the menu closes, so the menu and its actions can live on the stack.
    menu.exec(view_->header()->mapToGlobal(pos));
}

void Grid::setLayoutFile(const QString& iniPath, const QString& section)
{
    // With no columns yet, restoreLayout() does nothing and setColumns() applies the file later,
    // so the two calls may come in either order.
    layoutPath_ = iniPath;
    layoutSection_ = section;
    restoreLayout();
}

GridLayout Grid::currentLayout() const
{
    GridLayout layout;
    const QHeaderView* header = view_->header();
    const GridData& d = model_->data();
    // Columns are saved by field name, so a layout still fits after their numbers change. A hidden
    // section reports size 0, which applyLayout() takes as no saved width.
    for (int c = 0; c < d.columnCount(); ++c)
        layout.columns.push_back(
            {d.column(c).field, !header->isSectionHidden(c), header->sectionSize(c), header->visualIndex(c)});
    if (model_->sortColumn() >= 0) {
        layout.sortField = d.column(model_->sortColumn()).field;
        layout.sortDescending = model_->sortOrder() == Qt::DescendingOrder;
    }
    for (int c : model_->grouping())
        layout.groupFields << d.column(c).field;
    return layout;
}

void Grid::applyLayout(const GridLayout& layout)
{
    GridData& d = model_->data();
    QHeaderView* header = view_->header();
    // -1 marks a column the saved layout says nothing about.
    QVector<int> positions(d.columnCount(), -1);
    for (const ColumnLayout& saved : layout.columns) {
        const int c = d.columnIndex(saved.field);
        if (c < 0)
            continue;
        positions[c] = saved.position;
        // A column not listed in the chooser ignores the saved visibility, as the header menu
        // offers no entry to change it back.
        if (d.column(c).offered)
            header->setSectionHidden(c, !saved.visible);
        if (saved.width > 0)
            header->resizeSection(c, saved.width);
    }
    const QVector<int> order = restoredOrder(positions);
    // Positions are settled from the left, so a move never disturbs those before v. For order 2,
    // 0, 1 from an untouched header, column 2 moves to 0, after which 0 and 1 already stand at 1
    // and 2.
    for (int v = 0; v < order.size(); ++v)
        header->moveSection(header->visualIndex(order[v]), v);

    // Saved fields the grid does not have are skipped; the others keep their nesting order.
    QVector<int> grouping;
    for (const QString& f : layout.groupFields)
        if (const int c = d.columnIndex(f); c >= 0)
            grouping << c;
    const int sortColumn = d.columnIndex(layout.sortField);
    model_->setGrouping(grouping);
    if (sortColumn >= 0)
        model_->sort(sortColumn, layout.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Sections were hidden here directly on the header, not through setColumnVisible(), so the
    // strips are updated once at the end.
    headerSectionsChanged();
}

bool Grid::saveLayout()
{
    if (layoutPath_.isEmpty())
        return false;
    return writeGridLayout(layoutPath_, layoutSection_, currentLayout());
}

void Grid::restoreLayout()
{
    if (layoutPath_.isEmpty() || model_->data().columnCount() == 0)
        return;
    QStringList fields;
    for (const GridColumn& c : model_->data().columns())
        fields << c.field;
    applyLayout(readGridLayout(layoutPath_, layoutSection_, fields));
}

QString Grid::selectionText() const
{
    // The columns are taken once, in screen order, so the lines agree cell for cell: two rows of
    // three cells give two lines with two tabs each.
    const QVector<int> columns = visibleColumns();
    QStringList lines;
    for (int row : selectedRows()) {
        QStringList cells;
        for (int c : columns)
            cells << model_->data().displayText(row, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

void Grid::copySelection() const
{
    // With no row selected or current the text is empty, and it still replaces what the clipboard
    // held.
    QGuiApplication::clipboard()->setText(selectionText());
}

} // namespace platform::ui
