#pragma once
// Named controls of the administrator's tool windows.

#include <QString>

class QCheckBox;
class QPushButton;
class QWidget;

namespace admin {

// A button that Enter in the window does not press by itself.
QPushButton* butonNumit(QWidget* parent, const char* nume, const QString& text);
QCheckBox* bifaNumita(QWidget* parent, const char* nume, const QString& text);

} // namespace admin
