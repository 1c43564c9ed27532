/*
 * Holds the warehouse picker's calling modes as one fixed table and finds an entry by its mode
 * number. The caller and writes texts are descriptions: nothing here runs them or checks them
 * against the windows they name. The lookup walks the same vector that the accessor returns, so
 * both hand out the same objects. The numbers are keys, not positions; the list has gaps, so it is
 * searched and not indexed.
 */
#include "catalog/warehouse_picker_modes.h"

namespace catalog {

// Built on the first call and then shared by every caller, since the reference leads to a
// function-local static. The vector is const, so pointers into it hold until the program's statics
// are destroyed.
const std::vector<WarehousePickerMode>& warehousePickerModes()
{
    // A number must appear once: the lookup stops at the first match, so a second entry would
    // never be found. One window may have several modes, as TForm242 has 6 for its source and 7
    // for its destination. An entry without a fourth value gets everyWarehouse false; only mode 50
    // sets it.
    static const std::vector<WarehousePickerMode> modes{
        {1, "TForm465", "SeteazaIdGestionar; the position panel's \"Consumul se face din gestiunea\""},
        {2, "TForm894", "SeteazaIdGestionar; the stock adjustment's cxButtonEdit1"},
        {3, "TForm121", "SeteazaIdGestionar, \"Gestiune/Depozit\", SeteazaDenGestionar"},
        {4, "TForm55", "the focused line's idgestionar and gestionar"},
        {5, "TForm55", "idgestionar and gestionar of every line"},
        {6, "TForm242", "SeteazaIdGestiuneSursa, the source edit, SeteazaDenGestiuneSursa"},
        {7, "TForm242", "SeteazaIdGestiuneDestinatie, the destination edit, SeteazaDenGestiuneDestinatie"},
        {8, "TForm23", "SeteazaIdGestionar, \"Gestiune/Depozit\", SeteazaDenGestionar"},
        {9, "TForm241", "SeteazaIdGestionar, SeteazaDenGestionar, the warehouse edit"},
        {10, "TForm246", "SeteazaIdGestionar, the warehouse edit, SeteazaDenGestionar"},
        {11, "TForm411", "SeteazaIdGestionar, \"Gestiunea\", SeteazaDenumireGestionar"},
        {12, "TForm340", "SeteazaIdGestionar, the warehouse field, SeteazaDenGestionar"},
        {13, "TForm41", "SeteazaIdGestiune and the warehouse field"},
        {15, "TForm414", "SeteazaIdGestionar, \"Gestiune/Depozit\""},
        {17, "TForm30", "SeteazaIdGestionar, \"Gestiune/Depozit\", SeteazaDenumireGestionar"},
        {19, "TForm535", "SeteazaIdGestionar, \"Gestiunea /Depozit sursa\", SeteazaDenGestionar"},
        {20, "TForm206", "SeteazaIdGestionar and the register's box"},
        {21, "TForm2", "idgestcont and dengest of the accounting grid's focused row"},
        {22, "ParamConturi", "SeteazaIdGestiune, SeteazaGestiune, cxButtonEdit15"},
        {24, "TForm615", "SeteazaIdGestiune, \"Gestiune/Depozit\", SeteazaDenGestiune"},
        {26, "TForm319", "SeteazaIdGestionar, cxButtonEdit3"},
        {29, "processed-items reception", "the warehouse id, \"Gestiune/Depozit\", the validated name"},
        {30, "TForm357", "SeteazaIdGestionar, the source edit, SeteazaDenGestionar"},
        {31, "TForm357", "SeteazaIdGestionarDest, the destination edit, SeteazaDenGestionarDest"},
        {32, "TForm206", "SeteazaIdGestionarDestinatie and the destination edit"},
        {33, "TForm598", "SeteazaIdGestionar, \"Schimba gestiunea\""},
        {34, "TForm819", "SeteazaIdGestiuneSursa, cxButtonEdit3, SeteazaDenGestiuneSursa"},
        {35, "TForm819", "SeteazaIdGestiuneDestinatie, cxButtonEdit2, SeteazaDenGestiuneDestinatie"},
        {36, "TForm163", "SeteazaIdGestiune, \"Gestiune /Depozit\""},
        {37, "TForm329", "the stock card's warehouse box"},
        {38, "TForm464", "the focused structure line's warehouse id and \"Consumul se face din gestiunea\""},
        {39, "TForm464", "the same into every structure line"},
        {40, "TForm76", "the current materials row's warehouse id and \"Consumul se face din gestiunea\""},
        {41, "TForm76", "the same into every materials row"},
        {42, "TForm417", "SeteazaIdGestionar, \"Gestiune/Depozit\""},
        {43, "TForm779", "IdGestiune, cxButtonEdit15"},
        {44, "TForm464", "SeteazaIdGestionar and the consumption-warehouse panel"},
        {45, "TForm319", "SeteazaIdGestionarExport, cxButtonEdit6"},
        {46, "TForm83", "SeteazaIdGests, cxButtonEdit23"},
        {47, "TForm83", "SeteazaIdGests, cxButtonEdit24"},
        {48, "TForm1041", "SeteazaIdGestionar and the warehouse edit"},
        {49, "TForm328", "SeteazaIdGestiuneRezervari, cxButtonEdit23"},
        {50, "TForm193", "SeteazaIdGestiune, cxButtonEdit2", true},
        {51, "TForm1088", "SeteazaIdGestiune and the warehouse edit"},
    };
    return modes;
}

// The entry stays owned by the static table and must not be deleted. Test the result before use:
// 13 gives the TForm41 entry, while 14 is not in the table and gives null.
const WarehousePickerMode* warehousePickerMode(int mode)
{
    // Must stay a reference; the address of a copy would dangle after the return.
    for (const WarehousePickerMode& m : warehousePickerModes())
        if (m.mode == mode)
            return &m;
    return nullptr;
}

} // namespace catalog
