/*
 * Holds import data as plain table cells, whether typed, pasted or loaded from a worksheet, and
 * gives them back as text. Larger input makes the table grow, and no method here shrinks it.
 */
#include "catalog/ui/partner_import_sheet.h"

#include "platform/files/workbook.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace catalog {

FoaieImport::FoaieImport(const QString& name, int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    setObjectName(name);
    QStringList litere;
    for (int c = 0; c < columns; ++c)
        litere << platform::files::columnLetters(c);
    setHorizontalHeaderLabels(litere);
}

void FoaieImport::incarca(platform::files::Worksheet& foaie)
{
    // Rows can differ in length, so the longest decides the width: a 13-column table given a row
    // of 15 cells becomes 15 wide, while shorter rows leave it at 13.
    int coloane = columnCount();
    for (int r = 0; r < foaie.rowCount(); ++r)
        coloane = std::max(coloane, static_cast<int>(foaie.row(r).size()));
    clearContents();
    setRowCount(std::max(rowCount(), foaie.rowCount()));
    setColumnCount(coloane);
    for (int r = 0; r < foaie.rowCount(); ++r) {
        const QStringList& rand = foaie.row(r);
        for (int c = 0; c < rand.size(); ++c)
            setItem(r, c, new QTableWidgetItem(rand.at(c)));
    }
}

void FoaieImport::lipeste(const QString& text)
{
    // With no current cell Qt returns -1 for both, and the paste then starts at the first cell.
    const int r0 = std::max(0, currentRow()), c0 = std::max(0, currentColumn());
    QStringList randuri = text.split(u'\n');
    // Copied rows usually end with a line break, so "a\tb\n" splits into "a\tb" and an empty text.
    // Keeping the latter would blank a cell below the pasted rows.
    if (!randuri.isEmpty() && randuri.back().isEmpty())
        randuri.removeLast();
    for (int i = 0; i < randuri.size(); ++i) {
        const QStringList celule = randuri.at(i).split(u'\t');
        if (r0 + i >= rowCount())
            setRowCount(r0 + i + 1);
        if (c0 + celule.size() > columnCount())
            setColumnCount(c0 + static_cast<int>(celule.size()));
        // Splitting at the line feed leaves the carriage return of Windows line ends in the last
        // cell, so it is removed here.
        for (int c = 0; c < celule.size(); ++c)
            setItem(r0 + i, c0 + c, new QTableWidgetItem(QString(celule.at(c)).remove(u'\r')));
    }
}

FoaieText FoaieImport::texte() const
{
    FoaieText v;
    // Index of the last row with text. Blank rows before it are kept so that positions still match
    // the screen: text in rows 0 and 2 gives three rows, and an empty sheet gives -1 + 1 = 0 rows.
    int ultimul = -1;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList rand;
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* it = item(r, c);
            rand << (it ? it->text().trimmed() : QString());
        }
        if (std::any_of(rand.begin(), rand.end(), [](const QString& s) { return !s.isEmpty(); }))
            ultimul = r;
        v.push_back(rand);
    }
    v.resize(static_cast<size_t>(ultimul + 1));
    return v;
}

void FoaieImport::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        lipeste(QApplication::clipboard()->text());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

} // namespace catalog
