#pragma once
// TForm439 "Initializare solduri initiale si rulaje precedente in planul de
// conturi": the opening balances and previous turnovers in lei of the working
// month's accounts, typed in a grid: an account symbol typed in a new row is
// checked against the month's chart, the amounts are typed beside it.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QList>
#include <QWidget>

class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

struct LeiOpeningRow;

class TForm439 : public QWidget {
    Q_OBJECT
public:
    explicit TForm439(shell::Services& services, QWidget* parent = nullptr);

    void InterogarePlanCont();
    void AdaugaClick();     // "&Adauga": an empty row for an account typed in it
    void StergeClick();     // "S&terge": the selected rows leave the grid
    void SalveazaClick();   // "&Salveaza"
    QVector<LeiOpeningRow> randuri() const;

    platform::ui::Grid* lav;
    QPushButton* adauga;
    QPushButton* sterge;
    QPushButton* salveaza;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QList<int> listate_;
};

} // namespace setup
