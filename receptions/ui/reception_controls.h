#pragma once
// Small builders the reception windows share.

#include "platform/ui/grid_column.h"

#include <QString>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace receptions {

QPushButton* button(QWidget* parent, const QString& caption, const char* name);
QLineEdit* lineEdit(QWidget* parent, const char* name);
QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name);
QAction* menuAction(QWidget* owner, const QString& caption, const char* name);
// A grid column at least as wide as its caption.
platform::ui::GridColumn gridColumn(const char* field, const char* caption,
                                    platform::ui::ValueKind kind = platform::ui::ValueKind::Text);
// A caption whose accelerator focuses `buddy`.
QLabel* buddyLabel(QWidget* parent, const QString& caption, QWidget* buddy);
// `edit` beside its "..." button, which runs `pick`; a button without a picker
// to open stays disabled.
QWidget* withPickerButton(QWidget* parent, QLineEdit* edit, bool canPick, std::function<void()> pick);

} // namespace receptions
