#pragma once
// Controls the spreadsheet import windows share: a chooser of sheet column
// letters and the workbook path with its "..." button (F1 opens it too).

#include "platform/db/transaction.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/pickers.h"

#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace shell { class FileDialogs; class Services; }

namespace catalog {

// The letters "A" onward, `count` of them; `emptyFirst` puts an empty entry
// (no column) before "A". Starts on `current` (an index into the letters, -1 none).
QComboBox* sheetColumnChooser(QWidget* parent, const QString& name, int count, int current, bool emptyFirst = false);
// The letter's column, 0 = "A"; -1 for the empty entry.
int chosenColumn(const QComboBox* chooser);

// A read-only path edit and its "..." button; the button and F1 in the window
// open a file dialog with `filter` (empty: every file) and put the choice into the edit.
QHBoxLayout* workbookPathRow(QWidget* window, shell::FileDialogs& files, QLineEdit*& edit, const QString& editName,
                             const QString& filter);

// The grid's columns as wide as their caption and the first rows' texts.
void fitImportColumns(QTableWidget* grid);

// The window's bottom row: the buttons at its right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// The partner of an identity pair (id and the name last confirmed) typed into
// `edit`, on leaving it: empty clears the id, the confirmed name changes
// nothing, one partner starting so is taken, several open the partner picker
// in `mode` with the text, none says "Partenerul introdus nu exista" (title
// "Import Excel") and keeps the focus in the edit.
void validateTypedPartner(shell::Services& services, platform::db::Transaction& rTr, QLineEdit* edit, int& id,
                          QString& confirmed, int mode);

// A picker mode that writes into the open import window W (its program-wide instance).
template <typename W>
void addImportPickerMode(shell::Services& s, const QString& picker, int mode,
                         std::function<void(W&, const shell::PickedRow&)> write)
{
    s.pickers().add(picker, mode, [&s, write](const shell::PickedRow& r) {
        W* w = s.commands().template window<W>();
        if (!w)
            return false;
        write(*w, r);
        return true;
    });
}

// The partner picker's identity pair of W: the trimmed name into its edit
// cxButtonEdit1, the id and the name through its two setters.
template <typename W>
void addPartnerIdentityMode(shell::Services& s, int mode)
{
    addImportPickerMode<W>(s, QStringLiteral("TForm68"), mode, [](W& w, const shell::PickedRow& r) {
        w.cxButtonEdit1->setText(r.text(QStringLiteral("DENUMIRE")));
        w.SeteazaIdPartener(r.integer(QStringLiteral("IDPARTENER")));
        w.SeteazaDenPartener(r.text(QStringLiteral("DENUMIRE")));
    });
}

} // namespace catalog
