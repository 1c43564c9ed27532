#pragma once
// TfRoluri "Roluri Utilizatori": the modal card that creates or changes a role.

#include "admin/roles.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TfRoluri : public QDialog {
    Q_OBJECT
public:
    explicit TfRoluri(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdRol(int id);
    Q_INVOKABLE void SeteazaIdParinte(int id);
    void SeteazaProfile(const QList<admin::ProfilAtasat>& profile);
    // Appends profiles to the grid (a profile may appear twice).
    void AdaugaProfile(const QList<admin::ProfilAtasat>& profile);

    void InterogareRoluriParinte();
    void AdaugaClick();
    void StergeClick();
    void SalvezaClick();
    int idRol() const { return idRol_; }

    QLineEdit* eDenumire;
    QComboBox* cParinte;
    QPlainTextEdit* mDescriere;
    platform::ui::Grid* grila;   // row i shows profile i of the card; the footer counts them
    QPushButton* bAdauga;
    QPushButton* bSterge;
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void afiseazaProfile();

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    admin::ModRol mod_ = admin::ModRol::Nou;
    int idRol_ = 0;
    int idParinte_ = -1;
    QList<admin::ProfilAtasat> profile_;
};

} // namespace admin
