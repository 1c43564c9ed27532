// The start-up baseline: one small window, closed once its first paint has
// finished (the same moment korvane's start-up is timed to).

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(380, 160);
    w.show();
    return QApplication::exec();
}
