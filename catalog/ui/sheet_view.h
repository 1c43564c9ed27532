#pragma once
// A worksheet shown in a read-only table, its columns headed by their letters.

class QTableWidget;

namespace platform::files { class Worksheet; }

namespace catalog {

void arataFoaie(QTableWidget* tabel, platform::files::Worksheet& foaie);

} // namespace catalog
