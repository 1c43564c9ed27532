/*
 * Holds the month codes and names as two parallel tables: LuniCod[2] is "03" and LuniNume[2] is
 * "Martie".
 */
#include "shell/core/working_context.h"

namespace shell {

// The leading zero keeps each code two characters wide, the "MM" form of sufixLuna, where "03" and
// "2024" give "032024".
const std::array<QString, 12> LuniCod = {
    QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
    QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"),
    QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};

const std::array<QString, 12> LuniNume = {
    QStringLiteral("Ianuarie"),  QStringLiteral("Februarie"), QStringLiteral("Martie"),
    QStringLiteral("Aprilie"),   QStringLiteral("Mai"),       QStringLiteral("Iunie"),
    QStringLiteral("Iulie"),     QStringLiteral("August"),    QStringLiteral("Septembrie"),
    QStringLiteral("Octombrie"), QStringLiteral("Noiembrie"), QStringLiteral("Decembrie")};

} // namespace shell
