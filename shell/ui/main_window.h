#pragma once
// TForm1: the main window.

#include "shell/working_context.h"

#include <QMainWindow>

class QLabel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(shell::WorkingContext& ctx, QWidget* parent = nullptr);

    // Status bar panels: operator, computer, date, time, OS user.
    void CompleteazaBaraDeStare();
    QString panou(int i) const;

    // Ends the process at once, asking nothing of the other windows.
    static void KillProcessNow();

private:
    shell::WorkingContext& ctx_;
    QLabel* st_[5];
};
