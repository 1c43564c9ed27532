// The re-closing window opened by its command on a company with November and
// December 2024: a run with every section cleared moves the working month and
// closes the window; a user without the fixed-asset and payroll rights cannot
// tick those sections. Also the viewer of posted notes, opened by another
// area through the shell.

#include "ledger/tests/journal_fixture.h"
#include "ledger/ui/ledger_commands.h"
#include "ledger/ui/month_reclose_window.h"
#include "ledger/ui/posting_note_viewer.h"
#include "platform/testing/test_databases.h"
#include "platform/ui/grid.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/testing/test_services.h"

#include <QCheckBox>
#include <QTemporaryDir>

using namespace ledger;
using namespace ledger::test;

namespace {

// Drives two ledger windows through the shell, over a copy of the company database in a temporary
// directory. SetUp creates the two months, puts the working context on November and registers the
// windows with the test services. One test starts the re-closing by its command and looks at the
// context it leaves; the other asks for a posted note through the state shared in the services and
// reads the window that comes up.
class MonthRecloseUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts.tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), dir));
        ts.tg.dgest.open();
        // November is made without a preceding month and December from November, so the statements
        // have to run in this order.
        QStringList sql;
        for (const admin::MonthStatement& st : admin::monthStatements(QStringLiteral("112024"), QString(), false))
            sql << st.sql;
        for (const admin::MonthStatement& st : admin::monthStatements(QStringLiteral("122024"), QStringLiteral("112024"), false))
            sql << st.sql;
        runAll(ts.tg.dgest, sql);
        runAll(ts.tg.dgest, {"insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (gen_id(GIDLUNA, 1), 'Noiembrie', '11', '2024', 'T')",
                             "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'Decembrie', '12', '2024')"});
        conturileLunii(ts.tg.dgest, "112024");
        ts.ctx.LunaCurenta = "11";
        ts.ctx.AnulCurent = "2024";
        ts.ctx.LunaStr = "Noiembrie";
        // The context points at the first row inserted above, whose generated id is 1; December's
        // is 2, which the first test expects after the run.
        ts.ctx.IdLunaCurenta = 1;
        ts.ctx.NumePrenumeUtilizator = "Ion Pop";
        // The check reads refuzate when it is called, so a test can fill the list after SetUp; the
        // first test does so before it opens the window.
        ts.services.setRightsCheck([this](int op) { return !refuzate.contains(op); });
        registerWindows(ts.registry, ts.services);
    }

    // Declared before ts, hence destroyed after it: the directory must outlive the database open
    // inside it.
    QTemporaryDir dir;
    shell::TestServices ts;
    QList<int> refuzate;
};

TEST_F(MonthRecloseUi, FaraSectiuniMutaLunaDeLucruSiInchideFereastra)
{
    refuzate = {396, 342};
    ts.registry.runComponent(QStringLiteral("dxBarLargeButton288"));
    auto* f = ts.registry.window<TForm124>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->cxCheckBox2->isEnabled());
    EXPECT_FALSE(f->cxCheckBox1->isEnabled());
    EXPECT_TRUE(f->cxCheckBox6->isChecked());
    for (QCheckBox* b : {f->cxCheckBox6, f->cxCheckBox5, f->cxCheckBox4, f->cxCheckBox3})
        b->setChecked(false);
    f->LMDButton1Click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(ts.ctx.LunaCurenta, QStringLiteral("12"));
    EXPECT_EQ(ts.ctx.IdLunaCurenta, 2);
    EXPECT_EQ(ts.ctx.LunaStr, QStringLiteral("Decembrie"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(MonthRecloseUi, AltaZonaDeschideNotaPostataPrinShell)
{
    nomenclatoareleNotei(ts.tg.dgest);
    runAll(ts.tg.dgest, {"update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)",
                         "insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, IDCONTD, IDCONTC, VALOARE, NRDOC, TIPDOC, "
                         "DATA, IDPARTD, IDPARTC, ISDELL) values (77, 1, 1, 30, 40, 125, 'Z-1', 'MON', '2024-11-05', 0, 0, 'F')"});
    const shell::VizualizareNote& v = ts.services.state<shell::VizualizareNote>();
    ASSERT_TRUE(v.disponibila());
    // The date lies in November, the month whose journal holds the row with id 77.
    v.arata(77, QDate(2024, 11, 5), QStringLiteral("Raport Z"));
    TForm149* f = FereastraContarii(ts.services);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Raport Z"));
    ASSERT_EQ(f->cxGrid1DBTableView1->data().rowCount(), 1);
    EXPECT_EQ(f->cxGrid1DBTableView1->value(0, QStringLiteral("VALOARE")).toDouble(), 125.0);
    f->close();
}

} // namespace
