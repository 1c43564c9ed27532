#include "platform/testing/window_checks.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace platform::testing {

namespace {

QString named(const QWidget* w, const QString& text)
{
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + text + QLatin1Char('"');
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The controls of `window` (not of the windows it owns) that show with it.
QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window))
            out << w;
    return out;
}

void checkSize(QWidget* window, QStringList& problems)
{
    const QSize shown = window->frameGeometry().size();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const auto tooLarge = [](QSize s) {
        return s.width() > kLargestWindow.width() || s.height() > kLargestWindow.height();
    };
    if (tooLarge(shown))
        problems << QStringLiteral("shows at %1, more than %2").arg(sizeText(shown), sizeText(kLargestWindow));
    if (tooLarge(least))
        problems << QStringLiteral("needs at least %1, more than %2").arg(sizeText(least), sizeText(kLargestWindow));
}

void checkAccelerators(const QList<QWidget*>& controls, QStringList& problems)
{
    QMap<QString, QStringList> byKey;
    const auto add = [&byKey](const QWidget* w, const QString& text) {
        const QKeySequence k = QKeySequence::mnemonic(text);
        if (!k.isEmpty())
            byKey[k.toString(QKeySequence::PortableText)] << named(w, text);
    };
    for (QWidget* w : controls) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b, b->text());
            if (qobject_cast<QPushButton*>(b) && hasLetter(b->text()) && QKeySequence::mnemonic(b->text()).isEmpty())
                problems << named(b, b->text()) + QStringLiteral(" has no accelerator");
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                add(l, l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(g, g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    add(t, t->tabText(i));
        }
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            problems << it.key() + QStringLiteral(" is the accelerator of ") + it.value().join(QStringLiteral(", "));
}

void checkCutTexts(const QList<QWidget*>& controls, QStringList& problems)
{
    for (QWidget* w : controls) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        if (!text.isEmpty() && w->width() < w->minimumSizeHint().width())
            problems << named(w, text) + QStringLiteral(" is cut: %1 of %2 px").arg(w->width()).arg(w->minimumSizeHint().width());

        auto* h = qobject_cast<QHeaderView*>(w);
        if (!h || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString caption = h->model()->headerData(i, Qt::Horizontal).toString();
            if (h->sectionSize(i) < h->sectionSizeHint(i))
                problems << QStringLiteral("column \"%1\" is cut: %2 of %3 px")
                                .arg(caption)
                                .arg(h->sectionSize(i))
                                .arg(h->sectionSizeHint(i));
        }
    }
}

} // namespace

QStringList windowProblems(QWidget* window)
{
    QStringList problems;
    checkSize(window, problems);
    const QList<QWidget*> controls = shownControls(window);
    checkAccelerators(controls, problems);
    checkCutTexts(controls, problems);
    return problems;
}

} // namespace platform::testing
