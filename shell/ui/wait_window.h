#pragma once
// TForm154 "Asteptati....": shown by its creator around a long operation.

#include <QWidget>

namespace shell {

class TForm154 : public QWidget {
    Q_OBJECT
public:
    explicit TForm154(QWidget* parent = nullptr);
};

} // namespace shell
