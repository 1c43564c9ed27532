#pragma once
// The note window's line grid (ncgrid): the lines of the note with their
// hidden ids, edited in place. A typed cell is not stored as typed: the window
// checks it against its register and writes the row's cells (cellEdited); a
// cell with a picker offers its button and F1 (pickerRequested). The footer
// sums "Valoare" and "Valoare in valuta" and counts the lines.

#include "ledger/note_model.h"
#include "platform/ui/editable_sheet.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QTableView;


namespace ledger {

class NoteLinesGrid : public QWidget {
    Q_OBJECT
    // "grid_empty" of the commands: setting 0 empties the grid
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    explicit NoteLinesGrid(QWidget* parent = nullptr);

    int rowCount() const;
    void setRowCount(int rows);   // only 0: empties the grid

    LinieNota linia(int row) const;
    QVector<LinieNota> liniile() const;
    void scrieLinia(int row, const LinieNota& linie);
    int adaugaLinia(const LinieNota& linie);   // the new row's index
    void seteazaLiniile(const QVector<LinieNota>& linii);
    void stergeRandurile(QList<int> rows);

    QVariant valoare(int row, const QString& field) const;
    void seteaza(int row, const QString& field, const QVariant& value);

    int currentRow() const;
    QList<int> selectedRows() const;   // ascending; the current row when none is selected
    void setCurrencies(const QStringList& symbols);

    // Fields whose cells have a picker, and fields that cannot be typed into.
    static const QStringList& campuriCuAlegere();
    static bool campEditabil(const QString& field);

    // The layout ("Salveaza configuratia ...") in the window's ini file.
    void setLayoutFile(const QString& iniPath, const QString& section);
    bool saveLayout() const;
    void restoreLayout();

    QTableView* view() const;
    QString footerText() const;

signals:
    void cellEdited(int row, const QString& field, const QString& text);
    void pickerRequested(int row, const QString& field);

private:
    friend class NoteLinesDelegate;
    void refresh();
    int columnOf(const QString& field) const;
    platform::ui::GridData& data();
    const platform::ui::GridData& data() const;

    platform::ui::EditableSheet* sheet_;
    QLabel* footer_;
    QStringList currencies_;
    QString layoutPath_, layoutSection_;
    int modelRows_ = -1;   // rows the view knows of
};

// The planned-debt grid (datplan): the plan positions the note closes; only
// "Operatia curenta" and "Descriere operatie" are typed.
class DatoriiGrid : public platform::ui::EditableSheet {
    Q_OBJECT
    // "grid_empty" of the commands: setting 0 empties the grid
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    explicit DatoriiGrid(QWidget* parent = nullptr);
    int rowCount() const;
    void setRowCount(int rows);
};

} // namespace ledger
