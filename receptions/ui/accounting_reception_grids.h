#pragma once
// The four line grids of the accounting reception window: goods `receptii`,
// discharge `descarca`, services `lav` and payments `plati`. Each column
// says what it shows of a line and what a typed value does to the line.

#include "receptions/accounting_reception.h"

#include <QVariant>
#include <QVector>

#include <functional>

namespace platform::ui { class Grid; struct GridColumn; }

namespace receptions {

template <typename T>
struct ColoanaGrila {
    const char* field;
    const char* caption;            // nullptr: hidden
    int kind;                       // platform::ui::ValueKind
    std::function<QVariant(const T&)> get;
    // a typed value at the header rate; false refuses it
    std::function<bool(T&, const QString&, double curs)> edit = {};
    const char* total = nullptr;    // footer sum format
};

const QVector<ColoanaGrila<LinieMarfa>>& coloaneMarfa();
const QVector<ColoanaGrila<LinieServiciu>>& coloaneServiciu();
const QVector<ColoanaGrila<LinieDescarcare>>& coloaneDescarcare();
const QVector<ColoanaGrila<RandPlata>>& coloanePlata();

QVector<platform::ui::GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieMarfa>>& c);
QVector<platform::ui::GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieServiciu>>& c);
QVector<platform::ui::GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieDescarcare>>& c);
QVector<platform::ui::GridColumn> coloaneGrila(const QVector<ColoanaGrila<RandPlata>>& c);

// Every row of the grid from the lines, in order.
void arataLinii(platform::ui::Grid& g, const QList<LinieMarfa>& linii);
void arataLinii(platform::ui::Grid& g, const QList<LinieServiciu>& linii);
void arataLinii(platform::ui::Grid& g, const QList<LinieDescarcare>& linii);
void arataLinii(platform::ui::Grid& g, const QList<RandPlata>& linii);

} // namespace receptions
