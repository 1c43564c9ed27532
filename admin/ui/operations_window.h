/*
 * Declares a dialog that keeps a list of operations in step with a grid and works either as a
 * register or as a picker. A caller who wants a choice sets mode 1 and a callback before showing
 * it; the callback then receives the selected operations.
 */
#pragma once
// TForm341 "Acces Operatii": the operations guarded by the rights check; also
// the operation picker of the profile card.

#include "admin/profiles.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm341 : public QDialog {
    Q_OBJECT
public:
    explicit TForm341(shell::Services& services, QWidget* parent = nullptr);

    // Mode 1 shows the validate button and lets a chosen row close the dialog; with other values
    // choosing has no effect.
    Q_INVOKABLE void SeteazaModAlegere(int mod);
    void SeteazaAlegere(std::function<void(const QList<admin::Operatie>&)> alegere);

    void Interog();
    void OperatieNouaClick();
    void ModificaClick();
    void SalveazaClick();
    void StergeClick();
    void ValideazaClick();

    QLineEdit* eFiltruGrupaPrincipala;
    QLineEdit* eFiltruGrupa;
    QLineEdit* eFiltruDenumire;
    platform::ui::Grid* grila;   // row i shows operation i as read
    QWidget* butoane;
    QPushButton* bNou;
    QPushButton* bModifica;
    QPushButton* bSterge;
    QPushButton* bValideaza;
    QPushButton* bIesire;
    QWidget* panou;
    QComboBox* cGrupaPrincipala;
    QLineEdit* eGrupa;
    QLineEdit* eDenumire;
    QLineEdit* eExplicatii;
    QComboBox* cTip;
    QPushButton* bSalveazaPanou;
    QPushButton* bIesirePanou;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanou();

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int mod_ = 0;
    bool nou_ = true;
    // Meaningful only while nou_ is false; a new operation is saved with id 0 instead.
    int idOperatie_ = 0;
    // The last list read, in grid order. Replace it only together with the grid's rows.
    QList<admin::Operatie> operatii_;
    std::function<void(const QList<admin::Operatie>&)> alegere_;
};

} // namespace admin
