#pragma once
// The controls every window of this part makes alike.

class QLineEdit;
class QPushButton;
class QWidget;

namespace catalog {

// A push button that Enter in another control does not press.
QPushButton* commandButton(QWidget* parent, const char* caption);
// The search box of a register or picker: "dxEdit1", prompting "Filtru ...".
QLineEdit* filterBox(QWidget* parent);

} // namespace catalog
