/*
 * Drives the menu editor window through its own fields and buttons, then compares the grid, the
 * recorded messages and the database. EditorFixture creates a users database and opens the users
 * link on it, so the window writes where the tests read. The current grid row feeds the panel when
 * bModifica is clicked, and the panel's values stay behind for a later bAdauga; several tests use
 * this to fill a new entry. The last test goes through the command registry instead, from the
 * rights check to the window's deletion.
 */
#include "admin/tests/links_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/quick_menu_editor_window.h"
#include "platform/ui/grid.h"
#include "platform/testing/test_databases.h"
#include "shell/commands/command_registry.h"
#include "shell/core/main_window_setup.h"
#include "shell/testing/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using admin::TForm632;

namespace {

// The member t is built before the constructor body runs, so its path is ready when the link is
// opened on it.
struct EditorFixture : admin::test::LegaturiTest {
    EditorFixture() { deschideUseri(t.path); }
    QString rand(int id)
    {
        return t.scalar(QStringLiteral("select DESCRIERE || '|' || CATEGORIE || '|' || coalesce(CUVINTECHEIE, '<null>') "
                                       "from MENIUKORVANE where ID = %1")
                            .arg(id));
    }
    // Reads the id at the grid's current row, so it also shows where the window leaves the user
    // after a filter or a save.
    int idCurent(const TForm632& w) { return w.grila->currentValue(QStringLiteral("ID")).toInt(); }

    platform::testing::TestDb t{QStringLiteral("users")};
};

} // namespace

TEST(QuickMenuEditorUi, KeywordsSavedInTheEditorAreFoundByTheMainWindowSearch)
{
    EditorFixture f;
    TForm632 w(f.services);
    w.show();
    EXPECT_EQ(w.grila->data().rowCount(), f.t.scalar(QStringLiteral("select count(*) from MENIUKORVANE")).toInt());
    EXPECT_EQ(w.grila->model().headerData(3, Qt::Horizontal).toString(), QStringLiteral("Cuvinte cheie - cautare meniu"));

    // Setting the text is enough to filter the list; no button is pressed. The lower-case text
    // finds "Articol nou", and the single row left becomes the current one that bModifica opens.
    w.eFiltru->setText(QStringLiteral("articol nou"));
    ASSERT_EQ(w.grila->data().rowCount(), 1);
    EXPECT_EQ(f.idCurent(w), 1);
    w.bModifica->click();
    // isVisibleTo(&w) asks whether the widget would show with the window, so the answer does not
    // depend on the window itself being on screen. The panel and the button bar take each other's
    // place.
    EXPECT_TRUE(w.panou->isVisibleTo(&w));
    EXPECT_FALSE(w.butoane->isVisibleTo(&w));
    // An existing entry's name is shown but cannot be typed over here.
    EXPECT_TRUE(w.eDenumire->isReadOnly());
    EXPECT_EQ(w.eDenumire->text(), QStringLiteral("Articol nou"));
    EXPECT_EQ(w.cCategorie->currentText(), QStringLiteral("Nomenclatoare"));

    w.eCuvinteCheie->setText(QStringLiteral("  produs sku  "));
    w.bSalveaza->click();
    EXPECT_TRUE(f.mesaje.empty());
    EXPECT_FALSE(w.panou->isVisibleTo(&w));
    EXPECT_TRUE(w.butoane->isVisibleTo(&w));
    EXPECT_EQ(f.rand(1), QStringLiteral("Articol nou|Nomenclatoare|produs sku"));
    // The list still stands on the entry just saved, and the next line shows that its row already
    // holds the new keywords.
    EXPECT_EQ(f.idCurent(w), 1);
    EXPECT_EQ(w.grila->value(0, QStringLiteral("CUVINTECHEIE")).toString(), QStringLiteral("produs sku"));

    // the main window's own read transaction sees the change at its next search
    platform::db::Transaction rtranzu(f.tg.useri);
    // "SKU" is the second word of the saved "produs sku", so the main window finds keywords
    // anywhere in the text and in any case, unlike the editor's filter, which matches from the
    // start.
    const auto gasite = shell::InterogareMeniuKorvane(f.tg.useri, rtranzu, QStringLiteral("SKU"));
    ASSERT_EQ(gasite.size(), 1);
    EXPECT_EQ(gasite.first().id, 1);
}

TEST(QuickMenuEditorUi, AddRepeatsTheLastPanelValuesUnderANewId)
{
    EditorFixture f;
    TForm632 w(f.services);
    w.show();
    // Read before the refused saves below. The row checked at the end under this very id shows
    // that a save stopped by validation spends no generator value.
    const int urmator = f.t.scalar(QStringLiteral("select gen_id(GEN_MENIUKORVANE_ID, 0) from rdb$database")).toInt() + 1;

    // a fresh panel holds nothing: the name is asked for first, then the category
    w.bAdauga->click();
    w.bSalveaza->click();
    ASSERT_EQ(f.mesaje.log.size(), 1u);
    EXPECT_EQ(f.mesaje.last().titlu, QStringLiteral("Korvane"));
    EXPECT_EQ(f.mesaje.lastText(), QStringLiteral("Introduceti denumire meniu "));
    w.eDenumire->setText(QStringLiteral("Intrare"));
    w.bSalveaza->click();
    EXPECT_EQ(f.mesaje.lastText(), QStringLiteral("Selectati categoria "));
    EXPECT_TRUE(w.panou->isVisibleTo(&w));
    w.bIesirePanou->click();
    EXPECT_FALSE(w.panou->isVisibleTo(&w));

    // The current row of this filtered list supplies a name and the category Administrare. The
    // keywords are typed over it and the panel is left without saving, so that only the panel
    // remembers them.
    w.cOptiuneFiltru->setCurrentText(QStringLiteral("Categorie"));
    w.eFiltru->setText(QStringLiteral("administrare"));
    w.bModifica->click();
    const QString denumire = w.eDenumire->text();
    w.eCuvinteCheie->setText(QStringLiteral("cheie"));
    w.bIesirePanou->click();
    w.bAdauga->click();
    // bAdauga does not clear the panel: the name loaded for the modification is still there, and
    // the saved row below carries the category and the unsaved "cheie" too.
    EXPECT_EQ(w.eDenumire->text(), denumire);
    w.bSalveaza->click();
    // The log still holds only the two validation messages, so a successful save asks and reports
    // nothing.
    EXPECT_EQ(f.mesaje.log.size(), 2u);
    EXPECT_EQ(f.rand(urmator), denumire + QStringLiteral("|Administrare|cheie"));
    // The list moves to the new entry, which the filter still admits because its category is
    // Administrare.
    EXPECT_EQ(f.idCurent(w), urmator);
}

TEST(QuickMenuEditorUi, DatabaseErrorIsShownUntitledAndThePanelStays)
{
    EditorFixture f;
    // the next value collides with entry 362; 363 is free
    f.t.exec(QStringLiteral("set generator GEN_MENIUKORVANE_ID to 361"));
    // Kept to prove at the end that the failed insert did not touch the entry that already owned
    // the id.
    const QString inainte = f.rand(362);
    TForm632 w(f.services);
    w.show();
    // Opening and leaving a modification fills the panel with a valid name and category. Without
    // it the save would stop at validation and never reach the database.
    w.bModifica->click();
    const QString denumire = w.eDenumire->text();
    w.bIesirePanou->click();
    w.bAdauga->click();
    w.bSalveaza->click();
    ASSERT_EQ(f.mesaje.log.size(), 1u);
    EXPECT_FALSE(f.mesaje.last().question);
    EXPECT_TRUE(f.mesaje.last().titlu.isEmpty());
    EXPECT_TRUE(f.mesaje.lastText().startsWith(QStringLiteral("Inregistrare existenta!")));
    EXPECT_TRUE(w.panou->isVisibleTo(&w));
    EXPECT_EQ(f.rand(362), inainte);

    // the failed value is spent; the same save now goes through on the next one
    w.bSalveaza->click();
    // Generators are not undone by a rollback, so 362 stays used up and this second save gets 363.
    // The count of one shows that no further message came.
    EXPECT_EQ(f.mesaje.log.size(), 1u);
    EXPECT_FALSE(w.panou->isVisibleTo(&w));
    EXPECT_TRUE(f.rand(363).startsWith(denumire + QStringLiteral("|")));
    EXPECT_EQ(f.idCurent(w), 363);
}

TEST(QuickMenuEditorUi, CommandOpensOneWindowAfterTheRightsCheckAndFreesItOnClose)
{
    EditorFixture f;
    shell::CommandRegistry& registry = f.registry;
    QList<int> verificate;
    bool permis = false;
    // The lambda captures by reference: it records which operation was asked for and answers with
    // the current value of permis, so the test can grant the right later without setting a new
    // check.
    f.services.setRightsCheck([&](int op) {
        verificate << op;
        return permis;
    });
    admin::registerWindows(registry, f.services);

    const QString handler = QStringLiteral("dxBarLargeButton986Click");
    // A refusal must come before anything is built: operation 461 is asked for once and no window
    // is registered.
    EXPECT_EQ(registry.runHandler(handler), shell::CommandOutcome::Denied);
    EXPECT_EQ(verificate, QList<int>{461});
    EXPECT_EQ(registry.window(QStringLiteral("TForm632")), nullptr);

    permis = true;
    EXPECT_EQ(registry.runHandler(handler), shell::CommandOutcome::Opened);
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion
    // at the end.
    QPointer<QObject> w = registry.window(QStringLiteral("TForm632"));
    ASSERT_TRUE(w);
    // Running the command again reports Opened as well, but the registry must still hold the same
    // object, not a second window.
    EXPECT_EQ(registry.runHandler(handler), shell::CommandOutcome::Opened);
    EXPECT_EQ(registry.window(QStringLiteral("TForm632")), w.data());

    qobject_cast<TForm632*>(w.data())->bIesire->click();
    // No event loop runs here, so a deletion put off with deleteLater would stay pending. Sending
    // the DeferredDelete events by hand carries it out before the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(registry.window(QStringLiteral("TForm632")), nullptr);
}
