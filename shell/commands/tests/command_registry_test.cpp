/*
 * Runs commands by component name, quick code and quick-menu number through a CommandRegistry and
 * checks which window opens, in what state, and with which outcome. A test registers a factory for
 * a class name, runs a command, then reads the window's log and the operation numbers the rights
 * check collected. The component names, numbers and steps come from the command tables, so a
 * changed table row can fail a test here. Windows outlive the command that opened them unless it
 * was modal, so Fixture deletes the leftovers after each test. One test uses real widgets instead
 * of fakes, and the last builds its own registry to see when the tables are read.
 */
#include "shell/commands/command_registry.h"
#include "shell/testing/test_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

using namespace shell;

// Real window classes inside an area namespace, as add<W>() meets them.
namespace probe {

// The bare class name matters: the registry is expected to key this class as TForm67, the name the
// tables use and mark as freed on close.
class TForm67 : public QWidget {   // "Dosar articole": freed when it closes
    Q_OBJECT
public:
    explicit TForm67(Services& services, QWidget* parent = nullptr) : QWidget(parent), services(services) {}
    // Empty on purpose: the table step "call SeteazaModAlegere 0" needs a method of this name to
    // reach, and this test looks only at the window's lifetime.
    Q_INVOKABLE void SeteazaModAlegere(int) {}
    // Kept so the test can compare addresses and see that the window was built on the fixture's
    // own Services, not on a copy.
    Services& services;
};

class TForm93 : public QWidget {   // kept when it closes
    Q_OBJECT
public:
    explicit TForm93(Services&, QWidget* parent = nullptr) : QWidget(parent) {}
    Q_INVOKABLE void SeteazaModAlegere(int) {}
};

} // namespace probe

namespace {

// Stands in for a window: records the setters called and how it was shown.
class FakeWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString windowTitle MEMBER windowTitle)
    Q_PROPERTY(int ModAlegere MEMBER modAlegere)
public:
    // Each name becomes a child control, so table steps that address a control by name find a
    // target. A window made without names has no controls.
    explicit FakeWindow(const QStringList& controls = {})
    {
        // Counts for the whole test process and is not reset between tests, so compare it with a
        // value taken earlier, never with a fixed number.
        ++created;
        for (const QString& c : controls)
            makeControl(c);
    }
    ~FakeWindow() override { ++destroyed; }
    // Q_INVOKABLE lets a step reach the setter by name. The argument goes into the log, so "call
    // SeteazaModAlegere 0" leaves the entry "SeteazaModAlegere 0".
    Q_INVOKABLE void SeteazaModAlegere(int v) { log << QStringLiteral("SeteazaModAlegere %1").arg(v); }
    Q_INVOKABLE void SeteazaModificare(int v) { log << QStringLiteral("SeteazaModificare %1").arg(v); }
    Q_INVOKABLE void SeteazaIsAjustareStoc(int v) { log << QStringLiteral("SeteazaIsAjustareStoc %1").arg(v); }
    Q_INVOKABLE void SeteazaTipAtribut(int v) { log << QStringLiteral("SeteazaTipAtribut %1").arg(v); }
    // Logged in the same list as the setters, so the log also proves order: a setter entry before
    // "show" means the step ran before the window appeared.
    Q_INVOKABLE void show() { log << QStringLiteral("show"); }
    Q_INVOKABLE void exec() { log << QStringLiteral("exec"); }

    void makeControl(const QString& name);

    QString windowTitle;
    int modAlegere = -1;
    QStringList log;
    static inline int created = 0;
    static inline int destroyed = 0;
};

// Starts out enabled and with rows, the opposite of what the disabling and emptying steps leave
// behind, so a step that did nothing is noticed.
class FakeControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(int rowCount MEMBER rowCount)
public:
    QString text;
    bool enabled = true;
    int rowCount = 5;
};

// Defined outside the class because it needs the complete FakeControl type.
void FakeWindow::makeControl(const QString& name)
{
    auto* c = new FakeControl;
    c->setObjectName(name);
    // Parenting makes the control findable through findChild() and has it deleted together with
    // the window.
    c->setParent(this);
}

// qobject_cast gives null for a null pointer and for another class, so callers can pass on
// whatever the registry returns.
FakeWindow* fake(QObject* o) { return qobject_cast<FakeWindow*>(o); }

struct Fixture : ::testing::Test {
    Fixture()
    {
        // Set in the constructor body, when checked and allow already exist. Every asked number is
        // recorded before the answer, so denied commands show up in checked too.
        s.services.setRightsCheck([this](int op) {
            checked << op;
            return allow;
        });
    }

    // Must stay the first member: the two references below bind to parts of it during
    // construction.
    TestServices s;
    WorkingContext& context = s.ctx;
    CommandRegistry& registry = s.registry;
    QList<int> checked;
    bool allow = true;

    void TearDown() override
    {
        // A class with no open window yields null, which delete ignores. A new test that leaves a
        // window of another class open must add that class here.
        for (const char* cls : {"TForm67", "TForm93", "TForm111", "TForm121", "TForm505", "TForm41", "TForm55"})
            delete registry.window(QString::fromLatin1(cls));
    }
    void add(const char* cls, QStringList controls = {})
    {
        // The list is captured by value because the factory runs later, after add() has returned,
        // and possibly more than once.
        registry.registerWindow(QString::fromLatin1(cls), {.create = [controls] { return new FakeWindow(controls); }});
    }
    FakeWindow* current(const char* cls) { return fake(registry.window(QString::fromLatin1(cls))); }
};

using CommandRegistryTest = Fixture;

} // namespace

TEST_F(CommandRegistryTest, UnregisteredWindowIsUnavailableAndOpensNothing)
{
    const int before = FakeWindow::created;
    EXPECT_FALSE(registry.isComponentAvailable(QStringLiteral("dxBarLargeButton2")));
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton2")), CommandOutcome::Unavailable);
    // No right was asked for: a command whose window class is not registered is turned away before
    // the rights check.
    EXPECT_TRUE(checked.isEmpty());
    add("TForm67");
    EXPECT_TRUE(registry.isComponentAvailable(QStringLiteral("dxBarLargeButton2")));
    EXPECT_TRUE(registry.isHandlerAvailable(QStringLiteral("dxBarLargeButton2Click")));
    // Neither registering a class nor asking about availability may build a window.
    EXPECT_EQ(FakeWindow::created, before);
    // Unknown means that no command has this name; Unavailable, above, means the command exists
    // but its window class is not registered.
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxNoSuchButton")), CommandOutcome::Unknown);
}

TEST_F(CommandRegistryTest, DeniedRightOpensNoWindow)
{
    add("TForm67");
    allow = false;
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton2")), CommandOutcome::Denied);
    // 28 is the operation number in this command's table row.
    EXPECT_EQ(checked, QList<int>({28}));
    EXPECT_EQ(registry.window(QStringLiteral("TForm67")), nullptr);
}

TEST_F(CommandRegistryTest, StandardCommandKeepsOneWindowAndReappliesSteps)
{
    add("TForm67");
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton2")), CommandOutcome::Opened);
    FakeWindow* first = current("TForm67");
    ASSERT_NE(first, nullptr);
    // the navigation-bar item runs the same handler
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxNavBar1Item16")), CommandOutcome::Opened);
    EXPECT_EQ(current("TForm67"), first);
    // Two runs give four entries: the steps are applied again on every run, ahead of showing, even
    // though the window is reused.
    EXPECT_EQ(first->log, QStringList({"SeteazaModAlegere 0", "show", "SeteazaModAlegere 0", "show"}));
    EXPECT_EQ(checked, QList<int>({28, 28}));

    delete first;  // the window freed itself on close
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton2")), CommandOutcome::Opened);
    ASSERT_NE(current("TForm67"), nullptr);
    // The log tells the new window from the old one, since a new object may land at the old
    // address. One round of entries means a fresh window.
    EXPECT_EQ(current("TForm67")->log, QStringList({"SeteazaModAlegere 0", "show"}));
}

TEST_F(CommandRegistryTest, QuickCodesApplyTheirDifferences)
{
    add("TForm93");
    add("TForm111");
    add("TForm41", {"lc", "sv"});
    // The row of quick code 10 omits the SeteazaModAlegere step of its command, so only "show" is
    // logged.
    ASSERT_EQ(registry.runQuickCode(10), CommandOutcome::Opened);
    EXPECT_EQ(current("TForm93")->log, QStringList({"show"}));  // selection mode left as it was
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton223")), CommandOutcome::Opened);
    EXPECT_EQ(current("TForm93")->log, QStringList({"show", "SeteazaModAlegere 0", "show"}));

    checked.clear();
    ASSERT_EQ(registry.runQuickCode(12), CommandOutcome::Opened);
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton644")), CommandOutcome::Opened);
    // Quick code 12 carries its own operation number, 365, which is checked in place of its
    // command's; the button checks 1296.
    EXPECT_EQ(checked, QList<int>({365, 1296}));

    checked.clear();
    // Blanks around the text are ignored and the slash is required. Code 81 leads to the command
    // of dxBarLargeButton27, whose operation is 107.
    ASSERT_EQ(registry.runQuickCodeText(QStringLiteral(" /81 ")), CommandOutcome::Opened);
    EXPECT_EQ(checked, QList<int>({107}));
    auto* grid = current("TForm41")->findChild<FakeControl*>(QStringLiteral("lc"));
    // The step "grid_empty lc" brought the count down from the initial 5.
    EXPECT_EQ(grid->rowCount, 0);

    checked.clear();
    // In turn: nothing, no slash, no number, not a number, and a number that no quick code has.
    for (const char* text : {"", "81", "/", "/abc", "/64"})
        EXPECT_EQ(registry.runQuickCodeText(QString::fromLatin1(text)), CommandOutcome::Unknown) << text;
    EXPECT_TRUE(checked.isEmpty());
}

TEST_F(CommandRegistryTest, NewEachTimeAndModalVariants)
{
    context.AtributArticol1 = QStringLiteral("Culoare");
    add("TForm505");
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton929")), CommandOutcome::Opened);
    // QPointer turns null if the registry destroys the first window, so the check after the second
    // run proves that it stayed open.
    QPointer<FakeWindow> first = current("TForm505");
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton929")), CommandOutcome::Opened);
    ASSERT_TRUE(first);
    EXPECT_NE(current("TForm505"), first.data());
    // The table caption is "Dosar {AtributArticol1}", filled in from the context value set above.
    EXPECT_EQ(current("TForm505")->windowTitle, QLatin1String("Dosar Culoare"));
    // The registry now refers to the second window only, so TearDown could not reach this one.
    delete first.data();

    // modal, new each time, freed after
    int made = 0;
    QList<QPointer<FakeWindow>> windows;
    QStringList shown;
    registry.registerWindow(QStringLiteral("TForm173"), {.create =
                                                             [&] {
                                                                 ++made;
                                                                 auto* w = new FakeWindow;
                                                                 windows << w;
                                                                 return w;
                                                             },
                                                         .showModal = [&](QObject* w) { shown << fake(w)->log; }});
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton7")), CommandOutcome::Opened);
    EXPECT_EQ(made, 2);
    // The snapshot is taken inside showModal, so the steps ran before it. No "show" or "exec"
    // entry appears because showModal does the showing itself.
    EXPECT_EQ(shown, QStringList({"SeteazaModificare 0", "SeteazaModificare 0"}));
    EXPECT_FALSE(windows[0]);
    EXPECT_FALSE(windows[1]);
    EXPECT_EQ(registry.window(QStringLiteral("TForm173")), nullptr);
}

TEST_F(CommandRegistryTest, ClosedMonthStopsOrDisables)
{
    add("TForm55");
    add("TForm121", {"BitBtn5"});
    context.LunaInchisa = true;
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton73")), CommandOutcome::Stopped);
    EXPECT_EQ(checked, QList<int>({122}));  // the rights check comes first
    // The stop comes before the window is built, not merely before it is shown.
    EXPECT_EQ(registry.window(QStringLiteral("TForm55")), nullptr);

    // Here the closed month does not stop the command: the step "enabled_if_month_open BitBtn5"
    // only switches the control off.
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton21")), CommandOutcome::Opened);
    auto* save = current("TForm121")->findChild<FakeControl*>(QStringLiteral("BitBtn5"));
    EXPECT_FALSE(save->enabled);
    context.LunaInchisa = false;
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton21")), CommandOutcome::Opened);
    // The window is reused, so save is still valid. The step must set the control both ways, or it
    // would stay disabled from the first run.
    EXPECT_TRUE(save->enabled);
    EXPECT_EQ(current("TForm121")->log,
              QStringList({"SeteazaIsAjustareStoc 0", "SeteazaModificare 1", "show", "SeteazaIsAjustareStoc 0",
                           "SeteazaModificare 1", "show"}));
}

TEST_F(CommandRegistryTest, GuardsAndSpecialCommands)
{
    int made = 0;
    registry.registerWindow(QStringLiteral("TForm363"), {.create = [&] {
                                                             ++made;
                                                             return new FakeWindow;
                                                         }});
    // the employee-month check is not registered yet
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarButton4")), CommandOutcome::Unavailable);
    registry.registerGuard(QStringLiteral("employee_month"), [] { return false; });
    // A guard that is not registered makes the command Unavailable; one that returns false makes
    // it Stopped. Neither counts as passing.
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarButton4")), CommandOutcome::Stopped);
    EXPECT_EQ(made, 0);
    // quick code 103 skips the check and opens a modal window freed after
    EXPECT_EQ(registry.runQuickCode(103), CommandOutcome::Opened);
    // The guard still returns false at this point, so the one window made shows that the quick
    // code did not consult it.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry.window(QStringLiteral("TForm363")), nullptr);

    // An action command depends on a registered action just as a window command depends on a
    // registered class.
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton20")), CommandOutcome::Unavailable);
    int exits = 0;
    registry.registerAction(QStringLiteral("exit"), [&] { ++exits; });
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton20")), CommandOutcome::Ran);
    EXPECT_EQ(exits, 1);

    checked.clear();
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton156")), CommandOutcome::Nothing);
    // A command that does nothing still has its right checked, which is why it is Denied further
    // down.
    EXPECT_EQ(checked, QList<int>({275}));
    allow = false;
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton156")), CommandOutcome::Denied);
    // This item has no handler. The answer is Unknown even while rights are refused, so the lookup
    // comes before the rights check.
    EXPECT_EQ(registry.runComponent(QStringLiteral("dxNavBar1Item8")), CommandOutcome::Unknown);
}

TEST_F(CommandRegistryTest, QuickMenuRunsTheLinkedCommand)
{
    add("TForm67");
    EXPECT_EQ(registry.runQuickMenu(2), CommandOutcome::Opened);
    EXPECT_EQ(current("TForm67")->log, QStringList({"SeteazaModAlegere 0", "show"}));
    // 189 and 828 are entry numbers without a link in the quick-menu table.
    EXPECT_EQ(registry.runQuickMenu(189), CommandOutcome::Unknown);
    EXPECT_EQ(registry.runQuickMenu(828), CommandOutcome::Unknown);
}

TEST_F(CommandRegistryTest, CheckWindowClassFindsMissingTargets)
{
    add("TForm41", {"lc"});  // "sv" missing
    const QStringList problems = registry.checkWindowClass(QStringLiteral("TForm41"));
    // Exactly one problem: "lc" was made and the called setters exist, so only the missing "sv"
    // may be reported.
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].contains(QLatin1String("sv")));
    add("TForm67");
    EXPECT_TRUE(registry.checkWindowClass(QStringLiteral("TForm67")).isEmpty());
    // An unregistered class must be reported; an empty list would read as a class in good order.
    EXPECT_FALSE(registry.checkWindowClass(QStringLiteral("TForm999")).isEmpty());
    // checking neither keeps nor shows a window
    EXPECT_EQ(registry.window(QStringLiteral("TForm41")), nullptr);
}

TEST_F(CommandRegistryTest, AddedClassIsKeyedWithoutItsNamespaceBuiltOnTheServicesAndFreedAsTheTablesSay)
{
    registry.add<probe::TForm67>();
    registry.add<probe::TForm93>();
    EXPECT_TRUE(registry.isWindowRegistered(QStringLiteral("TForm67")));
    EXPECT_FALSE(registry.isWindowRegistered(QStringLiteral("probe::TForm67")));
    EXPECT_EQ(&s.services.commands(), &registry);

    // Opens real widgets, so a QApplication must exist before this test runs.
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton2")), CommandOutcome::Opened);
    QPointer<probe::TForm67> freed = registry.window<probe::TForm67>();
    ASSERT_TRUE(freed);
    EXPECT_EQ(&freed->services, &s.services);
    EXPECT_TRUE(freed->isVisible());
    ASSERT_EQ(registry.runComponent(QStringLiteral("dxBarLargeButton223")), CommandOutcome::Opened);
    QPointer<probe::TForm93> kept = registry.window<probe::TForm93>();
    ASSERT_TRUE(kept);

    freed->close();
    kept->close();
    // A window with WA_DeleteOnClose is deleted through a posted event. No event loop runs here,
    // so without this line the window would still exist at the checks below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freed.isNull());
    EXPECT_EQ(registry.window<probe::TForm67>(), nullptr);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(registry.window<probe::TForm93>(), kept.data());

    // a window opening another class's window takes the same shared reference
    EXPECT_EQ(registry.sharedWindow<probe::TForm93>(), kept.data());
    // The earlier TForm67 is gone, so this has to build a new one, which the registry then returns
    // as the open window.
    probe::TForm67* made = registry.sharedWindow<probe::TForm67>();
    ASSERT_TRUE(made);
    EXPECT_EQ(registry.window<probe::TForm67>(), made);
    // Freeing on close must be set up on this path as well, not only when a command opens the
    // window.
    EXPECT_TRUE(made->testAttribute(Qt::WA_DeleteOnClose));
    delete made;
    delete kept.data();
}

TEST(CommandRegistryLazyTables, ReadOnceWhenFirstNeededNotWhenBuilt)
{
    TestServices s;
    int reads = 0;
    // Declared after s and reads, so it is destroyed before the services and the counter it refers
    // to.
    CommandRegistry lazy(
        [&reads] {
            ++reads;
            return CommandTables::load();
        },
        s.services);
    lazy.registerWindow(QStringLiteral("TForm67"), {.create = [] { return new FakeWindow(QStringList()); }});
    EXPECT_EQ(reads, 0);
    // Building a registry on the services makes it the one that commands() returns, in place of
    // the one s holds.
    EXPECT_EQ(&s.services.commands(), &lazy);

    EXPECT_TRUE(lazy.isComponentAvailable(QStringLiteral("dxBarLargeButton2")));
    EXPECT_EQ(lazy.tables().places().size(), s.tables.places().size());
    // Two uses, the availability query and tables(), but one read: the loaded tables are kept.
    EXPECT_EQ(reads, 1);
}

#include "command_registry_test.moc"
