#pragma once
// The modes of the item picker as data (item_picker_modes.tsv): each mode's
// caller and whether a choice hands over the focused row or every selected
// row. What a mode writes is registered by the caller's area through the
// shell's pickers (shell/commands/pickers.h) under the name "TForm67".

#include <QList>
#include <QString>

namespace catalog {

inline const QString kItemPicker = QStringLiteral("TForm67");

struct ItemPickerMode {
    int mode = 0;
    QString caller;
    bool allRows = false;   // every selected row, one write each
    QString what;
};

// The table in mode order, read once.
const QList<ItemPickerMode>& itemPickerModes();
// Null for a mode the table does not reserve.
const ItemPickerMode* itemPickerMode(int mode);

} // namespace catalog
