#pragma once
// The nomenclatures of the ribbon that share the generic register: their
// tables, fields and messages.

#include "catalog/nomenclature.h"

namespace catalog {

const Nomenclature& destinationGroups();               // TForm20, GRUPAREDESTINATIE
const Nomenclature& procurementDepartments();          // TForm36, APROVCOMP
const Nomenclature& purchaseClassifications();         // TForm700, INCADRARIVANZARI
const Nomenclature& salesClassifications();            // TForm78, INCADRARIVANZARINEW
const Nomenclature& invoiceStatuses();                 // TForm773, STATUSFACTURI
const Nomenclature& equipmentLocations();              // TForm92, LOCATIIECHIPAENTE
const Nomenclature& importantStockConfigurations();    // TForm914, CONFIGARTICOLE
const Nomenclature& cncOperators();                    // TForm692, OPERATORICNC
const Nomenclature& processingMachines();              // TForm694, MASINIPREL
const Nomenclature& costCategories();                  // TForm973, CATEGOFERTARE
const Nomenclature& storageLocations();                // TForm164, LOCATII

// The groups a cost category belongs to.
const QStringList& costCategoryGroups();

} // namespace catalog
