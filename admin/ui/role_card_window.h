#pragma once
// TfRoluri "Roluri Utilizatori": the modal card that creates or changes a role.

#include "admin/roles.h"
#include "admin/ui/admin_commands.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TfRoluri : public QDialog {
    Q_OBJECT
public:
    explicit TfRoluri(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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
    QTableView* grila;
    QStandardItemModel* model;
    QLabel* subsol;
    QPushButton* bAdauga;
    QPushButton* bSterge;
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void afiseazaProfile();

    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    admin::ModRol mod_ = admin::ModRol::Nou;
    int idRol_ = 0;
    int idParinte_ = -1;
    QList<admin::ProfilAtasat> profile_;
};
