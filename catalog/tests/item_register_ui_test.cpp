// The item register from the ribbon and as the picker of other areas: the
// modes a caller registers under "TForm67", a picker instance of its own that
// leaves the ribbon's in place, the code rename, the links and detail tabs and
// the accounts panel's chart-of-accounts codes.

#include "item_fixture.h"

#include "catalog/item_search.h"
#include "catalog/ui/item_accounts_panel.h"
#include "catalog/ui/item_register_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using catalog::TForm67;

// Drives the item register through the shell, once as the window the ribbon handler opens and
// otherwise as a modal picker opened under a mode number. A test first registers what the caller
// does with a chosen row and, where needed, hands over a search; pick() then opens the window and
// runs the test's steps inside the modal loop. The chosen rows come back through the registered
// callback, so the tests compare what that callback collected. Later tests work on the ribbon's
// window itself: the rename panel, the tabs that follow the current row and the accounts panel.
class ItemRegisterUi : public catalog::test::ItemFixture {
protected:
    TForm67& ribbon()
    {
        EXPECT_EQ(ts.registry.runHandler(QStringLiteral("dxBarLargeButton2Click")), shell::CommandOutcome::Opened);
        auto* w = ts.registry.window<TForm67>();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    // Reads one field of the grid's rows in their arranged order, so a comparison with a list
    // checks the order on screen as well as the content.
    static QStringList listed(const platform::ui::Grid& g, const QString& field = QStringLiteral("IDPROD"))
    {
        QStringList out;
        for (int r : g.model().arrangedRows())
            out << g.value(r, field).toString();
        return out;
    }

    // Opens the picker through the shell as a caller does; `inside` runs while
    // it is shown modally.
    void pick(int mode, const std::function<void(TForm67&)>& inside)
    {
        // Shows whether the timer's steps got past the window check. The ASSERT inside the lambda
        // leaves only the lambda, so without this flag a picker that never appeared would be
        // noticed there at most, not here.
        bool ran = false;
        // Queued before open(), because open() does not return while the picker is modal; the zero
        // timer fires once the picker's own event loop runs.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TForm67*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            ran = true;
            inside(*w);
            // A window the steps left open is closed here, otherwise open() would keep waiting and
            // the test would hang.
            if (w->isVisible())
                w->reject();
        });
        EXPECT_TRUE(ts.services.pickers().open(QStringLiteral("TForm67"), mode));
        EXPECT_TRUE(ran);
    }
};

TEST_F(ItemRegisterUi, APickerOfItsOwnWritesIntoItsCallerAndLeavesTheRibbonsRegister)
{
    TForm67& fromRibbon = ribbon();
    EXPECT_EQ(fromRibbon.modAlegere(), 0);
    EXPECT_EQ(listed(*fromRibbon.sqlart).size(), 6);
    // Choosing in mode 0 must leave the window open; a picker with a registered caller closes on
    // the same call, as mode 95 shows below.
    fromRibbon.AlegeArticolul();   // mode 0: nothing to choose for
    EXPECT_TRUE(fromRibbon.isVisible());

    QStringList scris;
    // The callback appends four fields for each row it receives, so the four entries expected at
    // the end also prove that it ran for exactly one row.
    ts.services.pickers().add(QStringLiteral("TForm67"), 95, [&](const shell::PickedRow& r) {
        scris << r.text(QStringLiteral("IDPROD")) << r.text(QStringLiteral("DENUMIRE")) << r.text(QStringLiteral("UM"))
              << r.text(QStringLiteral("CODEFACTURA"));
        return true;
    });
    // The search is handed over before the picker opens, and the window is expected to start with
    // it: the column box at index 1 and the list already narrowed.
    ts.services.pickers().setSearch(QStringLiteral("TForm67"), {catalog::CautaDenumire, QStringLiteral("surub")});
    pick(95, [&](TForm67& w) {
        EXPECT_NE(&w, &fromRibbon);
        EXPECT_EQ(w.modAlegere(), 95);
        EXPECT_EQ(w.dxPickEdit1->currentIndex(), 1);
        // A101 comes before A100 because the names decide the order here: "Surub M10x50" sorts
        // before "Surub M8x40", as "1" comes before "8".
        EXPECT_EQ(listed(*w.sqlart), (QStringList{QStringLiteral("A101"), QStringLiteral("A100")}));
        w.sqlart->positionOn(QStringLiteral("IDPROD"), QStringLiteral("A100"));
        w.AlegeArticolul();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(scris, (QStringList{QStringLiteral("A100"), QStringLiteral("Surub M8x40"), QStringLiteral("buc"),
                                  QStringLiteral("H87")}));
    // the ribbon's register is the same window, in its own mode
    EXPECT_EQ(ts.registry.window<TForm67>(), &fromRibbon);
    EXPECT_EQ(fromRibbon.modAlegere(), 0);
    EXPECT_TRUE(fromRibbon.isVisible());
}

TEST_F(ItemRegisterUi, AModeThatTakesEverySelectedRowWritesEachAndAModeNobodyRegisteredNothing)
{
    QStringList scris;
    // the caller registers the plain way; the mode table says a packing list takes every row
    ts.services.pickers().add(QStringLiteral("TForm67"), 82, [&](const shell::PickedRow& r) {
        scris << r.text(QStringLiteral("IDPROD"));
        return true;
    });
    // The code prefix "b" leaves B200 and B201 in the list, so selecting the whole view selects
    // exactly the two rows expected back.
    ts.services.pickers().setSearch(QStringLiteral("TForm67"), {catalog::CautaCod, QStringLiteral("b")});
    pick(82, [&](TForm67& w) {
        w.sqlart->view()->selectAll();
        w.AlegeArticolul();
        EXPECT_FALSE(w.isVisible());
    });
    // One entry per callback run: the row callback is called once for B200 and once for B201, not
    // once for the whole selection.
    EXPECT_EQ(scris, (QStringList{QStringLiteral("B200"), QStringLiteral("B201")}));

    // no search handed over: the whole list, and no caller behind mode 96
    pick(96, [&](TForm67& w) {
        EXPECT_EQ(listed(*w.sqlart).size(), 6);
        EXPECT_TRUE(w.caut->text().isEmpty());
        // With no callback registered for mode 96 the choice is not accepted and the window stays
        // open; pick() then rejects it.
        w.AlegeArticolul();
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(ItemRegisterUi, TheConsumptionSettingSearchesByCodeExceptForTheCallersThatAskOtherwise)
{
    run({QStringLiteral("insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP) values ('Cautare dupa cod articol la bon consum', 'Da', 6)")});
    // Both modes get the same search by name for "p". Mode 34 is switched to the code column,
    // where no code begins with "p", so its list is empty; mode 6 keeps the name column and finds
    // a102.
    for (const int mode : {34, 6}) {
        ts.services.pickers().setSearch(QStringLiteral("TForm67"), {catalog::CautaDenumire, QStringLiteral("p")});
        pick(mode, [&](TForm67& w) {
            EXPECT_EQ(w.dxPickEdit1->currentIndex(), mode == 6 ? catalog::CautaDenumire : catalog::CautaCod) << mode;
            EXPECT_EQ(listed(*w.sqlart), mode == 6 ? QStringList{QStringLiteral("a102")} : QStringList{}) << mode;
        });
    }
}

TEST_F(ItemRegisterUi, TheRegisterNeedsItsRight)
{
    // Only operation 28 is refused, so the denial can come from no other right, and the window
    // must not even have been created.
    ts.services.setRightsCheck([](int op) { return op != 28; });
    EXPECT_EQ(ts.registry.runHandler(QStringLiteral("dxBarLargeButton2Click")), shell::CommandOutcome::Denied);
    EXPECT_EQ(ts.registry.window<TForm67>(), nullptr);
}

TEST_F(ItemRegisterUi, TheRenamePanelGivesTheItemItsNewCodeAndShowsItCurrent)
{
    TForm67& w = ribbon();
    ASSERT_TRUE(w.sqlart->positionOn(QStringLiteral("IDPROD"), QStringLiteral("B200")));
    w.bSchimbaCod->click();
    EXPECT_TRUE(w.panouCod->isVisible());
    w.codNou->setText(QStringLiteral("A100"));
    w.LMDButton8->click();
    // A refused code leaves the panel open with its field, so the next attempt below can go on
    // without clicking bSchimbaCod again.
    EXPECT_EQ(ts.mesaje.lastText(), u"Articolul cu codul \"A100\" este in baza de date");
    EXPECT_TRUE(w.panouCod->isVisible());

    w.codNou->setText(QStringLiteral("V-200"));
    // Sets the reply before the click, because the question is asked and answered within click().
    ts.mesaje.answer(false);
    w.LMDButton8->click();   // asked, and answered no
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSE where IDPROD = 'B200'")), 1);
    ts.mesaje.answer(true);
    w.LMDButton8->click();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur schimbati codul articolului B200 in V-200 ?");
    EXPECT_FALSE(w.panouCod->isVisible());
    EXPECT_EQ(w.codCurent(), u"V-200");
    // The old code must be gone from the grid as well as from the table, so the list has to be
    // read again after the rename.
    EXPECT_FALSE(listed(*w.sqlart).contains(QStringLiteral("B200")));
}

TEST_F(ItemRegisterUi, TheDetailAndLinksTabsFollowTheCurrentItem)
{
    // Two mappings for A101 and one for B200: the B200 row shows that the links tab filters by the
    // current item, and later that the delete leaves other items' mappings alone.
    run({QStringLiteral("insert into MAPAREARTICOLE (IDPROD, SIMBOLARTICOL, DESCRIERE) values ('A101', 'S-01', 'Surub')"),
         QStringLiteral("insert into MAPAREARTICOLE (IDPROD, SIMBOLARTICOL, DESCRIERE) values ('A101', 'S-02', 'Surub lung')"),
         QStringLiteral("insert into MAPAREARTICOLE (IDPROD, SIMBOLARTICOL, DESCRIERE) values ('B200', 'V-01', 'Vopsea')"),
         QStringLiteral("update PRODUSE set DESCRIERE = 'zincat' where IDPROD = 'A101'")});
    TForm67& w = ribbon();
    ASSERT_TRUE(w.sqlart->positionOn(QStringLiteral("IDPROD"), QStringLiteral("A101")));
    EXPECT_EQ(listed(*w.legaturi, QStringLiteral("SIMBOLARTICOL")), (QStringList{QStringLiteral("S-01"), QStringLiteral("S-02")}));
    const QStringList valori = listed(*w.caracteristici, QStringLiteral("VALOARE"));
    const QStringList etichete = listed(*w.caracteristici, QStringLiteral("CARACTERISTICA"));
    // Both lists come from the same arranged rows, so the position of a label in one is the
    // position of its value in the other. A missing label gives index -1, for which value()
    // returns an empty string and the comparison fails without reading out of range.
    EXPECT_EQ(valori.value(etichete.indexOf(QStringLiteral("Denumire articol / produs"))), u"Surub M10x50");
    EXPECT_EQ(valori.value(etichete.indexOf(QStringLiteral("UM stoc"))), u"buc");
    EXPECT_EQ(valori.value(etichete.indexOf(QStringLiteral("Descriere articol"))), u"zincat");

    w.legaturi->view()->selectAll();
    ts.mesaje.answer(true);
    w.bStergeMaparile->click();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur sterg maparile selectate ? ");
    EXPECT_TRUE(listed(*w.legaturi, QStringLiteral("SIMBOLARTICOL")).isEmpty());
    // Three mappings were inserted and the two selected ones removed, which leaves the single row
    // of B200.
    EXPECT_EQ(count(QStringLiteral("select count(*) from MAPAREARTICOLE")), 1);
}

// The chart-of-accounts picker answers codes 144 to 148 into the panel that
// opened it; the accounting parametrisation's save is not there yet.
TEST_F(ItemRegisterUi, TheAccountsPanelTakesTheChartAccountsPickedForIt)
{
    TForm67& w = ribbon();
    int deschis = 0;
    // Stands in for the chart-of-accounts window: it notes the code it was opened with and answers
    // at once with one account, so the panel is already filled when click() returns.
    ts.services.pickers().setOpener(QStringLiteral("TForm33"), [&](int code) {
        deschis = code;
        shell::PickedRow cont;
        cont.set(QStringLiteral("DENCONT"), QStringLiteral("371.01"));
        cont.set(QStringLiteral("IDCONT"), 42);
        ts.services.pickers().choose(QStringLiteral("TForm33"), code, {cont});
    });
    w.aAplicaConturi->trigger();
    catalog::ItemAccountsPanel& p = *w.panouConturi;
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.bSalveaza->isEnabled());
    // Finds the button by its place, one column to the right of the edit in the grid that is the
    // first item of the panel's layout. A change to that arrangement has to be followed here.
    const auto buttonBeside = [&](QLineEdit* edit) {
        auto* grila = static_cast<QGridLayout*>(p.layout()->itemAt(0)->layout());
        int r = 0, c = 0, rs = 0, cs = 0;
        grila->getItemPosition(grila->indexOf(edit), &r, &c, &rs, &cs);
        return qobject_cast<QPushButton*>(grila->itemAtPosition(r, c + 1)->widget());
    };
    buttonBeside(p.cxButtonEdit8)->click();
    // The code decides which field gets the answer: 146 fills the transfer account with its text
    // and its id, while ContReceptii stays empty.
    EXPECT_EQ(deschis, 146);
    EXPECT_EQ(p.cxButtonEdit8->text(), u"371.01");
    EXPECT_EQ(p.ContTransferuri, u"371.01");
    EXPECT_EQ(p.IdContTransferuri, 42);
    EXPECT_TRUE(p.ContReceptii.isEmpty());
    EXPECT_FALSE(buttonBeside(p.cxButtonEdit13)->isEnabled());
}

} // namespace
