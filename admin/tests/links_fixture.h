#pragma once
// What the administration windows are built on in tests: the services over a
// users database of the test, with scripted answers to their messages.

#include "shell/testing/test_services.h"

namespace admin::test {

struct LegaturiTest : shell::TestServices {
    void deschideUseri(const QString& cale)
    {
        tg.useri.setPath(cale);
        tg.useri.open();
    }
};

} // namespace admin::test
