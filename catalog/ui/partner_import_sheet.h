#pragma once
// The on-screen sheet of the partner and purchase-price imports: cells typed,
// pasted (Ctrl+V takes the clipboard's tab-separated rows at the current cell)
// or loaded from a workbook, read back as trimmed text rows.

#include "catalog/purchase_price_import.h"

#include <QTableWidget>

namespace platform::files { class Worksheet; }

namespace catalog {

class FoaieImport : public QTableWidget {
    Q_OBJECT
public:
    FoaieImport(const QString& name, int rows, int columns, QWidget* parent = nullptr);

    void incarca(platform::files::Worksheet& foaie);
    void lipeste(const QString& text);
    // The rows from the first to the last that holds a cell, each trimmed.
    FoaieText texte() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace catalog
