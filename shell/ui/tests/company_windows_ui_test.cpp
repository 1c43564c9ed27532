/*
 * Drives the company and month windows through their real widgets, by button clicks and key
 * presses, and checks the working context they leave behind. The fixture sets up one user with
 * rights to two companies, the second pointing to a database file that doesn't exist, so a choice
 * can be made to succeed or fail by row. Each test first chooses company 1 directly, because the
 * windows are tried from an already working state.
 */
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "shell/testing/scripted_file_dialogs.h"
#include "shell/ui/company_list_window.h"
#include "shell/ui/month_list_window.h"
#include "shell/testing/company_fixture.h"
#include "shell/ui/shell_commands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace shell::test;
using shell::TForm510;
using shell::TForm511;

namespace {

class CompanyWindowsUi : public Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        utilizator(5, QStringLiteral("ana"));
        ctx.IdUtilizator = 5;
        firma(1, QStringLiteral("Alfa SRL"));
        firma(2, QStringLiteral("Beta SA"));
        drept(1, 5);
        drept(2, 5);
        // Makes Beta SA the company that cannot be opened.
        run(tg->useri, QStringLiteral("update FIRMENEW set CODSERVER='lipsa.fdb' where ID=2"));
        services = std::make_unique<shell::Services>(ctx, *tg, mesaje, fisiere);
        registry = std::make_unique<shell::CommandRegistry>(tabele, *services);
        shell::registerWindows(*registry, *services);
        alegere = &services->companyChoice();
        // The list is read at each call, so a test can pretend that windows are open or closed by
        // changing deschise between clicks.
        alegere->ferestreDeschise = [this] { return deschise; };
    }
    // Declared before the services and the registry that are built on them, and therefore
    // destroyed after them.
    shell::ScriptedFileDialogs fisiere;
    const shell::CommandTables tabele = shell::CommandTables::load();
    std::unique_ptr<shell::Services> services;
    std::unique_ptr<shell::CommandRegistry> registry;
    shell::AlegereSocietate* alegere = nullptr;
    QStringList deschise;
};

TEST_F(CompanyWindowsUi, CompanyWindowChoosesOrReportsUnavailable)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    ASSERT_EQ(registry->runComponent(QStringLiteral("dxNavBar1Item14")), shell::CommandOutcome::Opened);
    QPointer<TForm511> f = registry->window<TForm511>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->cxGrid1->data().rowCount(), 2);
    EXPECT_EQ(f->cxGrid1->currentRow(), 1);   // positioned on the last company
    EXPECT_EQ(f->cxGrid1->footerText(0), QStringLiteral("2"));
    // The current row is Beta SA, so this choice fails. The checks below show that the failure
    // leaves company 1 selected, its database open and the window in place.
    f->BitBtn1->click();
    // the Part's text, then why: the company's file is missing
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Societatea aleasa nu este disponibila \rBaza de date \"%1\" nu exista !!! ")
                                     .arg(dir.filePath(QStringLiteral("lipsa.fdb"))));
    EXPECT_EQ(ctx.IdFirma, 1);
    EXPECT_TRUE(tg->dgest.isOpen());
    ASSERT_TRUE(f);
    deschise = {QStringLiteral("TForm41")};
    f->cxGrid1->positionOnRow(0);
    mesaje.log.clear();
    f->BitBtn1->click();   // a guarded window is open: nothing, silently
    EXPECT_TRUE(mesaje.empty());
    EXPECT_FALSE(ctx.Autentificat);
    deschise.clear();
    f->BitBtn1->click();
    EXPECT_TRUE(ctx.Autentificat);
    // The test runs no event loop, so the window's deferred deletion has to be delivered by hand
    // before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
}

TEST_F(CompanyWindowsUi, MonthWindowListsLocksAndChooses)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    // A second month beside the one from the fixture; its SIMBOL and ANUL together give the suffix
    // 042026 expected below.
    run(tg->dgest, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (2, 'Aprilie', '04', '2026')"));
    TForm510 f(*services);
    f.show();
    ASSERT_EQ(f.cxGrid1->data().rowCount(), 2);
    EXPECT_EQ(f.cxGrid1->currentRow(), 0);   // the working month
    EXPECT_FALSE(f.Blocheazaluna1->isEnabled());   // user 5 lacks operation 978
    f.cxGrid1->positionOnRow(1);
    // Called directly, since the menu action is disabled for this user.
    f.Blocheaza(shell::BlocareLuna::BlocheazaLuna);
    EXPECT_EQ(f.cxGrid1->value(1, QStringLiteral("ISINCHIS")).toString(), u"Blocata");
    EXPECT_EQ(f.cxGrid1->currentRow(), 1) << "back on the month locked";
    f.BitBtn1->click();
    EXPECT_EQ(ctx.sufixLuna(), u"042026");
    EXPECT_TRUE(ctx.LunaInchisa);
    EXPECT_FALSE(f.isVisible());

    // Enter on the grid chooses as "&Alege" does; Esc closes without a choice
    f.show();
    f.cxGrid1->positionOnRow(0);
    QTest::keyClick(f.cxGrid1->view(), Qt::Key_Return);
    EXPECT_EQ(ctx.sufixLuna(), u"032026");
    EXPECT_FALSE(f.isVisible());
    f.show();
    // The other month is made current first, so the unchanged suffix proves that Esc did not
    // choose it.
    f.cxGrid1->positionOnRow(1);
    QTest::keyClick(f.cxGrid1->view(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ctx.sufixLuna(), u"032026");
}

TEST_F(CompanyWindowsUi, CompanyWindowChoosesOnEnterAndClosesOnEsc)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    TForm511 f(*services);
    f.show();
    ASSERT_EQ(f.cxGrid1->data().rowCount(), 2);
    QTest::keyClick(f.cxGrid1->view(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ctx.IdFirma, 1);

    f.show();
    f.cxGrid1->positionOnRow(0);
    // The keypad's Enter is a different key code from Return, which the month test uses.
    QTest::keyClick(f.cxGrid1->view(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(ctx.Autentificat);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
