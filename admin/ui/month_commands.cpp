/*
 * Registers how the new-month window TForm38 is created and supplies the two actions it takes from
 * outside: generating a year's calendar and switching the working month. Both run later, when the
 * window calls them.
 */
#include "admin/ui/month_commands.h"
#include "admin/ui/new_month_window.h"
#include "platform/db/transaction.h"
#include "shell/commands/command_registry.h"
#include "shell/core/company_choice.h"
#include "shell/core/year_calendar.h"

namespace admin {

void InregistreazaLunaNoua(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi,
                           shell::AlegereSocietate& alegere)
{
    shell::WindowClass cls;
    // The shared pointer is copied into the closures and keeps legaturi alive; alegere is held by
    // reference and must outlive them.
    cls.create = [legaturi, &alegere]() -> QObject* {
        auto* w = new TForm38(legaturi->tg.dgest, legaturi->ctx, legaturi->mesaje);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->genereazaCalendarAn = [legaturi](int an) {
            platform::db::Transaction tr(legaturi->tg.dgest);
            shell::GenereazaCalendarAn(static_cast<std::uint16_t>(an), legaturi->tg.dgest, tr, legaturi->mesaje);
        };
        w->comutaLunaDeLucru = [legaturi, &alegere] {
            shell::Tg& tg = legaturi->tg;
            // Read at the moment of switching, so it is the company current then.
            const int idFirma = legaturi->ctx.IdFirma;
            alegere.SalveazaLunaUtilizator(idFirma, tg.useri, tg.tranzuseri);
            alegere.SalveazaLunaFirma(idFirma, tg.useri, tg.tranzuseri);
            alegere.AfiseazaLunaDeLucru();
        };
        return w;
    };
    registry.registerWindow(QStringLiteral("TForm38"), cls);
}

} // namespace admin
