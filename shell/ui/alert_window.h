#pragma once
// A small notice at the bottom right of the screen that closes by itself:
// the main window's greetings.

#include <QWidget>

class QLabel;

namespace platform::db {
class Database;
class Transaction;
} // namespace platform::db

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

// One notice per active alert of the partner for the application (the
// documents pass their own code), stacked upwards; nothing when it has none.
void ArataAlertelePartenerului(platform::db::Database& db, platform::db::Transaction& tr, int IdPartener,
                               int CodAplicatie);

} // namespace shell
