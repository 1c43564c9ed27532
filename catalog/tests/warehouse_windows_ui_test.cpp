// The warehouse register as a picker writing into its callers, its grants
// panel and rights, and the new-warehouse window taking its partner from the
// partner register's mode 37.

#include "catalog/ui/warehouse_register_window.h"
#include "catalog/ui/warehouse_window.h"
#include "catalog/warehouses.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/grid.h"
#include "store_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using catalog::test::StoreFixture;

// Each test starts from the same three warehouses. 102 is created with a third argument of 1 and
// stays out of the list until the archived box is checked. The tests compare what listed reads
// from the grid with what caller received from a picker.
class WarehouseWindowsUi : public StoreFixture {
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the base one, so the base has to be called explicitly, and
        // before its helpers are used.
        StoreFixture::SetUp();
        warehouse(101, "Depozit central");
        warehouse(102, "Depozit vechi", 1);
        warehouse(103, "Magazin");
    }

    // Goes through the arranged rows, so the result follows the grid's filter and sort, and the
    // comparisons check order as well as content.
    QStringList listed(const catalog::TForm174& w)
    {
        QStringList out;
        for (int r : w.cxGrid1DBTableView1->model().arrangedRows())
            out << w.cxGrid1DBTableView1->value(r, "DENUMIRE").toString();
        return out;
    }

    // A caller of another area: what its mode received.
    struct Caller {
        // -1 stands for "nothing received"; the test where no choice may arrive relies on it.
        int id = -1;
        QString name;
    } caller;
    // Stands in for the window that wants a warehouse: the handler copies the picked row into
    // caller and returns true to accept it.
    void registerCaller(int mode)
    {
        ts.services.pickers().add("TForm174", mode, [this](const shell::PickedRow& r) {
            caller.id = r.integer("IDGESTIONAR");
            caller.name = r.text("DENUMIRE");
            return true;
        });
    }
};

TEST_F(WarehouseWindowsUi, ACallersModeGetsTheChosenWarehouseAndThePickerCloses)
{
    registerCaller(3);
    catalog::TForm174 w(ts.services);
    w.SeteazaModAlegere(3);
    w.show();
    EXPECT_TRUE(w.valideaza->isVisible());
    // The filter ignores case and leaves one row, so the choice below can only deliver 103.
    w.dxEdit1->setText("mag");
    ASSERT_EQ(listed(w), QStringList{"Magazin"});
    w.InterogareGestionarAleg();
    EXPECT_EQ(caller.id, 103);
    EXPECT_EQ(caller.name, u"Magazin");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WarehouseWindowsUi, AModeNobodyRegisteredOrTheMenuChoosesNothing)
{
    registerCaller(3);
    // Mode 0 is the menu's and has no choose button. Mode 26 shows the button but has no handler,
    // so in both cases the window stays open and the handler of mode 3 is not called.
    for (int mode : {0, 26}) {
        catalog::TForm174 w(ts.services);
        w.SeteazaModAlegere(mode);
        w.show();
        EXPECT_EQ(w.valideaza->isVisible(), mode != 0);
        w.InterogareGestionarAleg();
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_EQ(caller.id, -1);
}

TEST_F(WarehouseWindowsUi, TheOpenerShowsAFreshPickerInTheCallersMode)
{
    registerCaller(17);
    ASSERT_TRUE(ts.services.pickers().canOpen("TForm174"));
    // the ribbon's register stays as it is
    auto* ribbon = ts.registry.sharedWindow<catalog::TForm174>();
    ribbon->show();
    // open() below returns only once the modal picker is done, so the choice is queued beforehand
    // and runs inside the picker's event loop.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<catalog::TForm174*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->modAlegere(), 17);
        picker->cxGrid1DBTableView1->positionOn("IDGESTIONAR", 101);
        picker->InterogareGestionarAleg();
    });
    EXPECT_TRUE(ts.services.pickers().open("TForm174", 17));
    EXPECT_EQ(caller.name, u"Depozit central");
    // Mode 0 and a visible window show that the picker was a separate instance from the shared
    // one.
    EXPECT_EQ(ribbon->modAlegere(), 0);
    EXPECT_TRUE(ribbon->isVisible());
}

TEST_F(WarehouseWindowsUi, WithoutTheRightToEveryWarehouseTheUserSeesHisGrantsExceptForTheCountEntry)
{
    // With this right denied the list falls back on the grants, here the single one of user 7 for
    // 103.
    denied.insert(catalog::kToateGestiunile);
    exec("insert into PERMISIUNI_GESTIUNI (IDUSER, IDGESTIUNE, NUMEOPERATOR) values (7, 103, 'Ion Pop')");
    catalog::TForm174 w(ts.services);
    w.show();
    EXPECT_EQ(listed(w), QStringList{"Magazin"});
    // Mode 50 lifts the grant filter but not the archived one: 101 joins 103, while 102 waits for
    // the check box, which refreshes the list without another Interogare.
    w.SeteazaModAlegere(50);
    w.Interogare();
    EXPECT_EQ(listed(w), (QStringList{"Depozit central", "Magazin"}));
    w.cxCheckBox1->setChecked(true);
    EXPECT_EQ(listed(w), (QStringList{"Depozit central", "Depozit vechi", "Magazin"}));
}

TEST_F(WarehouseWindowsUi, TheSelectedWarehousesAreGrantedToTheChosenOperator)
{
    catalog::TForm174 w(ts.services);
    w.show();
    // the user picker belongs to another area and is not there
    EXPECT_FALSE(w.alegeOperator->isEnabled());
    // With warehouses already selected, the operator is the only thing missing, so the message has
    // to be about him.
    w.cxGrid1DBTableView1->view()->selectAll();
    w.cxButton23Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati operatorul caruia ii acordati drepturi pe gestiuni");

    // the user picker's mode 11, as its area will answer it
    ts.services.pickers().setOpener("TForm172", [this](int mode) {
        shell::PickedRow r;
        r.set("ID", 12);
        // The name ends in a blank, which must be gone both from the edit and from NUMEOPERATOR.
        r.set("NUMEPREN", "Ana Ionescu ");
        ts.services.pickers().choose("TForm172", mode, {r});
    });
    // The opener was set while the window was visible; the button is checked again after a new
    // show.
    w.hide();
    w.show();
    ASSERT_TRUE(w.alegeOperator->isEnabled());
    w.alegeOperator->click();
    EXPECT_EQ(w.cxButtonEdit1->text(), u"Ana Ionescu");
    w.cxGrid1DBTableView1->view()->selectAll();
    w.cxButton23Click();
    // 102 is archived and not listed, so selecting all rows does not grant it.
    EXPECT_EQ(column("select IDGESTIUNE || ':' || NUMEOPERATOR from PERMISIUNI_GESTIUNI where IDUSER = 12 order by 1"),
              (QStringList{"101:Ana Ionescu", "103:Ana Ionescu"}));
}

TEST_F(WarehouseWindowsUi, TheNewWarehouseIsThePartnerTheRegisterHandsBackInMode37)
{
    partner(600, "Depozit Sud");
    catalog::TForm173 w(ts.services);
    w.SeteazaModificare(0);
    w.show();
    // a name typed without choosing its partner is refused
    w.dxEdit1->setText("Depozit Sud");
    w.LMDButton2Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati partenerul din dosarul de parteneri");

    ts.services.pickers().setOpener("TForm68", [this](int mode) {
        shell::PickedRow r;
        r.set("IDPARTENER", 600);
        r.set("DENUMIRE", "Depozit Sud  ");
        EXPECT_TRUE(ts.services.pickers().choose("TForm68", mode, {r}));
    });
    w.hide();
    w.show();
    ASSERT_TRUE(w.alegePartener->isEnabled());
    w.alegePartener->click();
    EXPECT_EQ(w.dxEdit1->text(), u"Depozit Sud");
    EXPECT_EQ(w.idGestionar(), 600);
    EXPECT_EQ(w.cxButtonEdit1->text(), u"600");
    w.cxCheckBox1->setChecked(true);

    // The register is opened before the save, and the test never refreshes it, so the new name can
    // appear there only through the save.
    auto* registru = ts.registry.sharedWindow<catalog::TForm174>();
    registru->show();
    w.LMDButton2Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(scalar("select DENUMIRE || '|' || ISGEST from GESTIONAR where IDGESTIONAR = 600"), u"Depozit Sud|T");
    EXPECT_TRUE(listed(*registru).contains("Depozit Sud"));
}

TEST_F(WarehouseWindowsUi, AChangeKeepsThePartnerAndClosingWithEditsAsksFirst)
{
    catalog::TForm173 w(ts.services);
    w.SeteazaModificare(1);
    w.incarca(101);
    w.show();
    EXPECT_FALSE(w.alegePartener->isEnabled());
    EXPECT_EQ(w.dxEdit1->text(), u"Depozit central");
    w.dxEdit2->setText("DC");
    // No answer was prepared for the question, which counts as "no": the window stays open and the
    // typed code is still there for the save below.
    w.reject();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur renuntati la modificarile nesalvate ? ");
    w.LMDButton2Click();
    EXPECT_EQ(scalar("select COD from GESTIONAR where IDGESTIONAR = 101"), u"DC");
}

} // namespace
