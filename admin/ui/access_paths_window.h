#pragma once
// TForm402 "Administrare operatii/profil/rol/utilizatori": every path operation,
// profile, role, user, a page at a time, with cuts at the profile or the role.

#include "admin/access_views.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm402 : public QWidget {
    Q_OBJECT
public:
    explicit TForm402(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaPrimaPozitie(int pozitie);
    void InterogareProfileRoluri();
    void UrmatoareleClick();
    void PrecedenteleClick();
    // "Sterge dreptul pe operatie din Profil" (true) / "Sterge profilul din ROL" (false).
    void StergeSelectate(bool dreptul);

    QLineEdit* eFiltru;
    QComboBox* cOptiuni;
    platform::ui::Grid* grila;   // row i shows line i as read; the footer counts them
    QPushButton* bUrmatoarele;
    QPushButton* bPrecedentele;
    QPushButton* bActualizare;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int primaPozitie_ = 0;
    QList<admin::LinieAcces> linii_;
};

} // namespace admin
