#pragma once
// The chart fixture (two months, December the working one) with the accounts
// the accounting windows tell apart: 401 (F), 411 (P) with 4111 (F) below it,
// 5121 (F) in every chart; 4426 (F) only in December's chart; 462 (F) only in
// the master chart; 409 marked neither F nor P; 401.A (F) everywhere; and
// services over the copy.

#include "chart_fixture.h"

#include "setup/account_choice.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/setup_commands.h"

#include "platform/testing/qt_printers.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QFocusEvent>
#include "shell/testing/test_services.h"

namespace setup::test {

class AccountingFixture : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        addAccount(t->db, {QStringLiteral("NCONT122024")}, 50, QStringLiteral("4426"), QStringLiteral("TVA deductibila"),
                   QStringLiteral("Activ"), 0, QStringLiteral("F"));
        addAccount(t->db, {QStringLiteral("NCONT")}, 51, QStringLiteral("462"), QStringLiteral("Creditori diversi"),
                   QStringLiteral("Pasiv"), 0, QStringLiteral("F"));
        addAccount(t->db, {QStringLiteral("NCONT")}, 52, QStringLiteral("409"), QStringLiteral("Furnizori debitori"),
                   QStringLiteral("Activ"), 0, QStringLiteral("X"));
        addAccount(53, QStringLiteral("401.A"), QStringLiteral("Furnizori A"), QStringLiteral("Pasiv"), 0, QStringLiteral("F"));
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx = ctx;
        ts.services.setRightsCheck([](int) { return true; });
        setup::registerWindows(ts.registry, ts.services);
    }

    // The chart picker with caller code `code`, the accounts chosen in it.
    void pick(int code, const QStringList& symbols)
    {
        ts.services.state<setup::AccountPicker>().ModAlegerePlanConturi = code;
        setup::TForm33& w = setup::pickerConturi(ts.services);
        w.hide();
        w.show();
        for (const QString& s : symbols)
            ASSERT_TRUE(w.cxGrid2DBTableView1->positionOn(QStringLiteral("DENCONT"), s));
        w.ActualizareGest();
    }
    void pick(int code, const QString& symbol) { pick(code, QStringList{symbol}); }
    // The focus leaves a box, as a Tab would take it away.
    void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }

    shell::TestServices ts;
};

} // namespace setup::test
