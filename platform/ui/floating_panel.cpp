/*
 * Builds a child frame with an optional bold title, a stretching body and a bottom button row, and
 * lets the mouse move or resize it. A left press starts a drag and records the global position,
 * moves act while the drag lasts, and a release ends it.
 */
#include "platform/ui/floating_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

FloatingPanel::FloatingPanel(QWidget* window, const QString& name, const QString& caption) : QFrame(window)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    if (!caption.isEmpty()) {
        auto* titlu = new QLabel(caption, this);
        QFont f = titlu->font();
        f.setBold(true);
        titlu->setFont(f);
        lay->addWidget(titlu);
    }
    body_ = new QVBoxLayout;
    lay->addLayout(body_, 1);
    buttons_ = new QWidget(this);
    auto* b = new QHBoxLayout(buttons_);
    b->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so buttons added later are pushed to the end of the row.
    b->addStretch();
    lay->addWidget(buttons_);
    hide();
}

QPushButton* FloatingPanel::addButton(const char* name, const QString& text)
{
    auto* b = new QPushButton(text, buttons_);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons_->layout()->addWidget(b);
    return b;
}

QPushButton* FloatingPanel::addExitButton(const char* name)
{
    QPushButton* b = addButton(name, QStringLiteral("&Iesire"));
    connect(b, &QPushButton::clicked, this, &QWidget::hide);
    return b;
}

void FloatingPanel::showCentred()
{
    // The size must be settled before the position is computed from it. A 300 by 150 panel in a
    // 900 by 600 window lands at x 300, y 150.
    adjustSize();
    if (QWidget* w = parentWidget())
        move((w->width() - width()) / 2, (w->height() - height()) / 3);
    show();
    raise();
}

void FloatingPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(e);
    dragging_ = true;
    last_ = e->globalPosition().toPoint();
    setCursor((e->modifiers() & Qt::ShiftModifier) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_)
        return QFrame::mouseMoveEvent(e);
    if (e->modifiers() & Qt::ShiftModifier) {
        const QPoint p = e->position().toPoint();
        // The top left corner stays put and the pointer's place in the panel becomes the new size.
        // Each axis is tested alone: (15, 80) keeps the width and sets the height to 80.
        resize(p.x() > 20 ? p.x() : width(), p.y() > 20 ? p.y() : height());
    } else {
        const QPoint g = e->globalPosition().toPoint();
        // Global coordinates are needed because the panel moves under the pointer, which shifts
        // local ones during the drag.
        move(pos() + g - last_);
        last_ = g;
    }
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* e)
{
    dragging_ = false;
    unsetCursor();
    QFrame::mouseReleaseEvent(e);
}

} // namespace platform::ui
