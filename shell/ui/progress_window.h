#pragma once
// TForm63: the start-up progress window.

#include <QWidget>

class QProgressBar;

namespace shell {

class TForm63 : public QWidget {
    Q_OBJECT
public:
    explicit TForm63(QWidget* parent = nullptr);
    QProgressBar* gg;
};

} // namespace shell
