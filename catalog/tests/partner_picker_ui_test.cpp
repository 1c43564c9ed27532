// The partner picker: its mode table, the choice handed to a caller's mode with
// the chosen partner read again, and the modes that write nowhere.

#include "partner_ui_fixture.h"

#include "catalog/partner_picker_modes.h"
#include "catalog/ui/partner_register_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include "platform/ui/grid_tree_view.h"

namespace {

using catalog::TForm68;

// Tests how TForm68 hands a chosen partner to the code that asked for one. caller registers a
// handler for a mode with the picker service, picker opens a window in that mode, and
// ValideazaBanca passes the focused partner to the handler, which keeps it in got. The handler's
// answer decides whether the window closes. got is not emptied between choices, so a test that
// chooses twice clears it first.
class PartnerPickerUi : public catalog::test::PartnerUiFixture {
protected:
    // A caller of `mode` that keeps what it is handed.
    void caller(int mode, bool accept = true, bool allRows = false)
    {
        // accept is what the handler answers, so false plays a caller that refuses the partner.
        // allRows asks for one call per selected row and not only for the focused one.
        ts.services.pickers().add(QStringLiteral("TForm68"), mode,
                                  shell::PickerMode{[this, accept](const shell::PickedRow& r) {
                                                        got << r;
                                                        return accept;
                                                    },
                                                    allRows});
    }

    // The test owns the window, and assigning a new picker to the same pointer destroys the one
    // before it.
    std::unique_ptr<TForm68> picker(int mode)
    {
        auto w = std::make_unique<TForm68>(ts.services);
        w->SeteazaModAlegere(mode);
        w->show();
        return w;
    }

    QList<shell::PickedRow> got;
};

TEST(PartnerPickerModes, EveryModeOfTheCallersIsListedOnceWithItsWindowAreaAndHandBack)
{
    const auto& rows = catalog::partnerPickerModes();
    EXPECT_EQ(rows.size(), 151u);
    QSet<int> modes;
    // A row may name only one of these areas, so a new area has to be added here as well.
    const QSet<QString> areas{"treasury", "ledger", "setup", "stock", "sales", "commercial", "purchasing",
                              "catalog",  "payroll", "production", "assets", "projects"};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mod);
        EXPECT_FALSE(modes.contains(r.mod));
        modes.insert(r.mod);
        // 151 modes spread over the numbers 1 to 174 leave gaps; 29 is one of them and serves
        // below as the mode that nobody handles.
        EXPECT_TRUE(r.mod >= 1 && r.mod <= 174);
        EXPECT_TRUE(r.fereastra.startsWith(QStringLiteral("T")));
        EXPECT_TRUE(areas.contains(r.zona)) << r.zona.toStdString();
        EXPECT_FALSE(r.predare.isEmpty());
    }
    EXPECT_FALSE(modes.contains(29));
}

TEST_F(PartnerPickerUi, TheCatalogsOwnRowsAreOnExactlyWhenTheirHandlerIsRegistered)
{
    // The comparison works both ways: a row marked active without a handler fails, and so does a
    // handler whose row is not marked.
    const QList<int> handled = ts.services.pickers().modes(QStringLiteral("TForm68"));
    for (const auto& r : catalog::partnerPickerModes())
        if (r.zona == u"catalog")
            EXPECT_EQ(r.activ, handled.contains(r.mod)) << r.mod << " " << r.fereastra.toStdString();
    EXPECT_TRUE(ts.services.pickers().canOpen(QStringLiteral("TForm68")));
}

TEST_F(PartnerPickerUi, AChoiceHandsTheCallerTheFocusedPartnerWithItsAccountsBankBranchAndContact)
{
    caller(13);
    auto w = picker(13);
    ASSERT_TRUE(w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 5));
    w->ValideazaBanca();
    ASSERT_EQ(got.size(), 1);
    const shell::PickedRow& r = got.front();
    EXPECT_EQ(r.integer("IDPARTENER"), 5);
    EXPECT_EQ(r.text("DENUMIRE"), u"Alfa SRL");
    EXPECT_EQ(r.text("ATRIBUT"), u"RO");
    EXPECT_EQ(r.text("CONTFURNIZOR"), u"401");
    // has tells a field that was not handed over from one that is merely empty. Fields from the
    // tables around the partner carry the table's name in front, such as PBCONT.NRCONT.
    EXPECT_FALSE(r.has("CONTCLIENT"));
    EXPECT_EQ(r.text("PBCONT.NRCONT"), u"RO01ALFA");
    EXPECT_EQ(r.text("PBCONT.SWIFT"), u"AAAA");
    EXPECT_EQ(r.text("SEDIIPART.ADRESALIV"), u"Depozit Str. 1");
    EXPECT_EQ(r.text("PERSCONTACTPART.PERSCONTACT"), u"Ana Pop");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);

    // a partner with nothing around it hands back no bank, branch or contact
    got.clear();
    w = picker(13);
    w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 7);
    w->ValideazaBanca();
    ASSERT_EQ(got.size(), 1);
    EXPECT_FALSE(got.front().has("PBCONT.NRCONT"));
    EXPECT_FALSE(got.front().has("SEDIIPART.ADRESALIV"));
    EXPECT_FALSE(got.front().has("PERSCONTACTPART.PERSCONTACT"));
}

TEST_F(PartnerPickerUi, TheBankAccountHandedBackIsTheChosenPartnersWhateverTabIsShown)
{
    caller(13);
    auto w = picker(13);
    w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 5);
    ASSERT_EQ(listed(*w->cxGrid1DBTableView1, QStringLiteral("NRCONT")), (QStringList{"RO01ALFA", "RO02ALFA"}));
    // Account 52 is focused in the bank list, so RO02ALFA is handed back; without that the test
    // above got the first account, RO01ALFA.
    w->cxGrid1DBTableView1->positionOn(QStringLiteral("ID"), 52);
    w->ValideazaBanca();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.front().text("PBCONT.NRCONT"), u"RO02ALFA");
    EXPECT_EQ(got.front().integer("PBCONT.BLOCAT"), 1);

    // the contacts tab shown: the bank list still holds Alfa's rows when Beta is chosen
    got.clear();
    w = picker(13);
    w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 5);
    w->cxPageControl1->setCurrentIndex(1);
    w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6);
    // Confirms that the bank list is out of step with the chosen partner. The account handed back
    // must therefore be looked up for Beta and not taken from the list on display.
    ASSERT_EQ(listed(*w->cxGrid1DBTableView1, QStringLiteral("NRCONT")), (QStringList{"RO01ALFA", "RO02ALFA"}));
    w->ValideazaBanca();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.front().text("PBCONT.NRCONT"), u"RO01BETA");
}

TEST_F(PartnerPickerUi, AModeWithoutAHandlerOrARefusingCallerOrAnEmptyListKeepsThePickerOpen)
{
    // Mode 29 has no handler, so there is nobody to take the partner and the window stays open.
    auto w = picker(29);
    w->ValideazaBanca();
    EXPECT_TRUE(w->isVisible());

    caller(1, false);   // a blocked account refused by its caller
    w = picker(1);
    w->ValideazaBanca();
    // The handler did run once; it was its answer of false that kept the window open.
    EXPECT_EQ(got.size(), 1);
    EXPECT_TRUE(w->isVisible());

    caller(13);
    got.clear();
    w = picker(13);
    // No partner matches this text, so after the search no row is focused and the handler must not
    // be called.
    w->caut->setText(QStringLiteral("nimeni"));
    w->InterogarePartener();
    w->ValideazaBanca();
    EXPECT_TRUE(got.isEmpty());
    EXPECT_TRUE(w->isVisible());

    // the ribbon's register chooses nothing
    auto* registru = ts.registry.sharedWindow<TForm68>();
    registru->SeteazaModAlegere(0);
    registru->show();
    registru->ValideazaBanca();
    EXPECT_TRUE(registru->isVisible());
    registru->close();
}

TEST_F(PartnerPickerUi, AModeTakingEverySelectedRowGetsEachSelectedPartner)
{
    caller(77, true, true);
    auto w = picker(77);
    // The three selected partners give three calls. Their names are sorted below because the order
    // of the calls is not part of the check.
    w->cxGridDBTableView2->view()->selectAll();
    w->ValideazaBanca();
    QStringList names;
    for (const auto& r : got)
        names << r.text("DENUMIRE");
    names.sort();
    EXPECT_EQ(names, (QStringList{"Alfa SRL", "Beta SA", "Gamma"}));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PartnerPickerUi, ModesFourAndFiveListOnlyTheirD394Types)
{
    // Each temporary window lives until the end of its full expression, so it still exists while
    // listed reads its grid. Of the fixture's three partners mode 4 keeps one, mode 5 two and mode
    // 13 all.
    EXPECT_EQ(listed(*picker(4)->cxGridDBTableView2).size(), 1);
    EXPECT_EQ(listed(*picker(5)->cxGridDBTableView2).size(), 2);
    EXPECT_EQ(listed(*picker(13)->cxGridDBTableView2).size(), 3);
}

TEST_F(PartnerPickerUi, TheMergePartnerGoesToTheProgramWideRegisterNotToThePickersCaller)
{
    // Two register windows are open in mode 0, the registry's shared one and altul. The partner
    // picked in mode 127 must reach the shared one, and altul must keep 0 as its new partner.
    auto* registru = ts.registry.sharedWindow<TForm68>();
    registru->SeteazaModAlegere(0);
    registru->show();
    auto altul = picker(0);   // another register window, from which the picker was opened
    auto w = picker(127);
    w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6);
    w->ValideazaBanca();
    EXPECT_EQ(registru->idPartenerNou(), 6);
    EXPECT_EQ(registru->cxButtonEdit3->text(), u"Beta SA");
    EXPECT_EQ(registru->cxTextEdit8->text(), u"6");
    EXPECT_EQ(altul->idPartenerNou(), 0);
    EXPECT_FALSE(w->isVisible());
    registru->close();
}

TEST_F(PartnerPickerUi, TheOpenerShowsAModalPickerInTheCallersMode)
{
    caller(13);
    // Opening the picker blocks in a modal loop until the window closes, so the choice is queued
    // beforehand and runs inside that loop.
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<TForm68*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->modAlegere(), 13);
        w->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6);
        w->ValideazaBanca();
    });
    EXPECT_TRUE(ts.services.pickers().open(QStringLiteral("TForm68"), 13));
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.front().integer("IDPARTENER"), 6);
}

} // namespace
