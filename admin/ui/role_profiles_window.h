#pragma once
// TfRoluriProfile "Atasare profile": ticks the profiles of one role.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QDialog>

class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TfRoluriProfile : public QDialog {
    Q_OBJECT
public:
    explicit TfRoluriProfile(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdRol(int id);
    void InterogareProfile();
    void BifeazaToate(bool bifat);
    void SalvezaClick();

    platform::ui::Grid* grila;   // the tick "Selectat" is set in place; the footer counts the profiles
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int idRol_ = 0;
};

} // namespace admin
