#pragma once
// The editable line grids of the template windows: cells typed in place,
// fixed lists chosen from a drop-down, ticks, and cells whose typed text the
// window checks before it is stored (an account) or fills by a picker (the
// cell's F1 or double click on a read-only picker cell).

#include "platform/ui/editable_sheet.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace ledger {

class FoaieEditabila : public platform::ui::EditableSheet {
    Q_OBJECT
    // "grid_empty" of the commands: setting 0 empties the grid
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    FoaieEditabila(QWidget* parent, QVector<platform::ui::GridColumn> columns);

    // A field chosen from a fixed list.
    void setChoices(const QString& field, const QStringList& choices);
    // A field whose typed text goes to `cellTyped` instead of the cell.
    void setChecked(const QString& field);
    // A field with a picker (F1, and a double click when it cannot be typed into).
    void setPicker(const QString& field);

    int rowCount() const;
    void setRowCount(int rows);   // only 0: empties the grid
    int appendRow();
    void removeRowsAt(QList<int> rows);
    QVariant value(int row, const QString& field) const;
    QString text(int row, const QString& field) const;   // empty for an empty cell
    int integer(int row, const QString& field) const;
    void setValue(int row, const QString& field, const QVariant& value);
    int currentRow() const;
    QString currentField() const;
    QList<int> selectedRows() const;   // ascending; the current row when none is selected

signals:
    void cellTyped(int row, const QString& field, const QString& text);
    void pickerRequested(int row, const QString& field);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class FoaieDelegate;
    int columnOf(const QString& field) const;

    QHash<QString, QStringList> choices_;
    QSet<QString> checked_, pickers_;
};

} // namespace ledger
