// The commercial catalogue and the supplier price catalogue in the program:
// the catalogue's card and picker modes, and the price window's lists under
// the group permissions, with the standard-price panel and its supplier edit.

#include "catalog/tests/item_fixture.h"
#include "catalog/tests/sheet_file.h"
#include "catalog/ui/commercial_card_window.h"
#include "catalog/ui/commercial_catalogue_window.h"
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/supplier_price_window.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

using namespace catalog;

// Drives the commercial catalogue, the item register and the supplier price window as a user
// would, by setting fields and triggering buttons and actions, then checks both the widgets and
// the stored rows. SetUp seeds one article, two suppliers and their prices on top of the items of
// the base fixture. Windows reach each other through the shared registry and the picker service,
// where a test can put its own opener in place of a window. Questions and messages go through
// ts.mesaje, which holds the queued answers.
class CommercialWindowsUi : public test::ItemFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the update of A100 below would otherwise find no row to
        // change.
        ItemFixture::SetUp();
        // The names Metalica and Metalurgica share a beginning, so the supplier search has
        // something to tell apart. A100 weighs 2, which the price per kilogram is worked out from,
        // and the "Metale" permission belongs to user 7. Both sequences move past the ids used
        // here.
        run({QStringLiteral("insert into PRODUSEFINITE (IDART, CODARTICOL, DENUMIRE, UM, ARHIVAT) values (1, 'CM-1', 'Cadru', 'buc', 0)"),
             QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')"),
             QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Metalurgica SA')"),
             QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI) values (1, 11, 'A100', 5)"),
             QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI) values (2, 11, 'B200', 7)"),
             QStringLiteral("update PRODUSE set IDPRETIMPLICIT = 0, PRETIMPLICIT = 'Pret in RON', GREUTATE = 2 where IDPROD = 'A100'"),
             QStringLiteral("insert into PERMISIUNIGRUPEMATPRIME (NUMEGRUPA, IDUSER) values ('Metale', 7)"),
             QStringLiteral("alter sequence GEN_PRODUSEFINITE_ID restart with 100"),
             QStringLiteral("alter sequence GEN_PRETCATALOG_ID restart with 100")});
    }

    // Shows the window that the registry shares for this type, so other windows can find the same
    // instance. Pending events are processed before it is returned, so a test sees it after its
    // show handling.
    template <typename W>
    W* deschide()
    {
        auto* w = ts.registry.sharedWindow<W>();
        w->show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(CommercialWindowsUi, TheCardSavesANewArticleAndTheCatalogueShowsIt)
{
    TForm262* cat = deschide<TForm262>();
    ASSERT_EQ(cat->dxDBGrid1->data().rowCount(), 1);
    cat->LMDButton1->click();
    // A QPointer turns null when the window is deleted, so a card that is already gone fails the
    // assertion below and doesn't leave a dangling pointer.
    QPointer<TForm766> card = FisaComerciala(ts.services, false);
    ASSERT_TRUE(card);
    QApplication::processEvents();
    // The card keeps its editors by column name; the cast gives null if the editor of that column
    // is not a line edit.
    qobject_cast<QLineEdit*>(card->campuri.value(QStringLiteral("CODARTICOL")))->setText(QStringLiteral("CM-2"));
    qobject_cast<QLineEdit*>(card->campuri.value(QStringLiteral("DENUMIRE")))->setText(QStringLiteral("Cadru dublu"));
    // The missing unit is refused before the question is put, so no answer has to be queued yet.
    EXPECT_FALSE(card->LMDButton7Click());
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti unitatea de masura ");

    // "no" to the question keeps the card open with nothing written
    qobject_cast<QLineEdit*>(card->campuri.value(QStringLiteral("UM")))->setText(QStringLiteral("buc"));
    // No answer is queued, which counts as "no".
    EXPECT_FALSE(card->LMDButton7Click());
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSEFINITE where CODARTICOL = 'CM-2'")), 0);
    ts.mesaje.answer(true);
    EXPECT_TRUE(card->LMDButton7Click());
    EXPECT_EQ(ts.mesaje.lastText(), "Sigur salvez articolul in baza de date ?");
    QApplication::processEvents();
    // The id 101 comes from the sequence restarted at 100. The currency RON and the type "Fara
    // tip" were not typed, so the card supplied them.
    EXPECT_EQ(scalar(QStringLiteral("select IDART || ' ' || MONEDA || ' ' || TIPARTICOL from PRODUSEFINITE where CODARTICOL = 'CM-2'")),
              "101 RON Fara tip");
    // The catalogue was open before the save; it has reloaded and stands on the new article.
    EXPECT_EQ(cat->idArtCurent(), 101);
}

TEST_F(CommercialWindowsUi, TheCatalogueHandsItsArticleToTheItemRegisterAndTakesItsItem)
{
    TForm67* registru = deschide<TForm67>();
    // A window of the test's own, not the shared one, so its choice mode can be changed without
    // touching the registry's instance.
    TForm262 cat(ts.services);
    cat.show();
    QApplication::processEvents();
    // mode 0 chooses nothing and stays open
    cat.ValideazaAlegerea();
    EXPECT_TRUE(cat.isVisible());
    // In mode 1 the choice goes to the item register opened above: its field takes the article's
    // name and the catalogue closes.
    cat.SeteazaModAlegere(1);
    cat.ValideazaAlegerea();
    EXPECT_FALSE(cat.isVisible());
    EXPECT_EQ(registru->cxButtonEdit1->text(), "Cadru");

    // the correspondence panel: nothing chosen saves nothing and stays
    cat.show();
    cat.Adaugaarticoldindosaarticoleprincipale1->trigger();
    cat.salveazaCorespondenta->click();
    EXPECT_TRUE(cat.cxTabControl3->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from CORESPARTICOLE")), 0);

    // a typed prefix of several items opens the item register, whose choice fills the panel
    ts.services.pickers().setOpener(QStringLiteral("TForm67"), [this](int mode) {
        EXPECT_EQ(ts.services.pickers().takeSearch(QStringLiteral("TForm67")).text, "a1%");
        shell::PickedRow r;
        r.set("IDPROD", QStringLiteral("A101"));
        r.set("DENUMIRE", QStringLiteral("Surub M10x50"));
        ts.services.pickers().choose(QStringLiteral("TForm67"), mode, {r});
    });
    cat.cxButtonEdit1->setText(QStringLiteral("A1"));
    cat.ValideazaArticolStoc(true);
    EXPECT_EQ(cat.cxButtonEdit2->text(), "Surub M10x50");
    cat.salveazaCorespondenta->click();
    EXPECT_FALSE(cat.cxTabControl3->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select IDPROD || ' ' || IDPRODCOMERCIAL from CORESPARTICOLE")), "A101 1");
    // The list of linked items is refreshed by the save, without reopening the catalogue.
    EXPECT_EQ(cat.cxGridDBTableView1->data().rowCount(), 1);
}

TEST_F(CommercialWindowsUi, TheItemRegisterLinksItsItemsToTheArticleChosenInTheCatalogue)
{
    TForm67* registru = deschide<TForm67>();
    ASSERT_TRUE(registru->aAplicaArticolComercial->isEnabled());
    // Here the catalogue is the window replaced: it answers at once with article 1. The space at
    // the end of its name must not reach the register's field.
    ts.services.pickers().setOpener(QStringLiteral("TForm262"), [this](int mode) {
        shell::PickedRow r;
        r.set("IDART", 1);
        r.set("DENUMIRE", QStringLiteral("Cadru "));
        ts.services.pickers().choose(QStringLiteral("TForm262"), mode, {r});
    });
    registru->aAplicaArticolComercial->trigger();
    // Saving stays disabled until an article is chosen, so no link can be written without one.
    EXPECT_FALSE(registru->bSalveazaGrupa->isEnabled());
    registru->bAlegeGrupa->click();
    EXPECT_EQ(registru->cxButtonEdit1->text(), "Cadru");
    ASSERT_TRUE(registru->bSalveazaGrupa->isEnabled());
    // The link is made for the row the register stands on, so it is moved to B200 first; the row
    // expected below names that item.
    registru->sqlart->positionOn(QStringLiteral("IDPROD"), QStringLiteral("B200"));
    registru->bSalveazaGrupa->click();
    EXPECT_EQ(scalar(QStringLiteral("select list(IDPROD || ':' || IDPRODCOMERCIAL || ':' || OPERATOR) from CORESPARTICOLE")),
              "B200:1:Ion Pop");
}

// Sends a mouse event straight to the widget, in its own coordinates, so no real pointer is
// needed. A release reports no button held, as Qt does, while a press or a move reports the left
// one.
void mouse(QWidget* w, QEvent::Type t, QPoint p, Qt::KeyboardModifiers mod = {})
{
    QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mod);
    QApplication::sendEvent(w, &e);
}

TEST_F(CommercialWindowsUi, APanelMovesAndResizesWithTheMouseButNeverBelow21Pixels)
{
    TForm262* cat = deschide<TForm262>();
    cat->Aplicagrupa1->trigger();
    QGroupBox* p = cat->cxTabControl8;
    ASSERT_TRUE(p->isVisible());
    const QPoint start = p->pos();
    // The press sets the grab point at (5, 5). A move to (35, 15) then shifts the panel by the
    // difference, 30 and 10.
    mouse(p, QEvent::MouseButtonPress, {5, 5});
    mouse(p, QEvent::MouseMove, {35, 15});
    EXPECT_EQ(p->pos(), start + QPoint(30, 10));
    // With Shift the pointer's position inside the panel becomes its size.
    mouse(p, QEvent::MouseMove, {300, 120}, Qt::ShiftModifier);
    EXPECT_EQ(p->size(), QSize(300, 120));
    // The two sides are judged apart: a width of 20 is under the limit and leaves 300, a height of
    // 21 is just enough and is taken.
    mouse(p, QEvent::MouseMove, {20, 21}, Qt::ShiftModifier);
    EXPECT_EQ(p->size(), QSize(300, 21));
    mouse(p, QEvent::MouseButtonRelease, {20, 21});
    // released, the mouse moves nothing
    mouse(p, QEvent::MouseMove, {90, 90});
    EXPECT_EQ(p->pos(), start + QPoint(30, 10));
}

TEST_F(CommercialWindowsUi, ThePriceWindowShowsNothingUntilAskedAndOnlyThePermittedGroups)
{
    // Right 1189 is refused and the others are granted; the refresh below then lists the items of
    // the "Metale" group.
    ts.services.setRightsCheck([](int op) { return op != 1189; });
    TForm116* w = deschide<TForm116>();
    EXPECT_EQ(w->articole->data().rowCount(), 0);
    EXPECT_EQ(w->catalog->data().rowCount(), 0);
    w->actualizare->click();
    EXPECT_EQ(w->articole->data().rowCount(), 3);   // the "Metale" items
    EXPECT_EQ(w->catalog->data().rowCount(), 1);
    // Changing the text filters the list at once, without another click on the refresh button.
    w->caut->setText(QStringLiteral("b"));
    EXPECT_EQ(w->articole->data().rowCount(), 0);
}

TEST_F(CommercialWindowsUi, TheStandardPricePanelNeedsAPriceAndASupplier)
{
    TForm116* w = deschide<TForm116>();
    w->sort->setCurrentIndex(0);
    w->caut->setText(QStringLiteral("A100"));
    ASSERT_EQ(w->articole->data().rowCount(), 1);
    w->aplicaPret->trigger();
    // Price and supplier are both missing, and the price is asked for first.
    w->cxButton1Click();
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti pretul prestabilit");
    w->pretPrestabilit->setValue(100);
    w->cxButton1Click();
    EXPECT_EQ(ts.mesaje.lastText(), "Introduceti furnizorul !!!");

    ts.mesaje.log.clear();
    w->cxButtonEdit1->setText(QStringLiteral("zz"));
    w->ValideazaPartener(true);
    EXPECT_EQ(ts.mesaje.lastText(), "Partenerul introdus nu exista");
    // The leading space and the case don't matter, and the "u" is what separates Metalurgica from
    // Metalica. The full name replaces the typed text and its id 12 is kept.
    w->cxButtonEdit1->setText(QStringLiteral(" metalu"));
    w->ValideazaPartener(true);
    EXPECT_EQ(w->cxButtonEdit1->text(), "Metalurgica SA");
    EXPECT_EQ(w->idFurnizor(), 12);

    // A price of 100 at rate 5 gives 20 in euro, and over the weight of 2 it gives 50 per
    // kilogram.
    w->cursValutar->setValue(5);
    w->cxButton1Click();
    EXPECT_FALSE(w->panouPret->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select COSTPRESTABILIT || '/' || COSTPRESTABILITEURO || '/' || PRETPERKG || '/' || FURNIZOR "
                                    "from PRODUSE where IDPROD = 'A100'")),
              "100.0000/20.0000/50.0000/Metalurgica SA");
    EXPECT_EQ(w->istoric->data().rowCount(), 1);
}

TEST_F(CommercialWindowsUi, TheImportPanelReadsTheSheetAndListsWhatItCouldNotWrite)
{
    TForm116* w = deschide<TForm116>();
    w->importXls->click();
    // No file is chosen yet, so the import stops with a message.
    w->Procesare();
    EXPECT_EQ(ts.mesaje.lastText(), "Selectati fisierul pentru import!");

    // The header counts as a row, hence "1 din 3" below. The code "a100" finds A100 in spite of
    // its case, and "12,5" is read with a decimal comma. The B200 row names no supplier and is not
    // written.
    const QString cale = test::scrieFoaie(dir.filePath(QStringLiteral("preturi.xlsx")),
                                          {{"Cod", "Denumire", "Furnizor", "Pret"},
                                           {"a100", nullptr, "Metalica SRL", "12,5"},
                                           {"B200", nullptr, nullptr, "3"}});
    w->fisier->setText(cale);
    w->preturiImplicite->setChecked(true);
    w->Procesare();
    EXPECT_EQ(ts.mesaje.lastText(), "S-au importat 1 articole din 3");
    // The price seeded with id 1 is for the same item, so it is left out for the scalar to read
    // the imported row. The ticked box gives that row its IMPLICIT 'T'.
    EXPECT_EQ(scalar(QStringLiteral("select IDPARTENER || ' ' || PRETINLEI || ' ' || IMPLICIT from PRETCATALOG "
                                    "where IDPROD = 'A100' and IDPRETCATALOG <> 1")),
              "11 12.5000 T");
    EXPECT_TRUE(w->neimportate->toPlainText().isEmpty());
}

} // namespace
