#pragma once
// The invoice window's plain fields: named edits, date fields and a caption
// beside its field in a grid.

#include <QString>

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace sales {

QLineEdit* campText(QWidget* parent, const char* name);
QDateEdit* campData(QWidget* parent, const char* name);
// The caption (the field's buddy) and the field side by side in a grid cell pair.
void randCamp(QGridLayout* g, int row, int col, const QString& caption, QWidget* w);

} // namespace sales
