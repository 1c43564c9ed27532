#pragma once
// The small windows of a month-end closing: a progress bar, "&Start", the
// cancel button and "&Iesire". A finished run or cancel closes the window; a
// failed one leaves it open with the bar where it stopped.

#include "ledger/month_end_common.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;

namespace ledger {

class FereastraInchidereLuna : public QWidget {
    Q_OBJECT
public:
    using Rulare = std::function<bool(const MediuInchidere&)>;
    FereastraInchidereLuna(shell::Services& services, const char* nume, const QString& titlu, const QString& anulare,
                           Rulare start, Rulare anuleaza, QWidget* parent = nullptr);

    void Start();
    void Anuleaza();

    QProgressBar* progres;
    QPushButton* LMDButton1;   // "&Start"
    QPushButton* LMDButton2;   // the cancel
    QPushButton* LMDButton3;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ruleaza(const Rulare& r);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    Rulare start_, anuleaza_;
};

// TForm109 "Inchiderea conturilor de venituri si cheltuieli" (bar "bp").
class TForm109 : public FereastraInchidereLuna {
    Q_OBJECT
public:
    explicit TForm109(shell::Services& services, QWidget* parent = nullptr);
};

// TForm114 "Inchidere TVA" (bar "ap"); refused in a closed month.
class TForm114 : public FereastraInchidereLuna {
    Q_OBJECT
public:
    explicit TForm114(shell::Services& services, QWidget* parent = nullptr);
};

} // namespace ledger
