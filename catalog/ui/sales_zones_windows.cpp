/*
 * Two registers that take their behaviour from NomenclatureRegister and differ only in the
 * definition passed to it, the object name and the caption.
 */
#include "catalog/ui/sales_zones_windows.h"
#include "catalog/sales_zones.h"

namespace catalog {

TForm416::TForm416(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, salesZones(), parent)
{
    setObjectName(QStringLiteral("TForm416"));
    setWindowTitle(QStringLiteral("Nomeclator Zone/Grupare vanzari"));
}

TForm351::TForm351(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, customerGroupings(), parent)
{
    setObjectName(QStringLiteral("TForm351"));
    setWindowTitle(QStringLiteral("Dosar grupe clienti"));
}

} // namespace catalog
