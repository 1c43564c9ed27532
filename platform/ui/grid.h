#pragma once
// The shared grid of every register and report window: sort by a header click,
// a filter row, grouping by dragging a header to the band above (group rows with
// their totals), footer totals, several selected rows, a column chooser (the
// header's menu), incremental search by typing, Ctrl+C, the layout saved to
// the window's ini file, and cells of editable columns typed or ticked in place.
//
//   grid = new platform::ui::Grid(this, {{"NUMEPREN", "Nume si prenume"},
//                                        {"ACTIV", "Activ", ValueKind::Boolean}});
//   grid->setLayoutFile(platform::ui::gridLayoutPath(ctx.CaleSaveConfig, "utilizatori.ini"), "Utilizatori");
//   ... inside the window's read scope:
//   grid->fill(query);

#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_model.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QMenu;

namespace platform::db { class Query; }

class QLabel;

namespace platform::ui {

class BandStrip;
class ColumnStrip;
class GridTreeView;
class GroupPanel;
struct GridBand;

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr, QVector<GridColumn> columns = {});

    // Drops every row; the saved layout, when one is set, is applied again.
    void setColumns(QVector<GridColumn> columns);
    GridModel& model() { return *model_; }
    const GridModel& model() const { return *model_; }
    GridData& data() { return model_->data(); }
    const GridData& data() const { return model_->data(); }
    GridTreeView* view() const { return view_; }

    // The grid's fixed texts, as each window's own words give them.
    void setFilterPrompt(const QString& text);
    void setEmptyText(const QString& text);
    void setFilterRowVisible(bool visible);
    void setFooterVisible(bool visible);
    void setGroupPanelVisible(bool visible);
    void setMultiSelect(bool multi);

    // Every row of the open query, columns matched by field name (the others
    // kept hidden); the query is closed after, so no cursor stays open.
    void fill(platform::db::Query& query);
    // Rows a window builds from a list it keeps: `values(i)` gives item i's values
    // in column order, and data row i stays item i whatever the sort or filter on
    // screen. Like fill(), positioned on the first row.
    void fillRows(int count, const std::function<QVariantList(int)>& values);
    // After rows were changed through data(): arrange again, keeping the current row.
    void refresh();

    int currentRow() const;            // the data row, -1 on a group row or none
    QList<int> selectedRows() const;   // in view order; the current row when none is selected
    bool positionOnRow(int dataRow);
    bool positionOn(const QString& field, const QVariant& value);
    QVariant value(int dataRow, const QString& field) const;
    QVariant currentValue(const QString& field) const { return value(currentRow(), field); }

    // Captions over groups of columns (see BandStrip); the user hides a band's columns from its menu.
    void setBands(QVector<GridBand> bands);
    BandStrip* bandStrip() const { return bands_; }

    // The columns shown, in their order on screen.
    QVector<int> visibleColumns() const;
    void setColumnVisible(int column, bool visible);

    // "Salveaza configuratia": the file and its section for this grid.
    void setLayoutFile(const QString& iniPath, const QString& section);
    bool saveLayout();
    void restoreLayout();
    GridLayout currentLayout() const;
    void applyLayout(const GridLayout& layout);

    // The selected rows' visible cells as tab-separated text (what Ctrl+C copies).
    QString selectionText() const;
    void copySelection() const;

    QLineEdit* filterEdit(int column) const;
    QString footerText(int column) const;

signals:
    void rowChosen(int dataRow);          // double click or Enter on a data row
    void currentRowChanged(int dataRow);

private:
    void rebuildStrips();
    void updateFooter();
    void updateGroupPanel();
    void updateLabelColumn();
    void showHeaderMenu(const QPoint& pos);
    void headerSectionsChanged();
    void updateFilterHint();
    bool eventFilter(QObject* watched, QEvent* event) override;

    GridModel* model_;
    GroupPanel* groupPanel_;
    ColumnStrip* filterRow_;
    BandStrip* bands_ = nullptr;
    QLabel* filterHint_;   // the prompt across the whole filter row, while no filter is typed
    GridTreeView* view_;
    ColumnStrip* footer_;
    QString filterPrompt_ = QStringLiteral("Apasati aici pentru a  crea filtru");
    QString layoutPath_, layoutSection_;
    bool footerVisible_ = true;
};

} // namespace platform::ui
