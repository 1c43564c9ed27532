// The sales price list register and editor in the program: a list made in the
// editor from the item and service pickers, saved, shown by the register on
// the saved list, changed, and the register as the invoice's picker.

#include "catalog/tests/item_fixture.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/price_list_editor_window.h"
#include "catalog/ui/price_list_register_window.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Takes a sales price list through its whole life in the windows: lines added from pickers,
// refused and accepted saves, the register following the save, then a change to the same list. The
// item and service pickers are replaced by openers that answer at once with fixed rows, so a
// button click returns with its lines already added. Both windows share the services and the
// database of the base fixture, and the message log and queued answers have to be prepared before
// each click. The second test uses the register as a picker, where its mode decides which lists
// are shown.
class PriceListWindowsUi : public catalog::test::ItemFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines after it use the database and services it
        // prepares.
        ItemFixture::SetUp();
        run({QStringLiteral("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM) values (71, 'Transport', 'km')")});
        // the pickers answer with fixed rows, as if chosen in their windows
        ts.services.pickers().setOpener(QStringLiteral("TForm67"), [this](int mode) {
            // The opener receives the mode the window was asked for and hands it back to choose,
            // because handlers are registered by window name and mode; another mode would not
            // reach the caller.
            QList<shell::PickedRow> rows;
            for (const char* cod : {"A100", "B200", "C_1"}) {
                shell::PickedRow r;
                r.set("IDPROD", QString::fromLatin1(cod));
                // The name is read from the database so that it agrees with the item's stored row.
                // The unit has blanks around it on purpose, and the editor has to show it as
                // "buc".
                r.set("DENUMIRE", scalar(QStringLiteral("select DENUMIRE from PRODUSE where IDPROD = '%1'").arg(QLatin1String(cod))));
                r.set("UM", QStringLiteral(" buc "));
                rows << r;
            }
            ts.services.pickers().choose(QStringLiteral("TForm67"), mode, rows);
        });
        ts.services.pickers().setOpener(QStringLiteral("TForm24"), [this](int mode) {
            // Id 71 is the service inserted above, so the saved line refers to an existing row.
            shell::PickedRow r;
            r.set("ID", 71);
            r.set("DENUMIRE", QStringLiteral("Transport"));
            r.set("UM", QStringLiteral("km"));
            ts.services.pickers().choose(QStringLiteral("TForm24"), mode, {r});
        });
    }

    catalog::TForm380* registru()
    {
        // This is the registry's shared window, the same one the editor's save has to update.
        // Pending events are processed so that work queued by showing it is done before the test
        // goes on.
        auto* r = ts.registry.sharedWindow<catalog::TForm380>();
        r->show();
        QApplication::processEvents();
        return r;
    }
};

TEST_F(PriceListWindowsUi, AListMadeInTheEditorIsSavedShownAndChanged)
{
    catalog::TForm380* reg = registru();
    reg->adauga->click();
    // The click has opened the editor, and this call gives access to it. IdLista 0 means the list
    // has not been saved yet.
    QPointer<catalog::TForm576> ed = catalog::EditorListaPret(ts.services);
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->IdLista, 0);

    // no basis yet: every way of adding lines refuses
    for (QPushButton* b : {ed->cxButton1, ed->cxButton2, ed->cxButton3}) {
        // The log is emptied for each button, so a message left by the previous one cannot make
        // the check pass.
        ts.mesaje.log.clear();
        b->click();
        EXPECT_EQ(ts.mesaje.lastText(), "Selectati baza pret");
    }
    EXPECT_EQ(ed->lc->rowCount(), 0);

    ed->LabeledEdit1->setText(QStringLiteral("En-gros"));
    ed->cxComboBox2->setCurrentText(QStringLiteral("Pret fara TVA (RON)"));
    // This tick is the default-list flag; the saved list is looked up with IMPLICITA = 1 below.
    ed->cxCheckBox2->setChecked(true);
    // The first button adds the three items and the second the one service, four lines in all.
    // Positions start at 1 while rows start at 0, so row 3 holds position 4.
    ed->cxButton1->click();
    ed->cxButton2->click();
    ASSERT_EQ(ed->lc->rowCount(), 4);
    EXPECT_EQ(ed->lc->text(3, QStringLiteral("pozitia")), "4");
    EXPECT_EQ(ed->lc->text(0, QStringLiteral("um")), "buc");
    EXPECT_EQ(ed->lc->text(3, QStringLiteral("serviciu")), "1");

    // added with price 0: the save names the first line
    ts.mesaje.log.clear();
    // A refused save returns false and leaves the editor open with its lines.
    EXPECT_FALSE(ed->BitBtn5Click());
    EXPECT_EQ(ts.mesaje.lastText(), "La pozitia 1 nu este introdus pretul !!!!");
    // The prices become 10, 11, 12 and 13. The service is in row 3, so it gets 13, the price
    // expected from LISTEPRETURI1 after the save.
    for (int r = 0; r < 4; ++r)
        ed->lc->seteaza(r, QStringLiteral("pret"), 10.0 + r);
    // the second line deleted: numbers 1, 3, 4 remain
    ed->lc->selectRow(1);
    // Answers are used up by the questions asked, so the list is filled again before each step.
    // Deleting does not renumber: C_1 moves up to row 1 and keeps position 3.
    ts.mesaje.answers = {true};
    ed->BitBtn3->click();
    ASSERT_EQ(ed->lc->rowCount(), 3);
    EXPECT_EQ(ed->lc->text(1, QStringLiteral("pozitia")), "3");

    ts.mesaje.answers = {true};
    ASSERT_TRUE(ed->BitBtn5Click()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(ts.mesaje.log.back().text, "Sigur salvez lista in baza de date ? ");
    // Lets the register handle anything the save has queued before its current row and lines are
    // read.
    QApplication::processEvents();
    const int id = count(QStringLiteral("select ID from LISTAPRET where DENUMIRE = 'En-gros'"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(reg->sabloane->currentValue(QStringLiteral("ID")).toInt(), id);
    EXPECT_EQ(reg->linii->data().rowCount(), 3);
    // A service line has no item code, so coalesce falls back to its name. B200 is missing because
    // its line was deleted before the save.
    EXPECT_EQ(scalar(QStringLiteral("select list(coalesce(IDPROD, DENUMIRE), ',') from LISTEPRETURI(%1)").arg(id)), "A100,C_1,Transport");
    EXPECT_EQ(scalar("select PRET from LISTEPRETURI1 where IMPLICITA = 1 and ISSERVICIU = 1 and DENUMIRE = 'Transport'"), "13");

    // "&Modifica" fills the editor with the list's lines numbered again
    ts.mesaje.answers = {true};
    reg->modifica->click();
    ed = catalog::EditorListaPret(ts.services);
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->Modificare, 1);
    EXPECT_EQ(ed->IdLista, id);
    ASSERT_EQ(ed->lc->rowCount(), 3);
    // The lines were numbered 1, 3, 4 when saved; on reopening the gap is closed and the last one
    // is 3.
    EXPECT_EQ(ed->lc->text(2, QStringLiteral("pozitia")), "3");
    EXPECT_EQ(ed->lc->text(2, QStringLiteral("idserviciu")), "71");
    EXPECT_TRUE(ed->cxCheckBox2->isChecked());
    ed->lc->selectRow(0);
    // Two questions follow: the first answer confirms the deleted line, the second the save.
    ts.mesaje.answers = {true, true};
    ed->BitBtn3->click();
    ASSERT_TRUE(ed->BitBtn5Click());
    EXPECT_EQ(ts.mesaje.log.back().text, "Sigur modific lista in baza de date ? ");
    // Three lines less the deleted one leave two, and there is still a single list: the change
    // rewrites the same record instead of adding one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from LISTAPRET1 where IDLISTA = %1").arg(id)), 2);
    EXPECT_EQ(count("select count(*) from LISTAPRET"), 1);
}

TEST_F(PriceListWindowsUi, TheInvoicePickerSeesOnlyActiveListsAndChoosesTheCurrentOne)
{
    run({QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, ARHIVATA) values (1, 'Veche', 1)"),
         QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, ARHIVATA) values (2, 'Curenta', 0)")});
    QString ales;
    // The handler is registered for mode 1, the same value given to the window below; the two must
    // agree for the choice to arrive here.
    ts.services.pickers().add(QStringLiteral("TForm380"), 1, [&](const shell::PickedRow& r) {
        ales = r.text("DENUMIRE");
        return true;
    });
    catalog::TForm380 w(ts.services);
    // The mode is set before the window is shown, so the first listing already leaves out the
    // archived list.
    w.setProperty("ModAlegere", 1);
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.sabloane->data().rowCount(), 1);
    // Nothing is selected by the test, so the choice takes the row the window stands on by itself.
    w.ValideazaAlegerea();
    EXPECT_EQ(ales, "Curenta");

    catalog::TForm380 toate(ts.services);
    // Mode 4 also lists archived lists, so both rows appear.
    toate.setProperty("ModAlegere", 4);
    toate.show();
    QApplication::processEvents();
    EXPECT_EQ(toate.sabloane->data().rowCount(), 2);

    // a user without the delete right sees "&Sterge" disabled
    ts.services.setRightsCheck([](int op) { return op != 1199; });
    // A new window is built after the rights check was replaced. Only operation 1199 is refused,
    // so Modify has to stay enabled.
    catalog::TForm380 fara(ts.services);
    fara.show();
    QApplication::processEvents();
    EXPECT_FALSE(fara.sterge->isEnabled());
    EXPECT_TRUE(fara.modifica->isEnabled());
}

} // namespace
