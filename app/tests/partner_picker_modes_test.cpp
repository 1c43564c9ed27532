// The partner picker's modes across every area: a row of the mode table is on
// exactly when its caller's area registered its handler, and every handler has
// its row, so a caller is never missing without the table saying so.

#include "app/areas.h"
#include "catalog/partner_picker_modes.h"
#include "shell/commands/command_registry.h"
#include "shell/testing/test_services.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

TEST(PartnerPickerModes, EachRowIsOnExactlyWhenItsCallersHandlerIsRegistered)
{
    shell::TestServices ts;
    app::registerAreas(ts.registry, ts.services);
    const QList<int> handled = ts.services.pickers().modes(QStringLiteral("TForm68"));

    QSet<int> rows;
    QMap<QString, QList<int>> waiting;   // by area, the modes whose caller is not built yet
    for (const catalog::PartnerPickerModeRow& r : catalog::partnerPickerModes()) {
        rows.insert(r.mod);
        EXPECT_EQ(r.activ, handled.contains(r.mod))
            << "mode " << r.mod << " (" << r.fereastra.toStdString() << ", " << r.zona.toStdString() << ")";
        if (!r.activ)
            waiting[r.zona] << r.mod;
    }
    for (int m : handled)
        EXPECT_TRUE(rows.contains(m)) << "mode " << m << " has a handler but no row";
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
        std::cout << "waiting for " << it.key().toStdString() << ": " << it.value().size() << " modes\n";
}
