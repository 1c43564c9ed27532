/*
 * Adds a document range for a user through the series window and checks how the operator picker
 * hands over its choice. In mode 2 the picked person goes into the series window, which then
 * saves, lists and archives the range. In mode 11 the same picker passes the row to a handler
 * registered with the picker service. Both tests search a users database where two names start
 * with the typed letters but one user is active.
 */
#include "setup/ui/operator_picker_window.h"
#include "setup/ui/series_window.h"
#include "window_services.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SeriesWindowUi : public ::testing::Test {
protected:
    // openDatabases has to run first, since the inserts go through the users database it opens.
    // Each insert is committed in its own transaction so that the windows' own transactions can
    // see it.
    void SetUp() override
    {
        setup::test::openDatabases(ts, dir);
        for (const char* sql : {"insert into UTILIZATORI (ID, NUMEPREN, USERNAME, ACTIV) values (7, 'Ana Ionescu  ', 'ana', 1)",
                                "insert into UTILIZATORI (ID, NUMEPREN, USERNAME, ACTIV) values (8, 'Andrei Pop', 'andrei', 0)"}) {
            platform::db::Transaction tr(ts.tg.useri);
            platform::db::Query q(tr);
            q.setSql(QString::fromLatin1(sql));
            q.execute();
            q.close();
            tr.commit();
        }
    }

    // Declared before ts so that it is destroyed after it: the temporary folder outlives the
    // services that were set up with it.
    QTemporaryDir dir;
    shell::TestServices ts;
};

TEST_F(SeriesWindowUi, ARangeForAUserChosenInTheOperatorPickerIsAddedAndListed)
{
    auto* w = ts.registry.sharedWindow<setup::TForm303>();
    w->show();
    // Swaps the button row for the entry panel. A successful save closes the panel again, which is
    // checked below.
    w->LMDButton3Click();
    EXPECT_TRUE(w->LMDSimplePanel3->isVisible());
    EXPECT_FALSE(w->butoane->isVisible());

    setup::TForm172 picker(ts.services, w);
    picker.SeteazaModAlegere(2);
    picker.show();
    picker.dxEdit1->setText(QStringLiteral("AN"));
    // the inactive user is not offered
    EXPECT_EQ(picker.cxGrid1DBTableView1->model().arrangedRows().size(), 1u);
    // The name is stored with two trailing blanks and must reach the box without them.
    picker.AlegePersoana();
    EXPECT_EQ(w->cxButtonEdit1->text(), u"Ana Ionescu");

    w->cxTextEdit1->setText(QStringLiteral("CH"));
    w->cxTextEdit2->setText(QStringLiteral("01"));
    w->cxTextEdit3->setText(QStringLiteral("10"));
    // The number is the button's id in the group, not its position. Id 2 is the type listed below
    // as Chitanta.
    w->tipuri->button(2)->setChecked(true);
    w->SalveazaPlajaClick();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    EXPECT_FALSE(w->LMDSimplePanel3->isVisible());
    ASSERT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 1);
    EXPECT_EQ(w->cxGrid2DBTableView1->value(0, QStringLiteral("RESPONSABIL")).toString(), u"Ana Ionescu");
    // The box shows only a name, so the id 7 must have been kept from the picked row.
    EXPECT_EQ(w->cxGrid2DBTableView1->value(0, QStringLiteral("IDUSER")).toInt(), 7);
    EXPECT_EQ(w->cxGrid2DBTableView1->value(0, QStringLiteral("TIPDOCUMENT")).toString(), u"Chitanta");

    w->arhiveaza->trigger();
    EXPECT_EQ(w->cxGrid2DBTableView1->value(0, QStringLiteral("ARHIVAT")).toInt(), 1);
}

TEST_F(SeriesWindowUi, AnotherAreasModeOfTheOperatorPickerGetsTheChosenRow)
{
    QString ales;
    // The handler is found by window name and mode together, so the picker must be set to 11 as
    // well. It writes to a local by reference, which works because AlegePersoana calls it before
    // returning.
    ts.services.pickers().add(QStringLiteral("TForm172"), 11, [&](const shell::PickedRow& r) {
        ales = r.text(QStringLiteral("NUMEPREN")) + u'/' + QString::number(r.integer(QStringLiteral("ID")));
        return true;
    });
    EXPECT_TRUE(ts.services.pickers().canOpen(QStringLiteral("TForm172")));
    setup::TForm172 picker(ts.services);
    picker.SeteazaModAlegere(11);
    picker.show();
    picker.dxEdit1->setText(QStringLiteral("AN"));
    picker.AlegePersoana();
    EXPECT_EQ(ales, u"Ana Ionescu/7");
}

} // namespace
