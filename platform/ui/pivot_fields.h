#pragma once
// The areas of a pivot that the user arranges: the fields down the side, across
// the top and in the cells, and the ones set aside. A field moves by dragging
// it to another area or by its context menu; the arrangement is kept in a
// layout file when the window asks.

#include "platform/ui/grid_column.h"
#include "platform/ui/pivot_table.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QListWidget;

namespace platform::ui {

class GridData;

enum class PivotArea { Filter, Rows, Columns, Data };

struct PivotArrangement {
    QStringList rows, columns, data;   // field names, in order; the others are set aside
};

class PivotFields : public QWidget {
    Q_OBJECT
public:
    explicit PivotFields(QWidget* parent = nullptr);

    // The fields offered (hidden columns are not) and where each starts.
    void setFields(const QVector<GridColumn>& columns, const PivotArrangement& arrangement);
    PivotArrangement arrangement() const;
    void moveField(const QString& field, PivotArea area);
    // The pivot of the arrangement over `data`'s columns: the first data field is
    // summed when it is a number and counted otherwise; no data field counts rows.
    PivotSetup setup(const GridData& data) const;

    // The arrangement in an ini file, under `section`; restoring ignores fields
    // the window no longer has.
    void save(const QString& file, const QString& section) const;
    void restore(const QString& file, const QString& section);

signals:
    void changed();

private:
    QListWidget* list(PivotArea area) const;
    void fill(const PivotArrangement& a);

    QVector<GridColumn> columns_;
    QListWidget* lists_[4] = {};
    bool filling_ = false;
};

} // namespace platform::ui
