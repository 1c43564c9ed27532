// The small accounting windows in use: coefficient-K templates, exchange-
// difference accounts and the account re-attach, with their pickers and boxes.
#include "accounting_fixture.h"

#include "setup/account_choice.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/account_reattach_window.h"
#include "setup/ui/exchange_accounts_window.h"
#include "setup/ui/chart_register_window.h"
#include "setup/ui/k_templates_window.h"
#include "setup/ui/promissory_forms_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>
#include <QSpinBox>

namespace {

class AccountingWindowsUi : public setup::test::AccountingFixture {};

TEST_F(AccountingWindowsUi, ATemplateNeedsItsFiveAccountsAndIsSavedAddedAgainAndDeletedByItsFocusedRow)
{
    auto* w = ts.registry.sharedWindow<setup::TForm200>();
    w->show();
    w->AdvGlowButton3Click();
    w->BitBtn5Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti denumirea sablonului !!!");
    w->cxTextEdit1->setText(QStringLiteral("Magazin"));
    pick(249, QStringLiteral("401"));
    pick(250, QStringLiteral("4111"));
    // typed: a parent is refused and the box shows the accepted account again
    w->cxButtonEdit[2]->setText(QStringLiteral("411"));
    leave(w->cxButtonEdit[2]);
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu este analitic !!!");
    EXPECT_EQ(w->cxButtonEdit[2]->text(), u"");
    w->BitBtn5Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti contul de venituri marfuri !!!");
    for (int i : {2, 3, 4}) {
        w->cxButtonEdit[i]->setText(QStringLiteral("5121"));
        leave(w->cxButtonEdit[i]);
    }
    w->cxCheckBox1->setChecked(true);
    ts.mesaje.answer(true);
    w->BitBtn5Click();
    ASSERT_EQ(w->cxGridDBTableView1->data().rowCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE || IDCONTDIF || IDCONTGEST || IDCONTVEN || IDCONTNEEXIG || IDCONTCHET || ISACTIV "
                                    "from DESCGESTK")),
              u"Magazin134441");
    EXPECT_EQ(w->cxGridDBTableView1->value(0, QStringLiteral("DENCONTGEST")).toString(), u"4111");

    // modify asks first; "&Adauga" after it keeps the values and saves a copy
    ts.mesaje.answer(true);
    w->AdvGlowButton4Click();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur modific sablonul din baza de date");
    w->AdvGlowButton3Click();
    ts.mesaje.answer(true);
    w->BitBtn5Click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from DESCGESTK where IDCONTVEN = 4")), 2);

    w->cxGridDBTableView1->view()->selectAll();
    ts.mesaje.answer(true);
    w->AdvGlowButton5Click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from DESCGESTK")), 1);
}

TEST_F(AccountingWindowsUi, AnExchangeDifferenceAccountComesFromThePickerOnly)
{
    auto* w = ts.registry.sharedWindow<setup::TForm693>();
    w->show();
    w->LMDButton3Click();
    w->dxEdit2->setText(QStringLiteral("Diferente favorabile de curs valutar"));
    w->LMDButton1Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti  contul ");
    EXPECT_TRUE(w->panou->isVisible());
    pick(188, QStringLiteral("5121"));
    w->cxCurrencyEdit1->setValue(1);
    w->LMDButton1Click();
    EXPECT_FALSE(w->panou->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select IDCONT || ' ' || DENCONT || ' ' || TIPCONT || ' ' || IDFORMA from DIFVALCONST")),
              u"4 5121 Diferente favorabile de curs valutar 1");
    w->dxEdit1->setText(QStringLiteral("4"));
    EXPECT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 0);
}

TEST_F(AccountingWindowsUi, TheReattachWindowTakesAnyAccountAndItsParentFromTheTree)
{
    auto* w = ts.registry.sharedWindow<setup::TForm722>();
    w->show();
    pick(204, QStringLiteral("411"));   // a parent may be moved
    EXPECT_TRUE(w->cxCheckBox1->isChecked());
    w->cxLookupComboBox1->setCurrentIndex(w->cxLookupComboBox1->findText(QStringLiteral("401")));
    w->cxLookupComboBox1Exit();
    EXPECT_EQ(w->RadioGroup1->checkedId(), 1);   // 401 is "Pasiv"
    EXPECT_EQ(w->idContParinte(), 1);
    w->BitBtn5Click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(inEveryChart(QStringLiteral("PARINTE"), QStringLiteral("411")), (QStringList{"1", "1", "1"}));
    EXPECT_FALSE(w->isVisible());
}

} // namespace

namespace {

TEST_F(AccountingWindowsUi, ASymbolChangeAsksTwoQuestionsOrThreeWhenTheLengthChanges)
{
    auto* w = ts.registry.sharedWindow<setup::TForm723>();
    w->show();
    for (const auto& [nou, questions] : {std::pair<const char*, int>{"5124", 2}, std::pair<const char*, int>{"51241", 3}}) {
        ts.mesaje.log.clear();
        ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDCONT"), 4));
        w->Modificasimbolcont1Click();
        w->cxTextEdit2->setText(QString::fromUtf8(nou));
        for (int i = 0; i < questions; ++i)
            ts.mesaje.answer(true);
        w->cxButton2Click();
        EXPECT_EQ(int(ts.mesaje.log.size()), questions) << nou;
        EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT"), QString::fromUtf8(nou)), (QStringList{"4", "4", "4"}));
        EXPECT_FALSE(w->cxTabControl5->isVisible());
    }
}

TEST_F(AccountingWindowsUi, APickedFormHandsItsNumberToTheInstrumentUnlessItWasCancelled)
{
    setup::test::runAll(t->db, {QStringLiteral("insert into SERIIBO (SERIA, NR, STATUS) values ('AB', '0001', 2)"),
                                QStringLiteral("insert into SERIIBO (SERIA, NR, STATUS) values ('AB', '0002', 3)")});
    QString ales;
    ts.services.pickers().add(QStringLiteral("TForm322"), 1, [&](const shell::PickedRow& r) {
        ales = r.text(QStringLiteral("SERIA")) + r.text(QStringLiteral("NR"));
        return true;
    });
    setup::TForm322 w(ts.services);
    w.SeteazaModAlegere(1);
    w.show();
    w.toateSeriile->setChecked(true);
    ASSERT_EQ(w.cxGrid2DBTableView1->data().rowCount(), 2);
    w.cxGrid2DBTableView1->positionOn(QStringLiteral("NR"), QStringLiteral("0001"));
    w.ValideazaAlegerea();
    EXPECT_EQ(ts.mesaje.lastText(), u"Seria este anulata !!! Nu puteti folosi acest nr !!!");
    EXPECT_TRUE(w.isVisible());
    w.cxGrid2DBTableView1->positionOn(QStringLiteral("NR"), QStringLiteral("0002"));   // reserved: taken
    w.ValideazaAlegerea();
    EXPECT_EQ(ales, u"AB0002");
    EXPECT_FALSE(w.isVisible());
}

} // namespace
