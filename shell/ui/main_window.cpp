#include "shell/ui/main_window.h"
#include "shell/login.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <cstdlib>

TForm1::TForm1(shell::WorkingContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Korvane"));
    resize(1280, 800);
    for (auto*& p : st_) {
        p = new QLabel(this);
        statusBar()->addWidget(p, 1);
    }
}

void TForm1::CompleteazaBaraDeStare()
{
    const QLocale loc;
    st_[0]->setText(QStringLiteral("Operator : ") + ctx_.NumeUtilizator.trimmed());
    st_[2]->setText(QStringLiteral("Data : ") + loc.toString(QDate::currentDate(), QLocale::ShortFormat));
    st_[3]->setText(QStringLiteral("Ora : ") + loc.toString(QTime::currentTime(), QLocale::LongFormat));
    st_[1]->setText(QStringLiteral("Computer : ") + ctx_.NumeCalculator);
    st_[4]->setText(QStringLiteral("Nume : ") + shell::NumeUtilizatorSistem());
}

QString TForm1::panou(int i) const
{
    return st_[i]->text();
}

void TForm1::KillProcessNow()
{
    std::_Exit(0);
}
