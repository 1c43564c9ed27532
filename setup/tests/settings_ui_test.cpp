/*
 * Adds a setting, tries to add it again in different case with a trailing blank, then gives the
 * stored row a value through the window's value box.
 */
#include "setup/ui/settings_window.h"
#include "window_services.h"

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class SettingsUi : public ::testing::Test {
protected:
    void SetUp() override { setup::test::openDatabases(ts, dir); }
    QTemporaryDir dir;
    shell::TestServices ts;
};

TEST_F(SettingsUi, ASettingIsAddedOnceWhateverTheCaseAndItsValueSaved)
{
    auto* w = ts.registry.sharedWindow<setup::TForm47>();
    w->show();
    const int inainte = w->grile[0]->data().rowCount();   // the rows the company came with
    w->denumireNoua->setText(QStringLiteral("Font Antet"));
    w->tipNou->setCurrentIndex(0);
    w->AdaugaClick();
    w->denumireNoua->setText(QStringLiteral("FONT antet "));
    w->AdaugaClick();
    // The message quotes the second name trimmed but in the case it was typed.
    EXPECT_EQ(ts.mesaje.lastText(), u"Constanta \"FONT antet\" exista deja !!!");
    ASSERT_EQ(w->grile[0]->data().rowCount(), inainte + 1);

    // The new row's place in the grid is not assumed, so it is looked up by name; -1 means it was
    // not found.
    int rand = -1;
    for (int r = 0; r < w->grile[0]->data().rowCount(); ++r)
        if (w->grile[0]->value(r, QStringLiteral("DENUMIRE")).toString().trimmed() == u"Font Antet")
            rand = r;
    ASSERT_GE(rand, 0);
    w->tipuri->setCurrentIndex(0);
    // The value is saved to the current row, so positioning must come before the save.
    w->grile[0]->positionOnRow(rand);
    w->valoare->setText(QStringLiteral("Arial"));
    w->SalveazaValoareClick();
    EXPECT_EQ(w->grile[0]->value(rand, QStringLiteral("VALOARE")).toString(), u"Arial");
    // The duplicate's refusal is the one message: the first add and the value save tell the user
    // nothing.
    EXPECT_EQ(ts.mesaje.log.size(), 1u);
}

} // namespace
