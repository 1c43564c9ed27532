#pragma once
// The goods grid `lc` of the invoice: what each column shows of a line and
// which typed cells run the line arithmetic. The window keeps the lines; the
// grid shows them, one data row per line in record order.

#include "platform/ui/grid.h"
#include "sales/invoice_line.h"
#include "sales/line_values.h"

#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace sales {

struct ColoanaMarfa {
    const char* field;
    const char* caption;            // nullptr: hidden, not offered
    int kind;                       // platform::ui::ValueKind
    std::function<QVariant(const LinieMarfa&)> get;
    std::optional<CelulaValoare> valoare;   // a typed number runs the arithmetic
    const char* format = nullptr;
    bool suma = false;              // summed in the footer
};

const QVector<ColoanaMarfa>& coloaneMarfa();

// A line grid whose rows a command can empty ("grid_empty").
class GrilaLinii : public platform::ui::Grid {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    GrilaLinii(QWidget* parent, QVector<platform::ui::GridColumn> columns) : Grid(parent, std::move(columns)) {}
    int rowCount() const { return data().rowCount(); }
    // Only emptying is meaningful.
    void setRowCount(int n)
    {
        if (n == 0)
            emit golire();
    }
signals:
    void golire();
};

GrilaLinii* grilaMarfa(QWidget* parent);
void arataLinii(platform::ui::Grid& grid, const QList<LinieMarfa>& linii);
// Rewrites the cells of one shown line in place (the view keeps its scroll and focus).
void arataLinie(platform::ui::Grid& grid, int row, const LinieMarfa& l);

} // namespace sales
