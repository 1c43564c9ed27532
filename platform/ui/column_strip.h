#pragma once
// A row of widgets kept under (or over) a header's sections: the grid's filter
// row and its footer. Each widget follows its column's place, width and
// visibility, and the horizontal scroll.

#include <QVector>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;
class QHeaderView;

namespace platform::ui {

class ColumnStrip : public QWidget {
    Q_OBJECT
public:
    using CellFactory = std::function<QWidget*(int logicalColumn, QWidget* parent)>;
    ColumnStrip(QAbstractScrollArea* view, QHeaderView* header, CellFactory make, QWidget* parent = nullptr);

    // Makes one widget per column of the header.
    void rebuild();
    QWidget* cell(int logicalColumn) const { return cells_.value(logicalColumn); }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    void relayout();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QAbstractScrollArea* view_;
    QHeaderView* header_;
    CellFactory make_;
    QVector<QWidget*> cells_;
};

} // namespace platform::ui
