#pragma once
// The small pieces the journal's windows are built of: a named button, a
// named tick box, a bar of buttons, and sheet columns wide enough for their
// captions.

#include <QList>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace platform::ui { class EditableSheet; }

namespace ledger {

// A button that Enter in the window does not press by itself.
QPushButton* buton(QWidget* parent, const char* name, const QString& text);
QCheckBox* bifa(QWidget* parent, const char* name, const QString& text);
// `stanga` at the left, a stretch, `dreapta` at the right.
QHBoxLayout* bara(const QList<QWidget*>& stanga, const QList<QWidget*>& dreapta = {});
// Each column of the sheet as wide as its layout asks, and at least as its caption.
void latimiColoane(platform::ui::EditableSheet* sheet);

} // namespace ledger
