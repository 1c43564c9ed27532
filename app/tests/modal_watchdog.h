#pragma once
// Watches for modal windows while a window under test opens: a window that asks
// something modally at show would wait for an answer nobody gives. Every modal
// found is recorded and closed, so the test goes on and fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ModalWatchdog {
public:
    // `self`: the window under test, which may be modal itself.
    explicit ModalWatchdog(QWidget* self) : self_(self)
    {
        // the timer also fires inside the event loop of a modal dialog's exec()
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeModal(); });
        timer_.start();
    }

    // Modal windows other than the window under test open now; each is recorded and closed.
    void closeModal()
    {
        QWidget* m = QApplication::activeModalWidget();
        for (int guard = 0; m && m != self_ && guard < 10; ++guard) {
            found << QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(" \"") + m->windowTitle() +
                         QLatin1Char('"');
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
            m = QApplication::activeModalWidget();
        }
    }

    QStringList found;

private:
    QPointer<QWidget> self_;
    QTimer timer_;
};
