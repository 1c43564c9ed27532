/*
 * Drives the chart register, the account window and the account picker on a copy of the company
 * database, with messages recorded and answered by script. The fixture opens that copy a second
 * time for the windows, so a test acts through a window and then checks the tables through t. The
 * messages to look at are those in ts, not the mesaje inherited from ChartFixture. The picker
 * tests also set a caller's code in the shared state before showing the window, since the code
 * decides what is listed and who receives the choice.
 */
#include "chart_fixture.h"

#include "setup/chart_lists.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/account_window.h"
#include "setup/ui/chart_register_window.h"
#include "setup/ui/setup_commands.h"

#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/testing/test_services.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using setup::test::runAll;

class ChartWindowsUi : public setup::test::ChartFixture {
protected:
    void SetUp() override
    {
        // Has to come first: the path of the copy and the working context used below are set
        // there.
        ChartFixture::SetUp();
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx = ctx;
        // Every right is granted, so no window is held back by the user's rights.
        ts.services.setRightsCheck([](int) { return true; });
        setup::registerWindows(ts.registry, ts.services);
    }

    // Symbols in the order the grid has arranged its rows, so a comparison covers both the filter
    // and the sorting.
    QStringList listed(const platform::ui::Grid& g)
    {
        QStringList out;
        for (int r : g.model().arrangedRows())
            out << g.value(r, QStringLiteral("DENCONT")).toString();
        return out;
    }

    // The registry owns the window; callers get a reference and must not delete it.
    setup::TForm723& plan()
    {
        auto* w = ts.registry.sharedWindow<setup::TForm723>();
        w->show();
        return *w;
    }

    shell::TestServices ts;
};

TEST_F(ChartWindowsUi, TheRegisterListsTheWorkingMonthByAPrefixOfTheChosenColumn)
{
    // Without its row in CONTURIVALUTA the account 5121 is not listed, which leaves three of the
    // fixture's four accounts.
    runAll(t->db, {QStringLiteral("delete from CONTURIVALUTA where IDCONT = 4")});
    setup::TForm723& w = plan();
    EXPECT_EQ(listed(*w.cxGrid2DBTableView1), (QStringList{QStringLiteral("401"), QStringLiteral("411"), QStringLiteral("4111")}));
    // Account 1 has 100 + 1 in a month's chart and 0 in the master, so 101 proves that the grid
    // does not read the master.
    EXPECT_EQ(w.cxGrid2DBTableView1->value(0, QStringLiteral("SOLDID")).toDouble(), 101.0);   // December's balance

    // The text is trimmed and matched as a prefix, so 411 also finds 4111.
    w.Edit1->setText(QStringLiteral(" 411 "));
    EXPECT_EQ(listed(*w.cxGrid2DBTableView1), (QStringList{QStringLiteral("411"), QStringLiteral("4111")}));
    // The text is typed while the symbol column is still chosen; switching to the type column
    // lists again. ACT then matches Activ whatever the case, and drops 401, which is Pasiv.
    w.Edit1->setText(QStringLiteral("ACT"));
    w.dxPickEdit1->setCurrentIndex(setup::FilterType);
    EXPECT_EQ(listed(*w.cxGrid2DBTableView1), (QStringList{QStringLiteral("411"), QStringLiteral("4111")}));
    // The tree follows the same filter: 411 is its one root, with 4111 below it, and 401 is gone.
    ASSERT_EQ(w.arb->topLevelItemCount(), 1);
    EXPECT_EQ(w.arb->topLevelItem(0)->child(0)->text(0), u"4111");
    EXPECT_TRUE(ts.mesaje.empty());
}

TEST_F(ChartWindowsUi, ANewAccountSavedFromTheRegisterIsListedAndCurrent)
{
    setup::TForm723& plan_ = plan();
    plan_.BitBtn1Click();
    auto* cont = ts.registry.window<setup::TForm603>();
    ASSERT_TRUE(cont && cont->isVisible());

    // Pressed before any parent is chosen, so the window asks for one and does not go on.
    cont->cxButton4Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati contul parinte !!!");

    // With this choice no parent is required, and the same button now opens the tab for input.
    cont->cxRadioButton4->setChecked(true);
    cont->cxButton4Click();
    EXPECT_TRUE(cont->cxTabControl1->isEnabled());
    cont->cxTextEdit2->setText(QStringLiteral("607"));
    // With no parent there is nothing to put in front, so the full symbol equals the typed part.
    EXPECT_EQ(cont->cxTextEdit4->text(), u"607");
    cont->cxTextEdit3->setText(QStringLiteral("Cheltuieli privind marfurile"));
    cont->functiune->button(0)->setChecked(true);
    // The answer must be queued before the click, because the confirmation is asked while the
    // click is being handled.
    ts.mesaje.answer(true);
    cont->BitBtn5->click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur salvez contul 607");
    EXPECT_FALSE(cont->isVisible());
    // The register has listed again and stands on the new account without the test moving to it.
    const int r = plan_.cxGrid2DBTableView1->currentRow();
    EXPECT_EQ(plan_.cxGrid2DBTableView1->value(r, QStringLiteral("DENCONT")).toString(), u"607");
    // count(*) passes as the column: one row in the master and one in each month, so the save
    // neither skipped a chart nor wrote twice.
    EXPECT_EQ(inEveryChart(QStringLiteral("count(*)"), QStringLiteral("607")), QStringList(3, QStringLiteral("1")));
}

TEST_F(ChartWindowsUi, AnAnalyticAccountOpensWithItsParentAndSavesItsChange)
{
    setup::TForm723& plan_ = plan();
    // The edit command works on the current row, so the grid is placed on 4111 first.
    ASSERT_TRUE(plan_.cxGrid2DBTableView1->positionOn(QStringLiteral("DENCONT"), QStringLiteral("4111")));
    plan_.BitBtn3Click();
    auto* cont = ts.registry.window<setup::TForm603>();
    ASSERT_TRUE(cont);
    EXPECT_EQ(cont->cxLookupComboBox1->currentText(), u"411");
    // The symbol is shown in two parts, the parent's 411 and the remaining 1, which together make
    // 4111.
    EXPECT_EQ(cont->cxTextEdit1->text(), u"411");
    EXPECT_EQ(cont->cxTextEdit2->text(), u"1");
    // Button 0 stands for Activ, the type 4111 has in the fixture.
    EXPECT_EQ(cont->functiune->checkedId(), 0);
    // The step that settles the parent is closed for an account that already exists.
    EXPECT_FALSE(cont->cxButton4->isEnabled());
    EXPECT_EQ(cont->arb->topLevelItemCount(), 1);

    cont->cxTextEdit3->setText(QStringLiteral("Clienti din tara"));
    ts.mesaje.answer(true);
    cont->BitBtn5Click();
    EXPECT_EQ(inEveryChart(QStringLiteral("DENUMIRE"), QStringLiteral("4111")), QStringList(3, QStringLiteral("Clienti din tara")));
}

TEST_F(ChartWindowsUi, TheExportWritesTheGridWhateverTabIsShown)
{
    // The dialogs are shared by the whole process, so a copy is kept to put back afterwards.
    const platform::ui::FileDialogs kept = platform::ui::fileDialogs();
    const QString file = t->dir.filePath(QStringLiteral("plan.xlsx"));
    QString title;
    // Returns the path at once instead of opening a dialog, and records the title it was asked
    // with.
    platform::ui::fileDialogs().saveSpreadsheet = [&](QWidget*, const QString& t_, const QString&) {
        title = t_;
        return file;
    };
    setup::TForm723& w = plan();
    w.paginiPlan->setCurrentIndex(1);
    w.LMDButton2Click();
    // Put back before the checks: the replacement holds references to this test's locals and must
    // not outlive them.
    platform::ui::fileDialogs() = kept;
    EXPECT_EQ(title, u"Plan de conturi");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
}

class AccountPickerUi : public ChartWindowsUi {
protected:
    setup::TForm33& picker(int code)
    {
        // The code has to be in the shared state before the window is shown, because the listing
        // depends on it.
        ts.services.state<setup::AccountPicker>().ModAlegerePlanConturi = code;
        setup::TForm33& w = setup::pickerConturi(ts.services);
        w.hide();   // each showing lists again
        w.show();
        return w;
    }
    void choose(setup::TForm33& w, const QString& simbol)
    {
        // A failed ASSERT here leaves choose but not the test that called it; the test then goes
        // on with its own checks.
        ASSERT_TRUE(w.cxGrid2DBTableView1->positionOn(QStringLiteral("DENCONT"), simbol));
        w.ActualizareGest();
    }
    setup::PickerModes<setup::AccountPickerMode>& modes() { return ts.services.state<setup::AccountPicker>().moduri; }
};

TEST_F(AccountPickerUi, ACodeWritesTheChosenAccountIntoItsCallerAndRefusesAParent)
{
    // a caller like "Cont debitor" of a payment order: the box and a setter
    QLineEdit contDebitor;
    int idContDebit = 0;
    // The second flag separates a single choice from an appending one, as code 27 below shows.
    // Returning true reports that the account was taken, and the picker then closes.
    modes().add(8, {true, false, [&](const setup::ContAles& c) {
                        contDebitor.setText(c.simbol);
                        idContDebit = c.id;
                        return true;
                    }});
    // 411 has 4111 below it, so it is refused: the caller's box stays empty and the picker stays
    // open for another choice.
    setup::TForm33& w = picker(8);
    choose(w, QStringLiteral("411"));
    EXPECT_EQ(ts.mesaje.last().text, u"Contul ales are analitice");
    EXPECT_EQ(ts.mesaje.last().titlu, u"Planul de conturi");
    EXPECT_TRUE(contDebitor.text().isEmpty());
    EXPECT_TRUE(w.isVisible());

    choose(w, QStringLiteral("4111"));
    EXPECT_EQ(contDebitor.text(), u"4111");
    EXPECT_EQ(idContDebit, 3);
    EXPECT_FALSE(w.isVisible());

    // code 0 and a code nobody registered choose nothing
    for (int code : {0, 170}) {
        setup::TForm33& p = picker(code);
        choose(p, QStringLiteral("401"));
        EXPECT_TRUE(p.isVisible()) << code;
        p.hide();
    }
    // The caller of code 8 still has its earlier account, so the idle codes did not fall back to
    // it.
    EXPECT_EQ(contDebitor.text(), u"4111");
}

TEST_F(AccountPickerUi, AnAppendingCodeTakesEverySelectedRowButTheParents)
{
    QStringList appended;
    modes().add(27, {true, true, [&](const setup::ContAles& c) {
                         appended << c.simbol + u'/' + c.tip;
                         return true;
                     }});
    // A row in CREANTESTATP takes account 4 out of this code's list.
    runAll(t->db, {QStringLiteral("insert into CREANTESTATP (IDCREANTA, IDCONT, DEBIT, CREDIT) values (1, 4, 'Creanta', 'Plata')")});
    setup::TForm33& w = picker(27);
    // the master chart, without the accounts of state debts
    EXPECT_EQ(listed(*w.cxGrid2DBTableView1), (QStringList{QStringLiteral("401"), QStringLiteral("411"), QStringLiteral("4111")}));
    // The opening balance is 0 in the master and 101 in the months, so this shows which chart was
    // read.
    EXPECT_EQ(w.cxGrid2DBTableView1->value(0, QStringLiteral("SOLDID")).toDouble(), 0.0);
    w.cxGrid2DBTableView1->view()->selectAll();
    w.ActualizareGest();
    // Of the three selected rows 411 is passed over without a message, whereas a single choice of
    // it is answered with a refusal.
    EXPECT_EQ(appended, (QStringList{QStringLiteral("401/Pasiv"), QStringLiteral("4111/Activ")}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ts.mesaje.empty());
}

TEST_F(AccountPickerUi, AnotherAreasCodeIsOpenedAndAnsweredThroughTheShellsPickers)
{
    QString scris;
    // The code is registered with the shell under the window's name and not in modes(). The
    // receiver reads the row by column name, so it needs no type from setup.
    ts.services.pickers().add(QStringLiteral("TForm33"), 111, [&](const shell::PickedRow& r) {
        scris = r.text(QStringLiteral("DENCONT")) + u'/' + QString::number(r.integer(QStringLiteral("IDCONT")));
        return true;
    });
    EXPECT_TRUE(ts.services.pickers().canOpen(QStringLiteral("TForm33")));
    setup::TForm33& w = picker(111);
    choose(w, QStringLiteral("411"));
    EXPECT_EQ(ts.mesaje.last().text, u"Contul ales are analitice");
    EXPECT_TRUE(scris.isEmpty());
    choose(w, QStringLiteral("4111"));
    EXPECT_EQ(scris, u"4111/3");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AccountPickerUi, CurrencyAndPartnerCodesNarrowTheList)
{
    // The partner type is changed in December's chart alone, so the second list below also shows
    // that the working month is read.
    runAll(t->db, {QStringLiteral("update CONTURIVALUTA set SIMBOLMONEDA = 'EUR' where IDCONT = 4"),
                   QStringLiteral("update NCONT122024 set ALTTIP = '126' where IDCONT = 3")});
    EXPECT_EQ(listed(*picker(207).cxGrid2DBTableView1), QStringList{QStringLiteral("5121")});
    // "12" exactly: 401 and 411 have it, 4111 now has "126"
    EXPECT_EQ(listed(*picker(259).cxGrid2DBTableView1), (QStringList{QStringLiteral("401"), QStringLiteral("411")}));
    // Code 8 lists all four accounts again, so the narrowing of the codes before it does not stick
    // to the window.
    EXPECT_EQ(listed(*picker(8).cxGrid2DBTableView1).size(), 4);
}

} // namespace
