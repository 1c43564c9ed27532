#pragma once
// A captioned control (button, check box) carrying the name its window gives it.

#include <QString>
#include <QWidget>

namespace platform::ui {

template <typename W>
W* named(QWidget* parent, const char* name, const char* caption)
{
    auto* w = new W(QString::fromUtf8(caption), parent);
    if (name)
        w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace platform::ui
