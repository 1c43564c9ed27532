/*
 * Checks that the steps run when the main window shows fill the length conversion factors from the
 * open company's UMTRANSFORM table. The fixture sets up a user with a right to one company, then
 * builds the services and registers the catalog on them.
 */
#include "catalog/length_units.h"
#include "catalog/ui/catalog_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "shell/testing/company_fixture.h"
#include "shell/testing/scripted_file_dialogs.h"

#include <gtest/gtest.h>

using namespace shell::test;

namespace {

class LengthUnitsUi : public Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        utilizator(5, QStringLiteral("ana"));
        ctx.IdUtilizator = 5;
        firma(1, QStringLiteral("Alfa SRL"));
        drept(1, 5);
        services = std::make_unique<shell::Services>(ctx, *tg, mesaje, fisiere);
        registry = std::make_unique<shell::CommandRegistry>(tabele, *services);
        catalog::registerWindows(*registry, *services);
    }
    shell::ScriptedFileDialogs fisiere;
    const shell::CommandTables tabele = shell::CommandTables::load();
    // Members are destroyed in reverse order, so the registry goes before the services it was
    // built on, and both go before the dialogs and tables above.
    std::unique_ptr<shell::Services> services;
    std::unique_ptr<shell::CommandRegistry> registry;
};

TEST_F(LengthUnitsUi, ShowStepsLoadTheLengthUnitFactorsOfTheOpenCompany)
{
    ASSERT_TRUE(services->companyChoice().AlegeSocietateaSiLuna(1, 5));
    run(tg->dgest, QStringLiteral("insert into UMTRANSFORM (ID, TIP, UM1, UM2, UNIT2) values (1, 0, 'cm', 'm', 0.01)"));
    // The reference is taken before the steps run. An unknown pair gives 0, although the row is
    // already in the table; the same object must answer 0.01 afterwards.
    const catalog::ConversiiLungime& conversii = services->state<catalog::ConversiiLungime>();
    EXPECT_EQ(conversii.FactorConversieUM(QStringLiteral("cm"), QStringLiteral("m")), 0.0);
    services->runShowSteps();
    EXPECT_DOUBLE_EQ(conversii.FactorConversieUM(QStringLiteral("cm"), QStringLiteral("m")), 0.01);
    // The load must not leave the shared read transaction open.
    EXPECT_FALSE(tg->rTrans.inTransaction());
}

} // namespace
