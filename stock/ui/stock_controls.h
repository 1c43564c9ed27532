#pragma once
// Small builders the stock windows share.

#include <QString>

class QAction;
class QPushButton;
class QWidget;

namespace stock {

QPushButton* button(QWidget* parent, const QString& caption, const char* name);
QAction* menuAction(QWidget* owner, const QString& caption, const char* name);

} // namespace stock
