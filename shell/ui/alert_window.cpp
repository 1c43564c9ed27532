/*
 * Builds small frameless notices and shows them at the bottom right of the primary screen. For a
 * partner, each alert text gets its own window; arata sizes, places and shows it, and only then is
 * it lifted above the earlier ones, because the lift needs its final height and base position. No
 * pointer is kept, since a notice deletes itself on closing.
 */
#include "shell/ui/alert_window.h"
#include "shell/core/task_list.h"
#include "shell/text/small_routines.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

FereastraAlerta::FereastraAlerta(const QString& titluAlerta, const QString& textAlerta, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Closing frees the object, so a notice must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("alerta"));
    setStyleSheet(QStringLiteral("FereastraAlerta { background: #fdfdf3; border: 1px solid #8ba8cc; }"));
    titlu = new QLabel(titluAlerta, this);
    QFont f = titlu->font();
    f.setBold(true);
    titlu->setFont(f);
    text = new QLabel(shell::RanduriNoi(textAlerta), this);
    text->setWordWrap(true);
    auto* dosar = new QToolButton(this);
    dosar->setText(QStringLiteral("@"));
    dosar->setToolTip(QStringLiteral("Deschide dosarul"));
    connect(dosar, &QToolButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:"))); });
    auto* info = new QToolButton(this);
    info->setText(QStringLiteral("i"));
    info->setToolTip(QStringLiteral("Informatii"));
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(dosar);
    butoane->addWidget(info);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlu);
    layout->addWidget(text);
    layout->addLayout(butoane);
    // With the width fixed and the text wrapped, a longer text makes the notice taller, not wider.
    setFixedWidth(320);
}

void FereastraAlerta::arata(int secunde)
{
    // Has to come before the move, which computes the corner from the width and height.
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // The available area leaves out the taskbar, so the notice does not cover it.
        const QRect r = s->availableGeometry();
        move(r.right() - width() - 12, r.bottom() - height() - 12);
    }
    show();
    // Passing this as the context drops the timer if the window is destroyed earlier.
    QTimer::singleShot(secunde * 1000, this, &QWidget::close);
}

void ArataAlertelePartenerului(platform::db::Database& db, platform::db::Transaction& tr, int IdPartener,
                               int CodAplicatie)
{
    int shown = 0;
    for (const QString& text : AtentionariPartener(db, tr, IdPartener, CodAplicatie)) {
        auto* a = new FereastraAlerta(QStringLiteral("Partener"), text);
        a->arata();
        // The first notice stays in place and later ones move up: at a height of 60 the offsets
        // are 0, 68 and 136.
        a->move(a->x(), a->y() - shown++ * (a->height() + 8));
    }
}

} // namespace shell
