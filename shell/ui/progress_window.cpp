/*
 * Builds a frameless, always-on-top box of fixed size with a bold title, six points above the
 * default font, over a progress bar; the public gg is left for the window's user to drive.
 */
#include "shell/ui/progress_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace shell {

TForm63::TForm63(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm63"));
    setFixedSize(420, 90);
    auto* title = new QLabel(QStringLiteral("Korvane"), this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    title->setFont(f);
    gg = new QProgressBar(this);
    gg->setObjectName(QStringLiteral("gg"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(gg);
}

} // namespace shell
