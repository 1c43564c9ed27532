// The opening-balance windows in use: accounts from the chart picker or typed
// in the grid, amounts typed in their cells, and the save reaching the
// working month's balances in lei and in currency.
#include "accounting_fixture.h"

#include "setup/account_choice.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/currency_opening_window.h"
#include "setup/ui/lei_opening_window.h"

#include "platform/ui/grid.h"

#include <QPushButton>

namespace {

using setup::test::runAll;

class OpeningWindowsUi : public setup::test::AccountingFixture {
protected:
    // Writes through the grid's model with the edit role, the way a cell editor does, so the
    // window's own checks run. indexOfDataRow turns the data row into the row on display. A
    // refused value fails the test, so a test that expects a refusal has to call setData itself.
    void type(platform::ui::Grid& g, int row, const char* field, const QString& text)
    {
        ASSERT_TRUE(g.model().setData(g.model().indexOfDataRow(row, g.data().columnIndex(QLatin1String(field))), text,
                                      Qt::EditRole));
    }
};

TEST_F(OpeningWindowsUi, ACurrencyAccountChosenInThePickerIsSavedWithTheAmountsTypedInTheGrid)
{
    // The currency stored for account 53, which is 401.A, is what the grid should fill in when the
    // account is picked.
    runAll(t->db, {QStringLiteral("update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (53, 'EUR')")});
    auto* w = ts.registry.sharedWindow<setup::TForm58>();
    w->show();
    pick(207, {QStringLiteral("401.A")});
    ASSERT_EQ(w->lav->data().rowCount(), 1);
    EXPECT_EQ(w->lav->value(0, QStringLiteral("MONEDA")).toString(), u"EUR");
    type(*w->lav, 0, "SIDEBITORVAL", QStringLiteral("1.234,50"));
    type(*w->lav, 0, "RPCREDITORVAL", QStringLiteral("12,5"));
    // The total is shown in the same format as the typed amount, with a point for thousands and a
    // comma for decimals.
    EXPECT_EQ(w->lav->model().totalText(w->lav->data().columnIndex(QStringLiteral("SIDEBITORVAL"))), u"1.234,50");
    w->SalveazaClick();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    // SIDEBITORVAL is saved as SOLDID and RPCREDITORVAL as RULAJPC. The query has no condition on
    // the account, so a second opening row would show up here.
    EXPECT_EQ(scalar(QStringLiteral("select IDCONT || ':' || SOLDID || ':' || RULAJPC || ':' || SIMBOLMONEDA || ':' || ANUL "
                                    "from SOLDURIVALUTA where ISSOLDINI = 1")),
              u"53:1234.50:12.50:EUR:2024");
}

TEST_F(OpeningWindowsUi, AnAccountTypedInTheLeiGridIsCheckedAgainstTheMonthAndItsAmountsSaved)
{
    // With every amount at zero no account has an opening balance to list, so the grid opens empty
    // and the row added below is row 0.
    runAll(t->db, {QStringLiteral("update NCONT122024 set SOLDID = 0, SOLDIC = 0, RULAJPD = 0, RULAJPC = 0")});
    auto* w = ts.registry.sharedWindow<setup::TForm439>();
    w->show();
    ASSERT_EQ(w->lav->data().rowCount(), 0);
    w->AdaugaClick();
    type(*w->lav, 0, "SIMBOL", QStringLiteral("4426"));
    // The name is filled in from the symbol alone, which shows that the account was found in the
    // month's chart.
    EXPECT_EQ(w->lav->value(0, QStringLiteral("DENUMIRE")).toString(), u"TVA deductibila");
    // a parent is refused and the row keeps its account
    EXPECT_FALSE(w->lav->model().setData(w->lav->model().indexOfDataRow(0, 1), QStringLiteral("411"), Qt::EditRole));
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu este analitic !!!");
    type(*w->lav, 0, "SOLDIC", QStringLiteral("250"));
    w->SalveazaClick();
    // Id 50 is account 4426. The amount reached it because the refused 411 had not replaced the
    // row's account.
    EXPECT_EQ(scalar(QStringLiteral("select SOLDIC from NCONT122024 where IDCONT = 50")), u"250.00");
    EXPECT_FALSE(w->isVisible());
}

// The button depends on whether an opener for TForm68 is registered, and the window looks at that
// when it is shown.
TEST_F(OpeningWindowsUi, ThePartnerButtonWaitsForThePartnerRegister)
{
    auto* w = ts.registry.sharedWindow<setup::TForm814>();
    w->show();
    EXPECT_FALSE(w->partener->isEnabled());
    // An empty opener is enough, since the register is never opened here. Hiding and showing the
    // window makes it look again.
    ts.services.pickers().setOpener(QStringLiteral("TForm68"), [](int) {});
    w->hide();
    w->show();
    EXPECT_TRUE(w->partener->isEnabled());
}

} // namespace
