/*
 * Builds the controls that several catalogue windows share and gives panels the behaviour of small
 * floating windows. The plain builders hand widgets or menu actions back to the caller, with Qt
 * parents owning what they create. For panels the work is split: makeFloating attaches an event
 * filter that moves and resizes the panel, while showFloating places and shows it. The two meet
 * only in the panel's own geometry, so whatever a drag leaves behind is what the next showing
 * uses.
 */
#include "catalog/ui/commercial_controls.h"

#include "catalog/commercial_catalogue.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace catalog {

namespace {

// The filter is a child of the panel it watches, so it is freed with it and the caller keeps no
// pointer. A drag runs from a left press to the next release; returning true keeps the event from
// the panel's own handlers.
class PanelDrag : public QObject {
public:
    explicit PanelDrag(QWidget* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            dragging_ = true;
            // The grab keeps moves and the release coming here when the cursor leaves the panel,
            // so it must be paired with releaseMouse.
            panel_->grabMouse();
            last_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            return true;
        case QEvent::MouseMove: {
            if (!dragging_)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->modifiers() & Qt::ShiftModifier) {
                panel_->setCursor(Qt::SizeFDiagCursor);
                const QPoint p = m->position().toPoint();
                // The cursor's position inside the panel becomes the new size, each side judged
                // alone: at (300, 15) the width turns 300 and the height stays.
                panel_->resize(p.x() > 20 ? p.x() : panel_->width(), p.y() > 20 ? p.y() : panel_->height());
            } else {
                panel_->setCursor(Qt::SizeAllCursor);
                const QPoint g = m->globalPosition().toPoint();
                // The step is measured in global coordinates, since local ones shift as the panel
                // moves. From (500, 400) to (510, 395) the panel goes 10 right and 5 up.
                panel_->move(panel_->pos() + g - last_);
                last_ = g;
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!dragging_)
                return false;
            panel_->unsetCursor();
            panel_->releaseMouse();
            dragging_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* panel_;
    bool dragging_ = false;
    QPoint last_;
};

} // namespace

void makeFloating(QWidget* panel)
{
    new PanelDrag(panel);
}

void showFloating(QWidget* panel, QWidget* over, int height)
{
    // Geometry is computed on the first showing only; the property then preserves the position and
    // size the user left.
    if (!panel->property("placed").toBool()) {
        const int h = height > 0 ? height : panel->sizeHint().height();
        // mapTo needs the panel's parent to be an ancestor of `over`.
        const QPoint bottomLeft = over->mapTo(panel->parentWidget(), QPoint(0, over->height()));
        // With the bottom edge at 600 and a height of 200 the top lands at 400; a height of 700
        // would give -100 and is held at 0.
        panel->setGeometry(bottomLeft.x(), std::max(0, bottomLeft.y() - h), over->width(), h);
        panel->setProperty("placed", true);
    }
    panel->setAutoFillBackground(true);
    panel->show();
    panel->raise();
}

QHBoxLayout* filterBar(QWidget* parent, QLineEdit* filter, const QString& optionCaption, QComboBox* options,
                       QPushButton* button)
{
    // The layout has no parent yet: the caller must add it to a window's layout, which also gives
    // the edit, list and button their parent.
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Filtru ..."), parent));
    bar->addWidget(filter, 1);
    bar->addWidget(new QLabel(optionCaption, parent));
    bar->addWidget(options);
    bar->addWidget(button);
    return bar;
}

QGroupBox* hiddenPanel(QWidget* parent, const char* name, const QString& title)
{
    auto* p = new QGroupBox(title, parent);
    p->setObjectName(QLatin1String(name));
    p->hide();
    return p;
}

QAction* gridMenuAction(QObject* owner, platform::ui::Grid* grid, const char* text, const char* name)
{
    auto* a = new QAction(QString::fromUtf8(text), owner);
    if (name)
        a->setObjectName(QLatin1String(name));
    // The view only lists the action; `owner` keeps it alive and frees it.
    grid->view()->addAction(a);
    return a;
}

void gridMenuSeparator(QObject* owner, platform::ui::Grid* grid)
{
    auto* a = new QAction(owner);
    a->setSeparator(true);
    grid->view()->addAction(a);
}

void fillCurrencies(QComboBox* box, platform::db::Transaction& tr, const QString& chosen)
{
    box->clear();
    for (const auto& [simbol, denumire] : Monede(tr))
        box->addItem(simbol + QStringLiteral(" - ") + denumire, simbol);
    // Searches go by item data, the bare symbol, not by the shown text "EUR - Euro".
    if (box->findData(QStringLiteral("RON")) < 0)
        box->insertItem(0, QStringLiteral("RON"), QStringLiteral("RON"));
    // A symbol the list lacks is added as its own entry, so the final findData has a match to
    // select.
    if (box->findData(chosen) < 0)
        box->addItem(chosen, chosen);
    box->setCurrentIndex(box->findData(chosen));
}

} // namespace catalog
