#pragma once
// TfUtilizatori "Utilizatori": the modal card that creates or changes a user.

#include "admin/users.h"
#include "admin/ui/admin_commands.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfUtilizatori : public QDialog {
    Q_OBJECT
public:
    explicit TfUtilizatori(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdUtilizator(int id);
    void SeteazaIdRol(int id, const QString& denumire);
    void SeteazaIdSalariat(int id, const QString& nume, const QString& email);
    // Mode 2: the card filled from the user's row (the password field stays empty).
    void IncarcaUtilizator(const admin::RandUtilizator& u);

    void IntergoFoto();
    void InterogRoluri();
    bool Validare();
    void SalvezaClick();
    void IncarcaFoto(const QString& fisier);

    QLineEdit* eNume;
    QLineEdit* eLogin;
    QLineEdit* eParola;      // a new password; empty keeps the stored one
    QLineEdit* eSalariat;
    QPushButton* bSalariat;
    QLineEdit* eEmail;
    QLineEdit* eRol;
    QPushButton* bRol;
    QCheckBox* cSchimbaParola;
    QLineEdit* eCodAcces;
    QPushButton* bFoto;
    QLabel* foto;
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    admin::DateUtilizatorCard date() const;
    void alegeRol();

    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    admin::ModCard mod_ = admin::ModCard::Nou;
    int idUtilizator_ = 0;
    int idRol_ = 0;
    int idSalariat_ = 0;
    QByteArray fotoDate_;
};
