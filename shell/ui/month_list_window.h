#pragma once
// TForm510 "Luna de lucru": the company's months, the month choice and the
// month and payroll locks.

#include "shell/core/company_choice.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace platform::ui { class Grid; }

namespace shell {

class TForm510 : public QWidget {
    Q_OBJECT
public:
    explicit TForm510(Services& services, QWidget* parent = nullptr);
    ~TForm510() override;

    void InterogareLuna();
    void schimbaluna1();
    void Blocheaza(shell::BlocareLuna operatie);

    platform::ui::Grid* cxGrid1;   // row i shows month i as read; the footer counts them
    QPushButton* BitBtn1;   // "&Alege"
    QPushButton* BitBtn2;   // "&Renunta"
    QPushButton* BitBtn3;   // "Actualizare"
    QMenu* PopupMenu1;
    QAction* Blocheazaluna1;
    QAction* Deblocheazaluna1;
    QAction* Blocheazasalarizarea1;
    QAction* Deblocheazasalarizarea1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<shell::RandLuna> selectate() const;
    void pozitioneaza(int idluna);

    shell::AlegereSocietate& a_;
    std::vector<shell::RandLuna> luni_;
    std::unique_ptr<platform::db::Transaction> rTrans_, wTrans_, wTransUseri_;
};

} // namespace shell
