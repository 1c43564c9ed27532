/*
 * Shows a small frameless "please wait" window as soon as it is constructed.
 */
#include "shell/ui/wait_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace shell {

TForm154::TForm154(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("TForm154"));
    setFixedSize(262, 72);
    auto* label = new QLabel(QStringLiteral("Asteptati...."), this);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);   // animated, no end
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(bar);
    show();
    // The creator goes straight into its long work without returning to the event loop, so pending
    // events are handled here to let the window paint.
    QApplication::processEvents();
}

} // namespace shell
