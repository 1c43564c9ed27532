#pragma once
// TfUtilizatoriD "Utilizatori": the users register, also the user picker of the
// company-rights window.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class PanouImportUtilizatori;

class TfUtilizatoriD : public QWidget {
    Q_OBJECT
public:
    explicit TfUtilizatoriD(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod);
    // What a double click does in picker mode 1 (set by the opener's area).
    void SeteazaAlegere(std::function<void(int id, const QString& numePren)> alegere);
    void SeteazaIdRolAplicat(int id, const QString& denumire);
    void SeteazaIdRolImport(int id, const QString& denumire);

    void RefreshUtilizatori(int pozitionareId = -1);
    void UtilizatorNouClick();
    void ModificaClick();
    // Enter or a double click on a user: the card (as "&Modifica"), or in picker
    // mode 1 the choice.
    void AlegeClick();
    void StergeClick();
    void AplicaActiv(bool activ);
    void SalveazaRolClick();
    void ExportClick();
    void TiparesteClick();
    // The modal card; overridable in tests by replacing `deschideCard`.
    std::function<bool(TfUtilizatoriD&, int mod, int id)> deschideCard;

    platform::ui::Grid* grila;   // the key in "ID"; the footer counts the users
    QPushButton* bNou;
    QPushButton* bModifica;
    QPushButton* bSterge;
    QPushButton* bActualizare;
    QPushButton* bIesire;
    QPushButton* bExport;
    QPushButton* bTipareste;
    QAction* aImport;
    PanouImportUtilizatori* panouImport;
    QAction* aInactiv;
    QAction* aActiv;
    QAction* aRol;
    QWidget* panouRol;
    QLineEdit* eRolAplicat;
    QPushButton* bAlegeRol;
    QPushButton* bSalveazaRol;
    QPushButton* bIesireRol;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void scrie(const std::function<void()>& lucru, int pozitionare = -1);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int mod_ = 0;
    int idRolAplicat_ = 0;
    std::function<void(int, const QString&)> alegere_;
};

} // namespace admin
