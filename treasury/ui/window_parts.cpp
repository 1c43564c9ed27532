#include "treasury/ui/window_parts.h"

#include "platform/ui/enter_moves_focus.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace treasury {

QLineEdit* textEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    platform::ui::enterMovesToNextControl(e);
    return e;
}

ButtonEdit::ButtonEdit(QWidget* parent, const char* name, std::function<void()> pick, bool f1)
    : QWidget(parent), pick_(std::move(pick)), f1_(f1)
{
    edit = textEdit(this, name);
    button = new QToolButton(this);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit, 1);
    l->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this] {
        if (pick_)
            pick_();
    });
    edit->installEventFilter(this);
}

bool ButtonEdit::eventFilter(QObject* o, QEvent* e)
{
    if (f1_ && o == edit && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 && pick_) {
        pick_();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QDoubleSpinBox* amountEdit(QWidget* parent, const char* name, int decimals)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(name));
    e->setDecimals(decimals);
    e->setRange(-1e12, 1e12);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    platform::ui::enterMovesToNextControl(e);
    return e;
}

platform::ui::GridColumn column(const char* field, const char* caption, platform::ui::ValueKind kind)
{
    const QString text = QString::fromUtf8(caption);
    const int width = std::max(70, QFontMetrics(QApplication::font()).horizontalAdvance(text) + 40);
    return platform::ui::GridColumn(QString::fromLatin1(field), text, kind, width);
}

platform::ui::GridColumn amountColumn(const char* field, const char* caption)
{
    return column(field, caption, platform::ui::ValueKind::Number).formatted(QStringLiteral(",0.00"));
}

namespace {

class QuitOnClose : public QObject {
public:
    explicit QuitOnClose(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

void showModally(QWidget* window)
{
    QEventLoop loop;
    QuitOnClose quit(loop);
    QPointer<QWidget> w(window);
    window->installEventFilter(&quit);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec();
    if (w)
        w->removeEventFilter(&quit);
}

} // namespace treasury
