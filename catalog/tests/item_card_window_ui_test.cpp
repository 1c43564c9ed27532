// The item card in the program: opened by the item register for a new, a
// modified and a cloned item, filled, saved, and the register on the item.

#include "catalog/tests/item_fixture.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_card_window.h"
#include "catalog/ui/item_register_window.h"
#include "platform/ui/grid.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Drives the real windows over a test database: the register opens the card, the test fills it as
// a user would, and the card's save button writes it and brings the register back onto the item.
// The answers to questions are queued before the click that raises them, since the message stub
// replies at once. Helpers find the windows through the registry and imitate finished typing.
// Results are read from the widgets while the card is open and from the tables once it has been
// saved.
class ItemCardWindowUi : public catalog::test::ItemFixture {
protected:
    catalog::TForm67* registru()
    {
        auto* r = ts.registry.sharedWindow<catalog::TForm67>();
        r->show();
        QApplication::processEvents();
        return r;
    }

    // Looks the card up anew, so it must be called after each opening; a pointer from an earlier
    // opening may no longer be valid.
    catalog::TForm2* fisa() { return ts.registry.window<catalog::TForm2>(); }

    static void tasteaza(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        // setText does not emit editingFinished, and the card completes units and derives values
        // on that signal, so it is sent by hand.
        emit e->editingFinished();
    }

    static void tasteaza(QDoubleSpinBox* e, double v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }
};

TEST_F(ItemCardWindowUi, NewItemSavedFromTheRegisterThenModifiedAndCloned)
{
    catalog::TForm67* r = registru();
    ASSERT_TRUE(r->LMDButton1->isEnabled());
    r->LMDButton1->click();
    // QPointer turns null if the card is deleted when it closes, which lets the check after the
    // save test it without touching freed memory.
    QPointer<catalog::TForm2> c = fisa();
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->isVisible());
    tasteaza(c->Edit1, QStringLiteral("N1"));
    c->Edit2->setText(QStringLiteral("Tabla noua"));
    EXPECT_EQ(c->dxEdit5->text(), "Tabla noua");
    tasteaza(c->dxEdit4, QStringLiteral("BU"));
    // The typed "BU" is completed to the stored unit, ignoring case.
    EXPECT_EQ(c->dxEdit4->text(), "buc");
    EXPECT_EQ(c->cxButtonEdit3->text(), "buc");   // the empty delivery unit follows
    tasteaza(c->dxCurrencyEdit3, 2.5);
    EXPECT_DOUBLE_EQ(c->cxCurrencyEdit10->value(), 2.5);
    tasteaza(c->cxCurrencyEdit11, 4.9771);
    c->cxCurrencyEdit4->setValue(100);
    emit c->cxCurrencyEdit4->editingFinished();
    // 100 / 4.9771 rounds to 20.092, and 20.092 / 2.5 gives 8.0368, so the mass and the rate have
    // to be entered before the price.
    EXPECT_DOUBLE_EQ(c->cxCurrencyEdit6->value(), 20.092);
    EXPECT_DOUBLE_EQ(c->cxCurrencyEdit9->value(), 8.0368);

    // a supplier price row typed in the grid
    catalog::GrilaFisa* preturi = c->grila(QStringLiteral("pretpart"));
    c->findChild<QPushButton*>(QStringLiteral("pretpartAdauga"))->click();
    ASSERT_EQ(preturi->rowCount(), 1);
    // The partner must exist before the cell is edited, as the typed "furn" is resolved to a name
    // and an id from this table.
    run({QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Furnizor Unic')")});
    preturi->setCurrentCell(0, preturi->coloana("denpart"));
    preturi->item(0, preturi->coloana("denpart"))->setData(Qt::EditRole, QStringLiteral("furn"));
    EXPECT_EQ(preturi->text(0, "denpart"), "Furnizor Unic");
    EXPECT_EQ(preturi->valoare(0, "idpart").toInt(), 11);
    preturi->setCurrentCell(0, preturi->coloana("pretlei"));
    preturi->item(0, preturi->coloana("pretlei"))->setData(Qt::EditRole, 50.0);
    // The grid row derives its euro price from the card's rate: 50 / 4.9771 rounds to 10.046.
    EXPECT_DOUBLE_EQ(preturi->valoare(0, "preteuro").toDouble(), 10.046);
    EXPECT_EQ(preturi->text(0, "pretpartOperator"), "Ion Pop");

    ts.mesaje.answers = {true};
    c->Button1->click();
    QApplication::processEvents();
    // A closed card may be deleted or merely hidden, and either counts as closed. If it stayed
    // open, the last message tells why the save was refused.
    EXPECT_TRUE(c.isNull() || !c->isVisible()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PRODUSE where IDPROD = 'N1'")), "Tabla noua");
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRETCATALOG where IDPROD = 'N1' and IDPARTENER = 11")), 1);
    EXPECT_EQ(r->codCurent(), "N1");

    // modify: asked first, the card shows the item in mode 2
    ts.mesaje.answers = {true};
    r->LMDButton2->click();
    c = fisa();
    ASSERT_TRUE(c);
    EXPECT_EQ(ts.mesaje.log.back().text, "Sigur doriti modificarea  articolului  Tabla noua cu codul N1");
    EXPECT_EQ(c->Edit1->text(), "N1");
    EXPECT_EQ(c->dxEdit4->text(), "buc");
    EXPECT_EQ(c->grila(QStringLiteral("pretpart"))->rowCount(), 1);
    c->Edit2->setText(QStringLiteral("Tabla modificata"));
    ts.mesaje.answers = {true};
    c->Button1->click();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PRODUSE where IDPROD = 'N1'")), "Tabla modificata");
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSEDENISTORIC where IDPROD = 'N1'")), 1);

    // clone: every field but the code
    r->Cloneazaarticolul1->trigger();
    c = fisa();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Edit1->text().isEmpty());
    EXPECT_EQ(c->Edit2->text(), "Tabla modificata");
    tasteaza(c->Edit1, QStringLiteral("N2"));
    ts.mesaje.answers = {true};
    c->Button1->click();
    QApplication::processEvents();
    // The unit's id is read from its table because the test does not fix its value.
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE || '/' || IDUM from PRODUSE where IDPROD = 'N2'")),
              QStringLiteral("Tabla modificata/") + scalar(QStringLiteral("select IDUM from UM where DENUMIRE = 'buc'")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRETCATALOG where IDPROD = 'N2'")), 1);
    EXPECT_EQ(r->codCurent(), "N2");
}

TEST_F(ItemCardWindowUi, ARefusedSaveKeepsTheCardOpen)
{
    catalog::TForm67* r = registru();
    r->LMDButton1->click();
    QPointer<catalog::TForm2> c = fisa();
    ASSERT_TRUE(c);
    c->Edit2->setText(QStringLiteral("Fara cod"));
    // No answer is queued: the missing code is refused before the confirmation question.
    c->Button1->click();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti codul articolului");
    c->close();
}

} // namespace

namespace {

// A class chosen in the card fills its generator; the values give the code and
// the names; the save keeps the class-parameter rows.
TEST_F(ItemCardWindowUi, CodeAndNameFromAClass)
{
    // The class takes two parameters: a material picked from a list, whose value "otel" has the
    // code "OL", and a thickness typed freely, with length 3 and the suffix "mm".
    run({QStringLiteral("insert into PARAMETRIICL (ID, DENUMIRE, TIP, TIPSTAS) values (1, 'Material', 'D', 'Atribut 2')"),
         QStringLiteral("insert into DESCPARAM (ID_PARAM, COD, VALOARE, VALOARE1) values (1, 'OL', 'otel', 'steel')"),
         QStringLiteral("insert into PARAMETRIICL (ID, DENUMIRE, TIP) values (2, 'Grosime', 'C')"),
         QStringLiteral("insert into CLASE (ID, DENUMIRE, DENUMIRE1, COD, ISPRODUS, LUNGIME, CONTOR) values (1, 'Tabla', 'Sheet', 'TB', 'T', 4, 9)"),
         QStringLiteral("insert into DESCCLASE (ID_CLASA, ID_PARAM, PREFIX, SUFIX, LUNGIME, COMP, COMPDEN) values (1, 1, 'din', null, 0, 'T', 'T')"),
         QStringLiteral("insert into DESCCLASE (ID_CLASA, ID_PARAM, PREFIX, SUFIX, LUNGIME, COMP, COMPDEN) values (1, 2, null, 'mm', 3, 'T', 'T')")});
    catalog::TForm67* r = registru();
    r->LMDButton1->click();
    QPointer<catalog::TForm2> c = fisa();
    ASSERT_TRUE(c);
    shell::PickedRow clasa;
    clasa.set("ID", 1);
    // Stands in for the user picking the class in the chooser window; the picked id is what fills
    // the generator grid.
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm359"), 1, {clasa}));
    catalog::GrilaFisa* g = c->grila(QStringLiteral("generator"));
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->text(0, "gsufix"), " ");   // a null suffix shows as one blank
    // A null prefix shows as empty text, unlike the null suffix above.
    EXPECT_EQ(g->text(1, "gprefix"), "");
    g->setCurrentCell(0, g->coloana("gvaloare"));
    g->item(0, g->coloana("gvaloare"))->setData(Qt::EditRole, QStringLiteral("otel"));
    EXPECT_EQ(g->text(0, "gvaloare1"), "steel");
    g->setCurrentCell(1, g->coloana("gvaloare"));
    g->item(1, g->coloana("gvaloare"))->setData(Qt::EditRole, QStringLiteral("5"));
    c->findChild<QCheckBox*>(QStringLiteral("cxCheckBox3"))->setChecked(true);
    c->cxButton9->click();
    // The code joins the class code "TB", the material's code "OL" and the 5 padded with zeros to
    // length 3. The name uses the values themselves with their prefix and suffix: "din otel", "5
    // mm".
    EXPECT_EQ(c->Edit1->text(), "TB.OL.005");
    EXPECT_EQ(c->Edit2->text(), "Tabla din otel 5 mm");
    // The material parameter is tied to "Atribut 2", so its value is also copied into that field.
    EXPECT_EQ(c->cxTextEdit2->text(), "otel");
    // The class supplies no unit, and a card without one is refused.
    tasteaza(c->dxEdit4, QStringLiteral("buc"));
    ts.mesaje.answers = {true};
    c->Button1->click();
    QApplication::processEvents();
    // One row for each of the two class parameters, stored under the composed code.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GOOGLE where IDPROD = 'TB.OL.005' and IDCLASA = 1")), 2)
        << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select CONTOR from CLASE where ID = 1")), "9");   // a composed code uses no counter
}

} // namespace
