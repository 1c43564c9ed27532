#pragma once
// What the administration windows are built on in tests: the context, the
// users database of a test and scripted answers to their messages.

#include "admin/ui/admin_commands.h"
#include "shell/testing/scripted_messages.h"

#include <memory>

namespace admin::test {

struct LegaturiTest {
    void deschideUseri(const QString& cale)
    {
        tg.useri.setPath(cale);
        tg.useri.open();
    }

    shell::WorkingContext ctx;
    shell::Tg tg;
    shell::ScriptedMessages mesaje;
    std::shared_ptr<admin::LegaturiAdmin> l =
        std::make_shared<admin::LegaturiAdmin>(admin::LegaturiAdmin{ctx, tg, mesaje, {}, {}});
};

} // namespace admin::test
