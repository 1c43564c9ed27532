#pragma once
// TfProfileUseri "Profile utilizatori": creates or changes a profile with its
// operations; one shared, non-modal instance.

#include "admin/profiles.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"
#include "platform/ui/unsaved_edits.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TfProfileUseri : public QWidget {
    Q_OBJECT
public:
    explicit TfProfileUseri(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdProfil(int id);
    void SeteazaDenumire(const QString& denumire, const QString& descriere);
    // Replaces the grid's operations.
    void SeteazaOperatii(const QList<admin::Operatie>& operatii);
    // Appends operations (an operation may appear twice).
    void AdaugaOperatii(const QList<admin::Operatie>& operatii);

    bool Validare();
    void SalvezaClick();
    void AdaugaClick();
    void StergeClick();
    const QList<admin::Operatie>& operatii() const { return operatii_; }

    QLineEdit* eDenumire;
    QLineEdit* eDescriere;
    platform::ui::Grid* grila;   // row i shows operatii()[i]; the footer counts them
    QPushButton* bAdauga;
    QPushButton* bSterge;
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    // asks first when the card holds unsaved edits
    void closeEvent(QCloseEvent* e) override;

private:
    void afiseaza();

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int mod_ = 0;
    int idProfil_ = 0;
    int idModificat_ = -1;
    QList<admin::Operatie> operatii_;
    platform::ui::UnsavedEdits modificari_;   // against what the setters or the last save left
};

} // namespace admin
