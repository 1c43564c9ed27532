// The partner register, the card and the county and grouping pickers together:
// a partner created in the card is listed by the register and the picker; a
// modified one keeps its lists; the register's filters, delete and code test.

#include "partner_ui_fixture.h"

#include "catalog/ui/county_window.h"
#include "catalog/ui/partner_card_window.h"
#include "catalog/ui/partner_groups_window.h"
#include "catalog/ui/partner_register_window.h"
#include "platform/ui/editable_sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using catalog::TForm13;
using catalog::TForm68;

// Drives the real register, card and picker windows against the fixture's database and checks both
// what they show and what is stored. The usual path is to open the shared register, click New or
// Modify, fetch the card from the window registry, fill it by hand or through pickers, save, then
// query the tables. Questions are answered through ts.mesaje, whose reply has to be set before the
// click that asks. Rights are refused through the fixture's list, which is filled before the
// windows open. A closed card lives on until its deferred deletion is delivered, so freed() must
// run before a test checks that the pointer is null.
class PartnerWindowsUi : public catalog::test::PartnerUiFixture {
protected:
    // Returns the registry's shared register, put in mode 0 before it is shown. The picker in the
    // first test is a separate TForm68 in mode 13, so the two do not disturb each other's mode.
    TForm68& registru()
    {
        auto* w = ts.registry.sharedWindow<TForm68>();
        w->SeteazaModAlegere(0);
        w->show();
        return *w;
    }

    // Joins the recorded messages as title/text, one per line. It is printed when a card that
    // should have closed is still there, so the refusal shown to the user appears in the test
    // output.
    QString log() const
    {
        QString out;
        for (const auto& e : ts.mesaje.log)
            out += e.titlu + u'/' + e.text + u'\n';
        return out;
    }

    // Delivers the pending deleteLater calls. Qt normally does this from an event loop, which does
    // not run in these tests, so without this call a QPointer to a closed card would still be
    // non-null.
    static void freed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(PartnerWindowsUi, APartnerCreatedInTheCardIsListedByTheRegisterAndThePicker)
{
    // The register stays open for the whole test, because the last part checks that it follows a
    // save made in the card.
    TForm68& reg = registru();
    reg.LMDButton1Click();
    QPointer<TForm13> card = ts.registry.window<TForm13>();
    ASSERT_TRUE(card && card->isVisible());
    // Value 0 marks a new partner; the Modify test below expects 1.
    EXPECT_EQ(card->modificare(), 0);
    // partner 0's accounts
    EXPECT_EQ(card->conturi[catalog::ContFurnizor]->text(), u"401");
    EXPECT_EQ(card->idCont(catalog::ContClient), 3);

    // These digits are used again below: the SAF-T code is built from them.
    card->Edit1->setText(QStringLiteral("6859662"));
    card->Edit2->setText(QStringLiteral("Nou Comert SRL"));
    EXPECT_EQ(card->cxTextEdit1->text(), u"Nou Comert SRL");
    card->dxEdit2->setText(QStringLiteral("Str. Noua 3"));
    card->dxEdit3->setText(QStringLiteral("Iasi"));
    {
        // The picker is a separate window that knows nothing of the card; its choice reaches the
        // card through the shared services. The search text " ia" has a leading blank and lower
        // case and still has to find Iași. A successful choice fills name, code and abbreviation
        // together and hides the picker.
        catalog::TForm16 judete(ts.services);
        judete.SeteazaModAlegere(1);
        judete.show();
        judete.Edit1->setText(QStringLiteral(" ia"));
        judete.ValideazaAlegerea();
        EXPECT_FALSE(judete.isVisible());
    }
    EXPECT_EQ(card->dxEdit4->text(), QString::fromUtf8("Iași"));
    EXPECT_EQ(card->cxTextEdit8->text(), u"22");
    EXPECT_EQ(card->cxTextEdit10->text(), u"IS");
    // Ticking the radio button alone has to set the D394 type; the combo box is not touched by the
    // test.
    card->neplatitor->setChecked(true);
    EXPECT_EQ(card->cxComboBox2->currentText(), u"Neinregistrate in scopuri de TVA in Romania");
    // Setting the index from code does not run the validation, so the handler is called by hand,
    // as after each index change below. For index 0 it puts "00" before the fiscal code: 6859662
    // becomes 006859662.
    card->cxComboBox6->setCurrentIndex(0);
    card->cxComboBox6PropertiesValidate();
    EXPECT_EQ(card->cxTextEdit11->text(), u"006859662");
    // a natural person's SAF-T type ticks "Persoana fizica", which sets the D394 type
    card->cxComboBox2->setCurrentIndex(0);
    card->cxComboBox6->setCurrentIndex(3);
    card->cxComboBox6PropertiesValidate();
    EXPECT_TRUE(card->cxCheckBox6->isChecked());
    EXPECT_EQ(card->cxComboBox2->currentText(), u"Neinregistrate in scopuri de TVA in Romania");
    // The tick and the type are put back so that the save stores 006859662, the value checked in
    // CODSAFT further down.
    card->cxCheckBox6->setChecked(false);
    card->cxComboBox6->setCurrentIndex(0);
    card->cxComboBox6PropertiesValidate();

    // The click comes before the index is set, and row 0, column 1 is made current before the
    // grouping picker makes its choice.
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("LMDButton1")), Qt::LeftButton);
    card->grpTableView1->setCurrentIndex(card->grpTableView1->model()->index(0, 1));
    {
        // The grouping is found by name rather than id. The same name is used at the end to find
        // the saved link in GRUPAPART.
        catalog::TForm12 grupe(ts.services);
        grupe.SeteazaModAlegere(2);
        grupe.show();
        grupe.cxGrid1DBTableView1->positionOn(QStringLiteral("DENUMIRE"), QStringLiteral("Furnizori"));
        grupe.ValideazaAlegerea();
        EXPECT_FALSE(grupe.isVisible());
    }
    // the chart of accounts' code 112 writes "Cont client"
    shell::PickedRow cont;
    // This row stands in for a choice in the chart of accounts window, which is not opened. The
    // name ends in a blank on purpose: the card has to show "5311" without it and keep id 4.
    cont.set(QStringLiteral("IDCONT"), 4);
    cont.set(QStringLiteral("DENCONT"), QStringLiteral("5311 "));
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm33"), 112, {cont}));
    EXPECT_EQ(card->conturi[catalog::ContClient]->text(), u"5311");
    EXPECT_EQ(card->idCont(catalog::ContClient), 4);

    // The reply has to be waiting before the save starts, since the click runs to its end before
    // the next line of the test.
    ts.mesaje.answer(true);
    card->BitBtn3Click();
    freed();
    ASSERT_FALSE(card) << log().toStdString();
    // The test does not refresh the register itself; the save must already have placed it on the
    // new partner. The id needed for the queries is read from that row.
    EXPECT_EQ(reg.cxGridDBTableView2->currentValue(QStringLiteral("DENUMIRE")).toString(), u"Nou Comert SRL");
    const int id = reg.cxGridDBTableView2->currentValue(QStringLiteral("IDPARTENER")).toInt();
    // Three paths meet in one row: 4 comes from the account choice, Iași from the county picker
    // and 006859662 from the SAF-T validation.
    EXPECT_EQ(scalar(QStringLiteral("select IDCONTCLIENT || '/' || JUDET || '/' || CODSAFT from PARTENERI where IDPARTENER = %1").arg(id)),
              QString::fromUtf8("4/Iași/006859662"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART g join GRUPAREPART r on r.IDGRUPAP = g.IDGRUPAP "
                                   "where g.IDPARTENER = %1 and r.DENUMIRE = 'Furnizori'").arg(id)),
              1);

    // A second register window acts as the picker while the shared one is open. "NOU" has to find
    // "Nou Comert SRL" whatever the case, and Return is what runs the search.
    TForm68 picker(ts.services);
    picker.SeteazaModAlegere(13);
    picker.show();
    picker.caut->setText(QStringLiteral("NOU"));
    QTest::keyClick(picker.caut, Qt::Key_Return);
    EXPECT_EQ(listed(*picker.cxGridDBTableView2), QStringList{"Nou Comert SRL"});
    reg.close();
}

TEST_F(PartnerWindowsUi, ModifyOpensTheCardWithThePartnersListsAndItsSaveRenamesItInTheRegister)
{
    // The fixture's rights check looks in this list on every call, so operation 1319 is refused
    // from here on. The card is then expected with cxComboBox5 disabled and cxCurrencyEdit7
    // read-only.
    refused = {1319};
    TForm68& reg = registru();
    // Modify works on the register's current row, so the position is asserted first; otherwise
    // another partner could be edited.
    ASSERT_TRUE(reg.cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 5));
    reg.LMDButton2Click();
    QPointer<TForm13> card = ts.registry.window<TForm13>();
    ASSERT_TRUE(card && card->isVisible());
    EXPECT_EQ(card->modificare(), 1);
    EXPECT_EQ(card->idPartener(), 5);
    EXPECT_EQ(card->Edit1->text(), u"18547290");
    // The fixture row has ATRIBUT 'RO', and the card still opens with neplatitor ticked.
    EXPECT_TRUE(card->platitor->isChecked() == false && card->neplatitor->isChecked());
    // Two rows are PBCONT 51 and 52 of partner 5; account 61 belongs to partner 6 and must not
    // appear.
    EXPECT_EQ(card->cxGridTableView2->sheet().rowCount(), 2);
    EXPECT_EQ(card->cxGridTableView1->sheet().rowCount(), 1);
    EXPECT_FALSE(card->cxComboBox5->isEnabled());
    EXPECT_TRUE(card->cxCurrencyEdit7->isReadOnly());
    EXPECT_EQ(card->conturi[catalog::ContFurnizor]->text(), u"401");

    // what the save needs that the row lacked
    card->Edit2->setText(QStringLiteral("Alfa Grup SRL"));
    card->dxEdit2->setText(QStringLiteral("Str. 1"));
    card->dxEdit3->setText(QStringLiteral("Iasi"));
    card->SeteazaJudet(QString::fromUtf8("Iași"), QStringLiteral("22"), QStringLiteral("IS"));
    card->cxComboBox6->setCurrentIndex(0);
    card->cxComboBox2->setCurrentIndex(1);
    ts.mesaje.answer(true);
    card->BitBtn3Click();
    freed();
    ASSERT_FALSE(card) << log().toStdString();
    EXPECT_EQ(reg.cxGridDBTableView2->currentValue(QStringLiteral("DENUMIRE")).toString(), u"Alfa Grup SRL");
    // The accounts were not touched in the card, so the save must neither lose nor double them.
    // BLOCAT is checked as well because a save that rewrote the rows without that column would
    // still give a count of 2.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PBCONT where IDPART = 5")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select BLOCAT from PBCONT where IDPART = 5 and NRCONT = 'RO02ALFA'")), u"1");
    reg.close();
}

TEST_F(PartnerWindowsUi, AnAccountTypedIntoTheCardMustBeAnAnalyticOfTheMonth)
{
    TForm68& reg = registru();
    reg.LMDButton1Click();
    QPointer<TForm13> card = ts.registry.window<TForm13>();
    QLineEdit* client = card->conturi[catalog::ContClient];
    // Setting the text moves no focus, so ContExit is called directly to run the check made on
    // leaving the field.
    client->setText(QStringLiteral("4111"));
    card->ContExit(catalog::ContClient);
    EXPECT_TRUE(ts.mesaje.empty());
    client->setText(QStringLiteral("411"));
    // A refused account puts the last accepted one back: the text returns to 4111 and the id stays
    // 3, so text and id never disagree.
    card->ContExit(catalog::ContClient);
    EXPECT_EQ(ts.mesaje.last().titlu, u"Note contabile");
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu este analitic !!!");
    EXPECT_EQ(client->text(), u"4111");
    EXPECT_EQ(card->idCont(catalog::ContClient), 3);
    client->setText(QStringLiteral("999"));
    card->ContExit(catalog::ContClient);
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu exista in baza de date !!!");
    // An empty field is a valid entry that means no account, stored as id 0.
    client->clear();
    card->ContExit(catalog::ContClient);
    EXPECT_EQ(card->idCont(catalog::ContClient), 0);

    // closing with edits asks first; "no" keeps the card
    card->Edit2->setText(QStringLiteral("Ceva"));
    // No reply has been set here, and the card stays open. The same click closes it once
    // answer(true) has been given.
    card->BitBtn5Click();
    EXPECT_TRUE(card && card->isVisible());
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur renuntati la modificarile nesalvate ? ");
    ts.mesaje.answer(true);
    card->BitBtn5Click();
    freed();
    EXPECT_FALSE(card);
    reg.close();
}

TEST_F(PartnerWindowsUi, TheRegistersFiltersRunOnEnterActualizareAndTheAllTick)
{
    // Only Beta SA is put in the grouping, so filtering on "Furnizori" must leave exactly that
    // partner.
    exec(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) select IDGRUPAP, 6 from GRUPAREPART where DENUMIRE = 'Furnizori'"));
    refused = {36};
    TForm68& reg = registru();
    EXPECT_EQ(listed(*reg.cxGridDBTableView2).size(), 3);
    EXPECT_EQ(reg.dxPickEdit1->count(), 3);   // "Toate grupele" and the two groupings

    // Of the three fiscal codes only Alfa's 18547290 matches 1854; the others are 14399840 and X1.
    reg.caut->setText(QStringLiteral("1854"));
    reg.sort->setCurrentIndex(static_cast<int>(catalog::PartnerSearch::CodFiscal));
    EXPECT_EQ(listed(*reg.cxGridDBTableView2).size(), 3);   // a criterion alone does not list again
    QTest::keyClick(reg.caut, Qt::Key_Return);
    EXPECT_EQ(listed(*reg.cxGridDBTableView2), QStringList{"Alfa SRL"});

    // The text is cleared first so that the grouping is the only filter when the button lists
    // again.
    reg.caut->clear();
    reg.dxPickEdit1->setCurrentText(QStringLiteral("Furnizori"));
    reg.cxButton1->click();
    EXPECT_EQ(listed(*reg.cxGridDBTableView2), QStringList{"Beta SA"});
    // The grouping is reset before the tick. Ticking lists again by itself, with no Return or
    // button click, and brings back all three partners.
    reg.dxPickEdit1->setCurrentIndex(0);
    reg.cxCheckBox1->setChecked(true);
    EXPECT_EQ(listed(*reg.cxGridDBTableView2).size(), 3);
    // With operation 36 refused this grid is expected to be hidden. isVisibleTo asks about the
    // grid relative to the register, so the answer does not depend on the register being on
    // screen.
    EXPECT_FALSE(reg.cxGrid5DBTableView1->isVisibleTo(&reg));
    reg.close();
}

TEST_F(PartnerWindowsUi, TheRegisterDeletesAPartnerWithoutDocumentsAndTestsTheListedCodes)
{
    TForm68& reg = registru();
    // Delete acts on the current row. Partner 6 also owns bank account 61, which has to go with
    // it.
    ASSERT_TRUE(reg.cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6));
    ts.mesaje.answer(true);
    reg.LMDButton3Click();
    EXPECT_EQ(listed(*reg.cxGridDBTableView2), (QStringList{"Alfa SRL", "Gamma"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PBCONT where IDPART = 6")), 0);

    // Here the search is run by calling the method directly, and the code test is then started
    // from the menu action. Its result is stored in CODBUN: T for partner 5, while partner 7 keeps
    // null, so no result is written for it.
    reg.caut->setText(QStringLiteral("a"));
    reg.InterogarePartener();
    reg.esteazacodfiscal1->trigger();
    EXPECT_EQ(scalar(QStringLiteral("select CODBUN from PARTENERI where IDPARTENER = 5")), u"T");
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(CODBUN, 'null') from PARTENERI where IDPARTENER = 7")), u"null");
    reg.close();
}

} // namespace
