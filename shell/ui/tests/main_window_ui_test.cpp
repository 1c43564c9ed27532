/*
 * Drives the main window TForm1 with fake command windows and a rights check the tests control.
 * Ribbon buttons, quick codes and the quick search all end in a command that asks for a right and
 * then creates or reuses its window. The fixture registers just two window classes, so the tests
 * see both commands that can run and commands that can't. Calls are counted in the fixture and in
 * the fake windows, which shows whether a step ran, how often, and what stopped it. The remaining
 * tests cover the status bar, the steps and timers started on show, and the layout.
 */
#include "platform/db/db_error.h"
#include "platform/testing/test_databases.h"
#include "platform/testing/window_checks.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/core/company_choice.h"
#include "shell/core/data_module.h"
#include "shell/testing/scripted_messages.h"
#include "shell/testing/test_services.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon_bar.h"

#include <QAction>
#include <QDate>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

using namespace shell;

namespace {

// Stands in for a real window class: counts what the commands do to it.
class FakeWindow : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE lets this be called by name through Qt's meta-object, so the caller need not
    // know the FakeWindow type.
    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere = mod; ++pregatiri; }
    // Starts at -1 so that a mode of 0 set by a command can be told from one that was never set.
    int modAlegere = -1;
    int pregatiri = 0;
};

// The services, registry, context and messages come from TestServices, which is constructed before
// the body below uses them.
struct MainWindowFixture : TestServices {
    MainWindowFixture() : users(QStringLiteral("users"))
    {
        // Notes the operation before answering, so refused requests are recorded too. With permise
        // empty, as at the start, every operation is refused.
        services.setRightsCheck([this](int op) {
            verificari.push_back(op);
            return permise.count(op) > 0;
        });
        tg.useri.setPath(users.path);
        tg.useri.open();
        ctx.IdUtilizator = 0;
        // Only these two classes can be opened. The lambda keeps a copy of the pointer cls, which
        // stays valid because it points to a string literal.
        for (const char* cls : {"TForm67", "TForm41"})
            registry.registerWindow(QString::fromLatin1(cls), {.create = [this, cls]() -> QObject* {
                                                                  auto* w = new FakeWindow;
                                                                  w->setObjectName(QString::fromLatin1(cls));
                                                                  // Closing then deletes the window, which the reuse
                                                                  // test needs in order to see a second one created.
                                                                  w->setAttribute(Qt::WA_DeleteOnClose);
                                                                  ++create;
                                                                  return w;
                                                              }});
        // Created last, once the users database is open and both window classes are registered.
        form = std::make_unique<TForm1>(services);
    }
    // Gives null when no such window exists, since qobject_cast passes a null pointer through.
    FakeWindow* window(const char* cls) { return qobject_cast<FakeWindow*>(registry.window(QString::fromLatin1(cls))); }

    std::set<int> permise;
    std::vector<int> verificari;
    int create = 0;
    platform::testing::TestDb users;
    // Declared last and so destroyed first, while the database and the counters its commands may
    // use still exist.
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST(MainWindowUi, RibbonHasTheThirteenTabsAndTheirGroupsInOrder)
{
    MainWindowFixture f;
    const QStringList tabs = {"Nomenclatoare", "Gestiune",    "Documente interne", "Logistica",   "Comercial",
                              "Productie",     "Proiecte",    "Salarii",           "Trezorerie",  "Mijloace fixe",
                              "Contabilitate", "Rapoarte stocuri", "Administrare"};
    // Stops here on a wrong count, so that the loop does not ask for tabs that aren't there.
    ASSERT_EQ(f.form->dxRibbon1->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(f.form->dxRibbon1->tabText(i), tabs[i]);
    EXPECT_EQ(f.form->dxRibbon1->groupTitles(QStringLiteral("Nomenclatoare")),
              QStringList({"Nomenclatoare", "Notificari", "Diverse", "Utile"}));
    EXPECT_EQ(f.form->dxRibbon1->groupTitles(QStringLiteral("Trezorerie")),
              QStringList({"Operatiuni trezorerie", "Flux trezorerie / Credite", "Clienti / Furnizori",
                           "Registru de casa"}));
    EXPECT_EQ(f.form->dxRibbon1->groupTitles(QStringLiteral("Administrare")),
              QStringList({"Administrare utilizatori", "Utile entitate comerciala", "Speciale",
                           "1-2-1 & Management"}));
}

// Follows one command through refusal, first opening, reuse, and opening again after the window
// was closed.
TEST(MainWindowUi, CommandsRunAfterTheRightsCheckAndReuseTheirWindow)
{
    MainWindowFixture f;
    f.form->ActualizeazaComenzile();
    QAction* dosar = f.form->dxRibbon1->action(QStringLiteral("dxBarLargeButton2"));   // "Dosar articole", op 28
    ASSERT_NE(dosar, nullptr);
    // Enabled although no right is granted yet: the state shows whether the window can be built,
    // and the right is asked for only on use.
    EXPECT_TRUE(dosar->isEnabled());

    // without the right nothing opens
    dosar->trigger();
    // One recorded request and no window show that the check came first and ended the command.
    EXPECT_EQ(f.verificari, std::vector<int>{28});
    EXPECT_EQ(f.create, 0);

    // The rights check reads this set at each call, so the change holds from the next trigger on.
    f.permise = {28};
    dosar->trigger();
    ASSERT_NE(f.window("TForm67"), nullptr);
    EXPECT_EQ(f.create, 1);
    EXPECT_EQ(f.window("TForm67")->modAlegere, 0);
    EXPECT_TRUE(f.window("TForm67")->isVisible());
    dosar->trigger();   // the same window again, brought to the front
    EXPECT_EQ(f.create, 1);
    // One preparation per successful trigger: a reused window is set up again, not just raised.
    EXPECT_EQ(f.window("TForm67")->pregatiri, 2);

    // closed: the next use makes a new one
    f.window("TForm67")->close();
    // The deletion after close() is only posted. No event loop runs here, so the event has to be
    // delivered by hand before the registry can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window("TForm67"), nullptr);
    dosar->trigger();
    EXPECT_EQ(f.create, 2);
}

TEST(MainWindowUi, UnregisteredCommandsAreDisabledAndDoNothing)
{
    MainWindowFixture f;
    f.form->ActualizeazaComenzile();
    QAction* articolNou = f.form->dxRibbon1->action(QStringLiteral("dxBarLargeButton1"));   // TForm2, not registered
    ASSERT_NE(articolNou, nullptr);
    EXPECT_FALSE(articolNou->isEnabled());
    // Calls the registry directly, past the disabled button, to show that the command refuses by
    // itself. The empty list below shows that it does so before asking for any right.
    EXPECT_EQ(f.registry.runComponent(QStringLiteral("dxBarLargeButton1")), CommandOutcome::Unavailable);
    EXPECT_TRUE(f.verificari.empty());
}

TEST(MainWindowUi, QuickCodeOpensTheSameWindowAfterItsOwnRightsCheck)
{
    MainWindowFixture f;
    f.form->show();
    f.permise = {107};
    // The blanks around the code are ignored: " /81 " acts as "/81", which asks for right 107 and
    // opens TForm41.
    f.form->cxTextEdit2->setText(QStringLiteral(" /81 "));
    f.form->cxTextEdit2KeyPress();
    EXPECT_TRUE(f.form->cxTextEdit2->text().isEmpty());
    EXPECT_EQ(f.verificari.back(), 107);
    ASSERT_NE(f.window("TForm41"), nullptr);
    EXPECT_EQ(f.create, 1);

    // not a code: emptied, nothing runs
    const size_t before = f.verificari.size();
    // Four ways to fail: no slash, no number, letters in place of a number, and a number that
    // belongs to no command.
    for (const char* text : {"81", "/", "/abc", "/99999"}) {
        f.form->cxTextEdit2->setText(QString::fromLatin1(text));
        f.form->cxTextEdit2KeyPress();
        EXPECT_TRUE(f.form->cxTextEdit2->text().isEmpty()) << text;
    }
    EXPECT_EQ(f.verificari.size(), before);
    EXPECT_EQ(f.create, 1);
}

TEST(MainWindowUi, QuickSearchFindsEntriesAndRunsTheirCommand)
{
    MainWindowFixture f;
    f.permise = {28};
    f.form->cxPopupEdit1->setText(QStringLiteral("DOSAR ARTICOLE"));
    f.form->InterogareMeniuKorvane();
    // Makes sure that the loop below has rows to check; with none it would pass without testing
    // anything.
    ASSERT_GT(f.form->cxGrid1->rowCount(), 0);
    for (int r = 0; r < f.form->cxGrid1->rowCount(); ++r)
        EXPECT_TRUE(f.form->cxGrid1->item(r, 1)->text().toLower().contains(QStringLiteral("dosar articole")));
    // ValideazaAlegereaMeniu acts on the grid's current row, so a row is chosen first. Capitals in
    // the search text still find the entry.
    f.form->cxGrid1->setCurrentCell(0, 1);
    f.form->ValideazaAlegereaMeniu();
    EXPECT_TRUE(f.form->cxPopupEdit1->text().isEmpty());
    EXPECT_EQ(f.create, 1);

    f.form->cxPopupEdit1->setText(QStringLiteral("nimic de gasit xyz"));
    f.form->InterogareMeniuKorvane();
    EXPECT_EQ(f.form->cxGrid1->rowCount(), 0);
    f.form->ValideazaAlegereaMeniu();   // an empty list does nothing
    EXPECT_EQ(f.create, 1);
}

TEST(MainWindowUi, StatusBarAndCompanyItems)
{
    MainWindowFixture f;
    f.ctx.NumeUtilizator = QStringLiteral(" ion ");
    f.ctx.NumeCalculator = QStringLiteral("statia1");
    f.ctx.DenumireFirma = QStringLiteral(" Firma Demo SRL ");
    f.ctx.LunaCurenta = QStringLiteral("03");
    f.ctx.AnulCurent = QStringLiteral("2024");
    f.ctx.LunaStr = QStringLiteral("Martie");
    // the texts of the month display reach the window as the program links them
    AlegereSocietate alegere(f.ctx, f.tg, f.mesaje);
    // The lambda holds a reference to f, which is declared before alegere and so outlives it.
    alegere.afiseaza = [&f](const TexteLunaDeLucru& t) { f.form->ActualizeazaSocietateaSiLuna(t); };
    f.form->CompleteazaBaraDeStare();
    alegere.AfiseazaLunaDeLucru();
    // The stored name is " ion "; the blanks are removed for display, as they are for the company
    // name further down.
    EXPECT_EQ(f.form->panou(0), QStringLiteral("Operator : ion"));
    EXPECT_EQ(f.form->panou(1), QStringLiteral("Computer : statia1"));
    // Romanian short date whatever the machine's locale
    EXPECT_EQ(f.form->panou(2), QStringLiteral("Data : ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Only the fixed beginning is compared, since the time changes while the test runs.
    EXPECT_TRUE(f.form->panou(3).startsWith(QStringLiteral("Ora : ")));
    EXPECT_TRUE(f.form->panou(4).startsWith(QStringLiteral("Nume : ")));
    EXPECT_EQ(f.form->cxBarEditItem1->text(), QStringLiteral("Firma Demo SRL"));
    EXPECT_EQ(f.form->cxBarEditItem2->text(), QStringLiteral("Martie - 2024"));
    // The button's caption carries the month's name, so the month display has to update the ribbon
    // as well as the two bar items.
    EXPECT_EQ(f.form->dxRibbon1->action(QStringLiteral("dxBarLargeButton245"))->text(),
              QStringLiteral("Fisa contului din luna Martie"));
    EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Firma Demo SRL  Martie 2024"));
}

TEST(MainWindowUi, ShowRunsTheAreasStepsAndTimersOnlyWithACompanyAndAFailingTickStopsOnlyItsTimer)
{
    for (const bool cuFirma : {false, true}) {
        SCOPED_TRACE(cuFirma);
        // Declared before the fixture so that the company database outlives the form and the
        // connection to it.
        platform::testing::TestDb firma(QStringLiteral("company"));
        MainWindowFixture f;
        if (cuFirma) {
            f.tg.dgest.setPath(firma.path);
            f.tg.dgest.open();
        }
        QStringList pasi;
        f.services.addShowStep([&] { pasi << QStringLiteral("unu"); });
        f.services.addShowStep([&] { pasi << QStringLiteral("doi"); });
        int cade = 0, merge = 0;
        f.services.addTimer(1, [&] {
            // The first run succeeds and the second throws. Later runs would go on counting
            // without throwing, so a final value of 2 proves that the timer was stopped after the
            // failure.
            if (++cade == 2)
                throw platform::db::DbError(0, QStringLiteral("fara conexiune"));
        });
        f.services.addTimer(1, [&] { ++merge; });

        f.form->show();
        // With a company the wait ends as soon as the second timer has run five times, and 2000 ms
        // is only the upper limit. Without one nothing counts, so the full 30 ms pass.
        QDeadlineTimer limita(cuFirma ? 2000 : 30);
        while (merge < 5 && !limita.hasExpired())
            QTest::qWait(5);
        if (!cuFirma) {
            EXPECT_TRUE(pasi.isEmpty());
            EXPECT_EQ(cade + merge, 0);
            continue;
        }
        // The steps run once each, in the order in which they were added.
        EXPECT_EQ(pasi, QStringList({QStringLiteral("unu"), QStringLiteral("doi")}));
        EXPECT_EQ(cade, 2);
        EXPECT_GE(merge, 5);
    }
}

// Usable down to a 1366x768 screen: the window takes what the screen leaves
// free, needs no more than fits, and every ribbon tab shows its captions whole.
TEST(MainWindowUi, FitsTheScreenAndShowsEveryRibbonCaptionWhole)
{
    MainWindowFixture f;
    f.form->show();
    const QSize ecran = f.form->screen()->availableGeometry().size();
    // expandedTo takes the larger value in each direction: a free area of 800x600 and a minimum of
    // 900x500 would give 900x600.
    EXPECT_EQ(f.form->size(), ecran.expandedTo(f.form->minimumSizeHint()));
    // on the smallest screen meant, its frame included
    const QSize cadru = f.form->frameGeometry().size() - f.form->size();
    // resize() sets the size without the frame, so the frame is subtracted to make the whole
    // window match the limit.
    f.form->resize(platform::testing::kLargestWindow - cadru);
    for (int i = 0; i < f.form->dxRibbon1->count(); ++i) {
        SCOPED_TRACE(f.form->dxRibbon1->tabText(i).toStdString());
        f.form->dxRibbon1->setCurrentIndex(i);
        // Lets the newly selected tab lay itself out before it is measured.
        QCoreApplication::processEvents();
        // The problems are joined into one text, so a failure prints them all and an empty text
        // means none.
        EXPECT_EQ(platform::testing::windowProblems(f.form.get()).join(u'\n').toStdString(), "");
    }
}

namespace {

// Finds the first button with a menu whose text begins with the caption and a blank. The blank
// keeps "Articole" from matching a longer word, but also means that a text with nothing after the
// caption is not found. Returns null if there is none.
QToolButton* dropDown(TForm1& form, const QString& caption)
{
    for (QToolButton* b : form.dxRibbon1->findChildren<QToolButton*>())
        if (b->menu() && b->text().startsWith(caption + QLatin1Char(' ')))
            return b;
    return nullptr;
}

// Compares the whole text and looks only at the menu's own entries, not into submenus.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// A command whose window is not built yet is disabled wherever it shows; a
// drop-down with nothing built is disabled as a whole.
TEST(MainWindowUi, CommandsNotBuiltYetShowDisabledEverywhereAndSaySoWhenTyped)
{
    MainWindowFixture f;
    f.form->ActualizeazaComenzile();
    QToolButton* articole = dropDown(*f.form, QStringLiteral("Articole"));   // holds "Dosar articole" (TForm67)
    QToolButton* parteneri = dropDown(*f.form, QStringLiteral("Parteneri"));
    ASSERT_TRUE(articole && parteneri);
    EXPECT_TRUE(articole->isEnabled());
    EXPECT_FALSE(parteneri->isEnabled());
    // hiding the one built item leaves nothing to choose
    f.form->dxRibbon1->setItemVisible(QStringLiteral("dxBarLargeButton2"), false);
    // The drop-down has to follow the hidden item at once: ActualizeazaComenzile is not called
    // again in between.
    EXPECT_FALSE(articole->isEnabled());

    QAction* cursuri = actionNamed(f.form->dxBarApplicationMenu1, QStringLiteral("Cursuri de schimb valutar"));
    ASSERT_TRUE(cursuri);
    EXPECT_FALSE(cursuri->isEnabled());

    // quick search: the entries not built yet are disabled and cannot be chosen;
    // the first that can run is the current one
    f.form->cxPopupEdit1->setText(QStringLiteral("articol"));
    f.form->InterogareMeniuKorvane();
    int dosarArticole = -1, neconstruite = 0;
    for (int r = 0; r < f.form->cxGrid1->rowCount(); ++r) {
        const bool activ = f.form->cxGrid1->item(r, 1)->flags() & Qt::ItemIsEnabled;
        // The text may occur in several rows; the first is kept, because that is the one expected
        // to be current.
        if (f.form->cxGrid1->item(r, 1)->text() == QStringLiteral("Dosar articole")) {
            EXPECT_TRUE(activ);
            if (dosarArticole < 0)
                dosarArticole = r;
        }
        // Adds one for each disabled row, as !activ counts as 1 when the entry can't run.
        neconstruite += !activ;
    }
    EXPECT_GT(neconstruite, 0);
    // Must be above 0, not just found: if the entry stood in the first row, being current would
    // not prove that disabled rows were skipped.
    ASSERT_GT(dosarArticole, 0);   // after entries not built yet
    EXPECT_EQ(f.form->cxGrid1->currentRow(), dosarArticole);
    // Row 0 is one of the disabled entries, so trying to select it must leave the current row as
    // it was.
    f.form->cxGrid1->setCurrentCell(0, 1);
    EXPECT_EQ(f.form->cxGrid1->currentRow(), dosarArticole);
    const QString indisponibil = QStringLiteral("Comanda nu este disponibila inca in aceasta versiune.");

    // a quick code whose window is not built yet ("/80", TForm51) says so; an unknown one stays silent
    f.mesaje.log.clear();
    f.form->cxTextEdit2->setText(QStringLiteral("/99999"));
    f.form->cxTextEdit2KeyPress();
    // Checked before "/80" is typed, so the message found afterwards can only come from that code.
    EXPECT_TRUE(f.mesaje.empty());
    f.form->cxTextEdit2->setText(QStringLiteral("/80"));
    f.form->cxTextEdit2KeyPress();
    ASSERT_FALSE(f.mesaje.empty());
    EXPECT_EQ(f.mesaje.last().titlu, QStringLiteral("Korvane"));
    EXPECT_EQ(f.mesaje.lastText(), indisponibil);
}

#include "main_window_ui_test.moc"
