#pragma once
// The twin windows of the currency opening balances and previous turnovers of
// the working year: TForm58 per account, TForm814 per account and partner. The
// grid is the whole of the year's opening rows: accounts come from the chart
// picker, rows are removed from the grid, and the save writes the grid back.

#include "platform/db/transaction.h"
#include "setup/account_choice.h"
#include "setup/currency_opening.h"
#include "shell/commands/services.h"

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class ChoiceDelegate;

class CurrencyOpeningWindow : public QWidget {
    Q_OBJECT
public:
    void InterogarePlanCont();
    void AdaugaClick();    // "&Adauga": the chart picker with the window's code
    void StergeClick();    // "S&terge": the selected rows leave the grid
    void SalveazaClick();  // "&Salveaza"
    // An account chosen in the picker: one row with zero amounts.
    void adaugaCont(const ContAles& c);
    QVector<CurrencyOpeningRow> randuri() const;

    QLineEdit* Edit1;
    platform::ui::Grid* lav;
    QPushButton* adauga;
    QPushButton* sterge;
    QPushButton* salveaza;
    QPushButton* iesire;

protected:
    CurrencyOpeningWindow(shell::Services& services, CurrencyBalances table, const QString& name, const QString& title,
                          QWidget* parent);
    void showEvent(QShowEvent* e) override;

    shell::Services& s_;
    CurrencyBalances table_;
    QHBoxLayout* butoane_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QString prefixIncarcat_;
};

// "Initializare solduri initiale si rulaje precedente in planul de conturi in valuta"
class TForm58 : public CurrencyOpeningWindow {
    Q_OBJECT
public:
    explicit TForm58(shell::Services& services, QWidget* parent = nullptr);
};

// "Solduri initiale si rulaje precedente parteneri in valuta"
class TForm814 : public CurrencyOpeningWindow {
    Q_OBJECT
public:
    explicit TForm814(shell::Services& services, QWidget* parent = nullptr);
    // The partner register in mode 139 for the focused row.
    void alegePartener();
    // What the register writes into the focused row.
    void seteazaPartener(int id, const QString& nume);

    QPushButton* partener;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ChoiceDelegate* monede_;
};

} // namespace setup
