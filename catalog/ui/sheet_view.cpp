/*
 * Copies a worksheet cell by cell into a table widget, replacing whatever the table showed before.
 */
#include "catalog/ui/sheet_view.h"

#include "platform/files/workbook.h"

#include <QTableWidget>

namespace catalog {

void arataFoaie(QTableWidget* tabel, platform::files::Worksheet& foaie)
{
    // Rows may differ in length, so the widest one sets the column count: rows of 2, 5 and 3 cells
    // give 5 columns.
    int coloane = 0;
    for (int r = 0; r < foaie.rowCount(); ++r)
        coloane = std::max(coloane, static_cast<int>(foaie.row(r).size()));
    tabel->clear();
    tabel->setRowCount(foaie.rowCount());
    tabel->setColumnCount(coloane);
    QStringList litere;
    for (int c = 0; c < coloane; ++c)
        litere << platform::files::columnLetters(c);
    tabel->setHorizontalHeaderLabels(litere);
    for (int r = 0; r < foaie.rowCount(); ++r) {
        const QStringList& rand = foaie.row(r);
        // Cells beyond a short row's end get no item, so item() returns null there.
        for (int c = 0; c < rand.size(); ++c)
            tabel->setItem(r, c, new QTableWidgetItem(rand.at(c)));
    }
}

} // namespace catalog
