#pragma once
// The columns of the reception's line grid lav1: what each shows of a line,
// whether it is typed into and what a typed value changes. The window keeps
// the lines; the grid shows them, one data row per line in record order.

#include "platform/ui/typed_number.h"
#include "receptions/line_arithmetic.h"
#include "receptions/reception_line.h"

#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace platform::ui { class Grid; struct GridColumn; }

namespace receptions {

struct LineColumn {
    const char* field;
    const char* caption;            // nullptr: hidden, not offered
    int kind;                       // platform::ui::ValueKind
    std::function<QVariant(const ReceptionLine&)> get;
    std::optional<LineCell> number;                                  // typed number: the arithmetic
    std::function<void(ReceptionLine&, const QString&)> text;       // typed text: stored as typed
    const char* total = nullptr;    // footer format of a sum
};

const QVector<LineColumn>& lineColumns();
QVector<platform::ui::GridColumn> gridColumns();

// Writes every cell of `row` from the line.
void showLine(platform::ui::Grid& grid, int row, const ReceptionLine& line);

using platform::ui::typedNumber;

} // namespace receptions
