#pragma once
// The rows of an editable sheet (the import windows' grid): typed columns, cells
// typed or pasted as text and converted by their column's kind.

#include "platform/ui/grid_data.h"

#include <QAbstractTableModel>

namespace platform::ui {

// Text as typed or pasted into a cell of the given kind: numbers take "," or "."
// as decimal separator (with both, the last one is), dates "dd.mm.yyyy" or
// "yyyy-mm-dd", ticks "1", "T", "Da". An empty text is an empty cell; text that
// does not convert is refused (an invalid QVariant).
QVariant parseCellText(ValueKind kind, const QString& text);
// What an edit of a cell of this kind stores: a tick (CheckStateRole) or a typed
// value (EditRole, text converted as above); invalid when refused.
QVariant editedCellValue(ValueKind kind, const QVariant& value, int role);

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SheetModel(QObject* parent = nullptr);

    GridData& data() { return data_; }
    const GridData& data() const { return data_; }
    void setColumns(QVector<GridColumn> columns);
    void reset();   // after changes made through data()

    // Pasted text (lines of tab-separated cells) written from (row, column) on,
    // rows added as needed; cells that do not convert stay as they were. The
    // number of rows written.
    int paste(const QString& text, int row, int column);
    void removeRows(QList<int> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    GridData data_;
};

} // namespace platform::ui
