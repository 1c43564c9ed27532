#pragma once
// The modes of the warehouse picker (TForm174 "Dosar gestiuni/depozit/terti"),
// one per calling control, as data: which window sets it and what a choice
// writes there. The picker only lists and hands back the chosen row (columns
// IDGESTIONAR, DENUMIRE, COD, ISGEST, ARHIVAT); the writing is registered by
// the caller's area under the mode's number through the shell's pickers.

#include <QString>
#include <vector>

namespace catalog {

struct WarehousePickerMode {
    int mode;
    const char* caller;        // the window that sets the mode
    const char* writes;        // what the choice writes there
    bool everyWarehouse = false;   // listed without the user's grants
};

const std::vector<WarehousePickerMode>& warehousePickerModes();
// Null for a mode no caller uses.
const WarehousePickerMode* warehousePickerMode(int mode);

} // namespace catalog
