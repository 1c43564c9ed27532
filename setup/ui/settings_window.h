#pragma once
// TForm47 "Constante Korvane": the company's settings by kind, a new setting
// by name and kind, and the value of the chosen setting.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QValidator;

namespace platform::ui { class Grid; }

namespace setup {

class TForm47 : public QWidget {
    Q_OBJECT
public:
    explicit TForm47(shell::Services& services, QWidget* parent = nullptr);

    void Interogare();
    void AdaugaClick();
    void SalveazaValoareClick();

    QTabWidget* tipuri;
    QList<platform::ui::Grid*> grile;   // by kind, in the order of settingKinds()
    QLineEdit* valoare;
    QComboBox* daNu;
    QPushButton* salveazaValoare;
    QLineEdit* denumireNoua;
    QComboBox* tipNou;
    QPushButton* adauga;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::ui::Grid* grilaCurenta() const;
    void arataValoarea();

    shell::Services& s_;
    QValidator* cifre_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace setup
