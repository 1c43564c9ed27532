// Every window the areas register, checked against the command tables and opened
// on a fixture company. A new window is covered by its registration line alone.

#include "admin/month_template.h"
#include "app/areas.h"
#include "app/tests/modal_watchdog.h"
#include "platform/testing/window_checks.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/commands/services.h"
#include "shell/testing/scripted_file_dialogs.h"
#include "shell/testing/company_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AllWindowsUi : public shell::test::Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        const QString cale = firma(1, QStringLiteral("Alfa SRL"));
        {
            // its working month's tables, as the month creation leaves them
            platform::db::Database db(cale);
            db.open();
            for (const admin::MonthStatement& st : admin::monthStatements(QStringLiteral("032026"), QString(), false))
                shell::test::run(db, st.sql);
        }
        services = std::make_unique<shell::Services>(ctx, *tg, mesaje, fisiere);
        registry = std::make_unique<shell::CommandRegistry>(tabele, *services);
        app::registerAreas(*registry, *services);
        ctx.IdUtilizator = 0;
        ctx.Autentificat = true;
        ASSERT_TRUE(services->companyChoice().AlegeSocietateaSiLuna(1, 0));
    }

    shell::ScriptedFileDialogs fisiere;
    const shell::CommandTables tabele = shell::CommandTables::load();
    std::unique_ptr<shell::Services> services;
    std::unique_ptr<shell::CommandRegistry> registry;
};

TEST_F(AllWindowsUi, EveryRegisteredWindowIsAWindowOfTheCommandTables)
{
    QSet<QString> ferestre;
    for (const shell::Command& c : tabele.commands())
        ferestre.insert(c.window);
    ASSERT_FALSE(registry->windowClasses().isEmpty());
    for (const QString& cls : registry->windowClasses())
        EXPECT_TRUE(ferestre.contains(cls)) << cls.toStdString();
}

TEST_F(AllWindowsUi, EveryRegisteredWindowHasItsCommandTargetsAndOpensOnACompanyWithoutAsking)
{
    for (const QString& cls : registry->windowClasses()) {
        SCOPED_TRACE(cls.toStdString());
        EXPECT_EQ(registry->checkWindowClass(cls), QStringList());

        mesaje.log.clear();
        QPointer<QWidget> w = qobject_cast<QWidget*>(registry->createWindow(cls));
        ASSERT_TRUE(w) << "not a window";
        {
            ModalWatchdog watchdog(w);
            w->show();
            QCoreApplication::processEvents();
            watchdog.closeModal();
            EXPECT_EQ(watchdog.found, QStringList()) << "modal windows left open after show";
        }
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
        w->close();
        delete w.data();
    }
}

// Usable on a 1366x768 screen and from the keyboard: it fits, its buttons have
// accelerators, no two controls share one, no caption or header is cut, and Esc
// closes it (nothing typed yet, so nothing to ask).
TEST_F(AllWindowsUi, EveryRegisteredWindowFitsTheScreenAndWorksFromTheKeyboard)
{
    for (const QString& cls : registry->windowClasses()) {
        SCOPED_TRACE(cls.toStdString());
        mesaje.log.clear();
        QPointer<QWidget> w = qobject_cast<QWidget*>(registry->createWindow(cls));
        ASSERT_TRUE(w);
        {
            ModalWatchdog watchdog(w);
            w->show();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(platform::testing::windowProblems(w).join(u'\n').toStdString(), "");
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << "Esc left it open";
        EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
        delete w.data();
    }
}

} // namespace
