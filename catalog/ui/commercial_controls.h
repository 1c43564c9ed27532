#pragma once
// The controls the commercial catalogue, its card and the supplier price
// window make alike: the filter bar, the hidden panels of the bulk changes,
// the grid menus and the currency list.

#include <QString>

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace platform::db { class Transaction; }
namespace platform::ui { class Grid; }

namespace catalog {

// "Filtru ..." with its edit, the option list under its caption, and a button.
QHBoxLayout* filterBar(QWidget* parent, QLineEdit* filter, const QString& optionCaption, QComboBox* options,
                       QPushButton* button);
// A titled panel, hidden until its command shows it.
QGroupBox* hiddenPanel(QWidget* parent, const char* name, const QString& title);
// A panel floating over its window: shown over the lower part of `over` (at
// the size it was left, else as wide as `over` and `height` tall), raised.
// The left mouse button drags it about, or with Shift held resizes it to the
// cursor (each side only above 20 pixels).
void makeFloating(QWidget* panel);
void showFloating(QWidget* panel, QWidget* over, int height = 0);
// An entry of the grid's context menu.
QAction* gridMenuAction(QObject* owner, platform::ui::Grid* grid, const char* text, const char* name = nullptr);
void gridMenuSeparator(QObject* owner, platform::ui::Grid* grid);
// The currencies ("EUR - Euro", data "EUR") in their order, then `chosen`
// selected ("RON" added first when the list lacks it).
void fillCurrencies(QComboBox* box, platform::db::Transaction& tr, const QString& chosen);

} // namespace catalog
