#pragma once
// A small notice at the bottom right of the screen that closes by itself:
// the main window's greetings.

#include <QWidget>

class QLabel;

namespace shell {

class FereastraAlerta : public QWidget {
    Q_OBJECT
public:
    FereastraAlerta(const QString& titlu, const QString& text, QWidget* parent = nullptr);
    // Shows it; it closes itself after `secunde`.
    void arata(int secunde = 10);

    QLabel* titlu;
    QLabel* text;
};

} // namespace shell
