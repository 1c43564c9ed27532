#include "admin/ui/admin_commands.h"
#include "admin/ui/access_paths_window.h"
#include "admin/ui/access_views_window.h"
#include "admin/ui/operations_window.h"
#include "admin/ui/operator_window.h"
#include "admin/ui/profile_card_window.h"
#include "admin/ui/profiles_window.h"
#include "admin/ui/roles_window.h"
#include "admin/ui/users_window.h"
#include "shell/commands/command_registry.h"

#include <QLineEdit>

namespace admin {

TfProfileUseri* LegaturiAdmin::CardProfil()
{
    if (!profilCard)
        profilCard = new TfProfileUseri(*this);
    return profilCard;
}

namespace {

// A register that frees itself when closed.
template <typename W>
W* fereastraLiberaLaInchidere(LegaturiAdmin& l)
{
    auto* w = new W(l);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

} // namespace

void InregistreazaFerestreAdministrare(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi)
{
    LegaturiAdmin& l = *legaturi;
    const auto inregistreaza = [&](const char* clasa, std::function<QObject*()> creeaza) {
        // the lambdas keep the links alive as long as the registry
        registry.registerWindow(QString::fromLatin1(clasa),
                                {[legaturi, creeaza = std::move(creeaza)] { return creeaza(); }, {}, {}});
    };
    inregistreaza("TfUtilizatoriD", [&l] { return new TfUtilizatoriD(l); });
    inregistreaza("TfRoluriD", [&l] { return new TfRoluriD(l); });
    inregistreaza("TfProfileD", [&l] {
        auto* w = fereastraLiberaLaInchidere<TfProfileD>(l);
        l.profileD = w;
        return w;
    });
    // one card shared with the profiles register's "&Profil nou" and "&Modifica"
    inregistreaza("TfProfileUseri", [&l] { return l.CardProfil(); });
    inregistreaza("TForm341", [&l] { return fereastraLiberaLaInchidere<TForm341>(l); });
    inregistreaza("TForm402", [&l] { return new TForm402(l); });
    inregistreaza("TForm753", [&l] { return new TForm753(l); });
    inregistreaza("TForm70", [&l] { return new TForm70(l); });
}

bool SchimbaParolaLaConectare(LegaturiAdmin& legaturi, const shell::DateUtilizator& u)
{
    TForm70 f(legaturi);
    f.Edit2->setText(u.numePren.trimmed());
    f.dxEdit1->setText(u.username.trimmed());
    // the stored password cannot be read back: the user types the current one again
    f.dxMaskEdit1->setFocus();
    f.exec();
    return legaturi.ctx.Autentificat;
}

} // namespace admin
