#include "catalog/ui/nomenclature_windows.h"
#include "catalog/nomenclature_tables.h"

namespace catalog {

TForm20::TForm20(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::DestinationGroups), parent)
{
    setObjectName(QStringLiteral("TForm20"));
}

TForm36::TForm36(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::ProcurementDepartments), parent)
{
    setObjectName(QStringLiteral("TForm36"));
}

TForm700::TForm700(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::PurchaseClassifications), parent)
{
    setObjectName(QStringLiteral("TForm700"));
}

TForm78::TForm78(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::SalesClassifications), parent)
{
    setObjectName(QStringLiteral("TForm78"));
}

TForm773::TForm773(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::InvoiceStatuses), parent)
{
    setObjectName(QStringLiteral("TForm773"));
}

TForm92::TForm92(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, namedList(NamedList::EquipmentLocations), parent)
{
    setObjectName(QStringLiteral("TForm92"));
}

TForm914::TForm914(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, importantStockConfigurations(), parent)
{
    setObjectName(QStringLiteral("TForm914"));
}

TForm692::TForm692(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, cncOperators(), parent)
{
    setObjectName(QStringLiteral("TForm692"));
}

TForm973::TForm973(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, costCategories(), parent)
{
    setObjectName(QStringLiteral("TForm973"));
}

} // namespace catalog
