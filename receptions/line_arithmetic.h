#pragma once
// The arithmetic inside one reception line: an edited number cell is checked
// and the cells that depend on it are recomputed in a fixed order, so that the
// quantities, the purchase values in lei, euro and per kilogram, the VAT and
// the sale-price block stay consistent. Pure functions: the window reads the
// database checks (issues of a stored lot) before it calls them.

#include "receptions/reception_line.h"

#include <QList>

#include <optional>

namespace receptions {

enum class LineCell {
    Cantitate, Cantumrecept, Cantdoc,
    Pretunit, Pretinvaluta, Pretpekg, Pretpekgeuro, Cursvalutar, Greutate,
    Valftva, Valctva, Tvaunit, Valinvaluta,
    Pretvanzftva, Pretvanzctva, Valvanzftva, Valvanzctva, Valadaos, Valadaosp,
};

// Halves to the even neighbour (the VAT in lei, prices derived from values).
double roundEven2(double x);
double roundEven4(double x);

// Applies `entry` (nullopt: the cell was cleared) to `cell` of the line.
// False when the entry is refused: the line is left exactly as it was.
bool editCell(ReceptionLine& line, LineCell cell, std::optional<double> entry);

// Whether a stored lot whose issues and returns moved `moved` units may take
// the quantity `entry`.
bool quantityCoversIssues(double entry, double moved);

// "Aplica curs valutar ...": the header's rate into the line, then the lei
// prices and values recomputed from the euro price.
void applyHeaderRate(ReceptionLine& line, double rate);

// "Valoare de repartizat": the three ways of spreading an amount over lines.
enum class SpreadKind { Proportional, Constant, Percent };
void spreadAmount(QList<ReceptionLine>& lines, double amount, SpreadKind kind, double rate);

} // namespace receptions
