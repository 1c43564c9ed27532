/*
 * Registers a factory for each of the four company windows under its class name, so that running a
 * command builds the window on demand.
 */
#include "admin/ui/company_commands.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/companies_window.h"
#include "admin/ui/company_data_window.h"
#include "admin/ui/company_rights_window.h"
#include "admin/ui/new_company_window.h"
#include "shell/commands/command_registry.h"

namespace admin {

void InregistreazaFerestreSocietati(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi,
                                    shell::AlegereSocietate& alegere)
{
    // The factories below hold only a reference to this object. The copy of legaturi stored with
    // each registration is what keeps it alive, so that capture must stay even though the lambda's
    // body never uses it.
    LegaturiAdmin& l = *legaturi;
    // every window frees itself when closed, so the next command builds a fresh one
    const auto inregistreaza = [&](const char* clasa, std::function<QWidget*()> creeaza) {
        // creeaza is moved into the stored lambda because this function's own parameters are gone
        // by the time a command runs.
        registry.registerWindow(QString::fromLatin1(clasa), {[legaturi, creeaza = std::move(creeaza)]() -> QObject* {
                                    QWidget* w = creeaza();
                                    w->setAttribute(Qt::WA_DeleteOnClose);
                                    return w;
                                },
                                                             {},
                                                             {}});
    };
    inregistreaza("TForm437", [&l] { return new TForm437(l); });
    inregistreaza("TForm444", [&l] { return new TForm444(l); });
    inregistreaza("TForm54", [&l] { return new TForm54(l); });
    inregistreaza("TForm42", [&l, &alegere] { return new TForm42(l, alegere); });
}

} // namespace admin
