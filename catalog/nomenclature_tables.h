#pragma once
// The nomenclatures of the ribbon that share the generic register: their
// tables, fields and messages.

#include "catalog/nomenclature.h"

namespace catalog {

// A nomenclature of one name under an integer key from GEN_<table>_ID.
// `what`: the row in the genitive ("destinatiei"); `duplicate`: the message of a name already present.
Nomenclature named(const char* title, const char* table, const char* caption, const char* what, const char* duplicate);

// The nomenclatures of one name under an ID.
enum class NamedList {
    DestinationGroups,         // TForm20, GRUPAREDESTINATIE
    ProcurementDepartments,    // TForm36, APROVCOMP
    PurchaseClassifications,   // TForm700, INCADRARIVANZARI
    SalesClassifications,      // TForm78, INCADRARIVANZARINEW
    InvoiceStatuses,           // TForm773, STATUSFACTURI
    EquipmentLocations,        // TForm92, LOCATIIECHIPAENTE
};
const Nomenclature& namedList(NamedList which);

const Nomenclature& importantStockConfigurations();    // TForm914, CONFIGARTICOLE
const Nomenclature& cncOperators();                    // TForm692, OPERATORICNC
const Nomenclature& processingMachines();              // TForm694, MASINIPREL
const Nomenclature& costCategories();                  // TForm973, CATEGOFERTARE
const Nomenclature& storageLocations();                // TForm164, LOCATII

// The groups a cost category belongs to.
const QStringList& costCategoryGroups();

} // namespace catalog
