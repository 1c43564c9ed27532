#pragma once
// The frame of the small pickers: "Filtru ..." above the list, the buttons
// below it on the right.

#include <QList>

class QDialog;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

void layOutFilterPicker(QDialog* dialog, QLineEdit* filter, platform::ui::Grid* grid, const QList<QPushButton*>& buttons);

} // namespace receptions
