#pragma once
// The application object with the program's top-level guard: an exception
// that escapes an event handler is shown through the messages and the program
// goes on; one that escapes the start-up is shown and ends the program.

#include <QApplication>
#include <functional>

namespace shell {

class Mesaje;

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    // Runs the start-up and the message loop with `mesaje` showing what escapes;
    // an exception out of `startAndRun` itself is shown and gives 1.
    int run(Mesaje& mesaje, const std::function<int()>& startAndRun);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void showEscaped(std::exception_ptr e);

    Mesaje* mesaje_ = nullptr;
};

} // namespace shell
