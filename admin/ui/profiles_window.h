#pragma once
// TfProfileD "Dosar profile": the profiles with the operations of the current
// one; also the profile picker of the role card.

#include "admin/roles.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TfProfileD : public QDialog {
    Q_OBJECT
public:
    explicit TfProfileD(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod);
    void SeteazaAlegere(std::function<void(const QList<admin::ProfilAtasat>&)> alegere);

    void RefreshProfile(int pozitionareId = -1);
    void InterogAcess();
    void ValideazaClick();
    void ProfilNouClick();
    void ModificaClick();
    void StergeClick();
    void CloneazaClick();
    void ExportClick();

    QLineEdit* eFiltru;
    platform::ui::Grid* grilaProfile;    // row i shows profile i as read; the footer counts them
    platform::ui::Grid* grilaOperatii;   // the current profile's operations
    QPushButton* bValideaza;
    QPushButton* bNou;
    QPushButton* bModifica;
    QPushButton* bSterge;
    QPushButton* bIesire;
    QPushButton* bExport;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int mod_ = 0;
    std::function<void(const QList<admin::ProfilAtasat>&)> alegere_;
    QList<admin::ProfilAtasat> profile_;
};

} // namespace admin
