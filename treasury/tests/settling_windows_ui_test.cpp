// The batch and compensation windows on the fixture company: a batch made
// from the register, saved and approved there; a compensation typed in its
// window, listed by its register and deleted from it.

#include "platform/ui/button_edit.h"
#include "platform/ui/grid.h"
#include "shell/commands/pickers.h"
#include "shell/testing/test_services.h"
#include "treasury/tests/order_fixture.h"
#include "treasury/ui/compensation_window.h"
#include "treasury/ui/compensations_window.h"
#include "treasury/ui/payment_batch_window.h"
#include "treasury/ui/payment_batches_window.h"
#include "treasury/ui/payment_orders_window.h"
#include "treasury/ui/treasury_commands.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace treasury::test {
namespace {

// Drives the real windows against the test company: SetUp seeds an order and a payable, connects
// the services to the same database and registers the windows. The tests then type, pick and click
// as a user would, and check both what the registers show and what the tables hold.
class SettlingUi : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // Order 1 is for 250 RON and belongs to no batch (IDBORDEROU 0); document 401 is a payable
        // of 150 owed to partner 2.
        admin::test::runAll(t->db, {
            QStringLiteral("update or insert into MONEDE (IDMONEDA, SIMBOL, DENUMIRE) values (1, 'RON', 'Leu') matching (SIMBOL)"),
            QStringLiteral("insert into ORDINEDEPLATA (IDDOC, NROP, TIPORDIN, DATA, VALOARE, VALINVALUTA, SIMBOLMONEDA, IDPART, IDCONTD, "
                           "IDCONTC, IDLUCRARE, STATUSORDIN, BENEFICIAR, IDBORDEROU) values (1, 'OP1', 'Ordin de plata', '2024-11-10', "
                           "250, 0, 'RON', 2, 10, 30, 0, 'In curs de autorizare', 'Beta SA', 0)"),
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, "
                           "IDCONT) values (401, 'P1', '2024-11-03', 150, 150, 'RON', 'De plata', 2, 10)"),
        });
        // The windows work through a connection of their own, opened on the same database file, so
        // the fixture's queries see what the windows have written.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        // The windows must work in the fixture's month and year, or the November 2024 documents
        // would fall outside their period.
        ts.ctx.LunaCurenta = ctx.LunaCurenta;
        ts.ctx.AnulCurent = ctx.AnulCurent;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        // Grants whatever right is asked for, so no action is stopped by the user's permissions.
        ts.services.setRightsCheck([](int) { return true; });
        // Has to precede the tests' lookups in the registry, which find windows by their type.
        registerWindows(ts.registry, ts.services);
        ts.services.state<shell::JurnalDocumente>() = ledger::test::jurnalDocumente();
    }
    void TearDown() override { ts.tg.dgest.close(); }

    // setText() alone does not emit editingFinished, so the signal is sent by hand to start the
    // lookup a window runs when the user leaves the field.
    static void tasteaza(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->editingFinished();
    }

    // A picker row for an invoice nobody has settled yet: REST equals TOTAL.
    static shell::PickedRow factura(int id, const char* nr, double total)
    {
        shell::PickedRow r;
        r.set(QStringLiteral("IDDOC"), id);
        r.set(QStringLiteral("NRDOC"), QLatin1String(nr));
        r.set(QStringLiteral("DATA"), QDate(2024, 11, 3));
        r.set(QStringLiteral("TOTAL"), total);
        r.set(QStringLiteral("REST"), total);
        return r;
    }

    shell::TestServices ts;
};

// Takes one batch from creation through saving to approval, and ends with the refusal to edit it
// once approved.
TEST_F(SettlingUi, ABatchIsMadeFromTheRegisterSavedAndApproved)
{
    TForm985& registru = *ts.registry.sharedWindow<TForm985>();
    registru.show();
    registru.borderouNou();
    // QPointer turns null when the window is destroyed, which the check after the save depends on.
    QPointer<TForm984> w = fereastraBorderou(ts.services, false);
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->nrBorderou->text(), QStringLiteral("1"));
    // The typed bank code is resolved when editing finishes, and the bank's name is filled in from
    // it.
    tasteaza(w->codBanca->edit, QStringLiteral("BT"));
    EXPECT_EQ(w->banca->text(), QStringLiteral("Banca Transilvania"));
    // Repeats the values that SetUp stored for order 1.
    shell::PickedRow ordin;
    ordin.set(QStringLiteral("IDDOC"), 1);
    ordin.set(QStringLiteral("NROP"), QStringLiteral("OP1"));
    ordin.set(QStringLiteral("BENEFICIAR"), QStringLiteral("Beta SA"));
    ordin.set(QStringLiteral("SIMBOLMONEDA"), QStringLiteral("RON"));
    ordin.set(QStringLiteral("VALOARE"), 250);
    // Plays the user's pick from TForm278; if it is not accepted the test ends here, as there
    // would be no order to save.
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm278"), 2, {ordin}));
    // The answer is prepared first because click() runs the whole save before it returns.
    ts.mesaje.answer(true);
    w->salveazaButon->click();
    // A window closed with deferred deletion is destroyed only when its event is delivered, and no
    // event loop runs here. Without this call w would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);   // saved and closed
    ASSERT_EQ(registru.borderouri->data().rowCount(), 1);
    EXPECT_EQ(registru.borderouri->currentValue(QStringLiteral("STARE")).toString(), QStringLiteral("Borderou deschis"));
    // The second grid lists the orders of the current batch, here the one that was picked.
    ASSERT_EQ(registru.ordine->data().rowCount(), 1);

    // Approving the batch also moves its order from 'In curs de autorizare' to 'Autorizat la
    // plata'.
    registru.aproba(true);
    EXPECT_EQ(registru.ordine->currentValue(QStringLiteral("STATUSORDIN")).toString().trimmed(), QStringLiteral("Autorizat la plata"));
    registru.modifica();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Borderoul este aprobat si nu poate fi modificat"));
}

// Tries first an order that already has a batch, then a free one, using the same register action.
TEST_F(SettlingUi, TheOrderRegisterGathersFreeOrdersIntoANewBatch)
{
    // Order 2 is already in batch 7 and order 1 in none, and both now have the type 'Ordin de
    // plata emis'.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into ORDINEDEPLATA (IDDOC, NROP, TIPORDIN, DATA, VALOARE, VALINVALUTA, SIMBOLMONEDA, IDPART, IDCONTD, "
                       "IDCONTC, IDLUCRARE, STATUSORDIN, BENEFICIAR, IDBORDEROU) values (2, 'OP2', 'Ordin de plata emis', '2024-11-11', "
                       "495, 100, 'EUR', 2, 10, 30, 0, 'In curs de autorizare', 'Beta SA', 7)"),
        QStringLiteral("update ORDINEDEPLATA set TIPORDIN = 'Ordin de plata emis' where IDDOC = 1"),
    });
    TForm278& registru = *ts.registry.sharedWindow<TForm278>();
    registru.show();
    // The action works on the current row, so the position decides which order is offered to the
    // batch.
    ASSERT_TRUE(registru.lista->positionOn(QStringLiteral("IDDOC"), 2));
    registru.adaugaBorderou->trigger();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Ati selectat OP care sunt deja in borderou !!! "));
    // The refusal must come before any batch window is opened.
    EXPECT_FALSE(fereastraBorderou(ts.services, false));

    ASSERT_TRUE(registru.lista->positionOn(QStringLiteral("IDDOC"), 1));
    registru.adaugaBorderou->trigger();
    QPointer<TForm984> w = fereastraBorderou(ts.services, false);
    ASSERT_TRUE(w);
    // Only the free order arrives; the one refused earlier leaves no trace.
    ASSERT_EQ(w->grila->data().rowCount(), 1);
    EXPECT_EQ(w->grila->value(0, QStringLiteral("NROP")).toString(), QStringLiteral("OP1"));
    // The new batch takes its currency from the order it was started with.
    EXPECT_EQ(w->moneda->currentData().toString(), QStringLiteral("RON"));
    // nothing is written until the batch is saved
    EXPECT_EQ(count(QStringLiteral("select IDBORDEROU from ORDINEDEPLATA where IDDOC = 1")), 0);
    w->close();
}

// Sets a payable of 150 against part of a receivable of 500, then deletes the compensation and
// expects the receivable to be whole again.
TEST_F(SettlingUi, ACompensationIsTypedListedAndDeleted)
{
    TForm145& registru = *ts.registry.sharedWindow<TForm145>();
    registru.show();
    registru.compensareNoua(false);
    QPointer<TForm132> w = ts.registry.window<TForm132>();
    ASSERT_TRUE(w);
    w->LabeledEdit1->setText(QStringLiteral("C7"));
    w->MaskEdit1->setDate(QDate(2024, 11, 20));
    w->cxCurrencyRon->setValue(150);
    // The beginning of a name is enough: "bet" finds partner 2 and "alf" the other party.
    tasteaza(w->cxButtonEdit1->edit, QStringLiteral("bet"));
    tasteaza(w->cxButtonEdit2->edit, QStringLiteral("alf"));
    tasteaza(w->cxButtonEdit3->edit, QStringLiteral("401"));
    tasteaza(w->cxButtonEdit4->edit, QStringLiteral("4111"));
    // The fields hold text, but the document needs ids: Beta is partner 2 and 4111 is account 20.
    EXPECT_EQ(w->compensare().idFurnizor, 2);
    EXPECT_EQ(w->compensare().idContCredit, 20);
    // The payable comes first and the receivable second; the edit below relies on each landing in
    // its own grid.
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm331"), 4, {factura(401, "P1", 150)}));
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm331"), 5, {factura(102, "1002", 500)}));
    // the receivable settles 150 of its 500
    w->lav1->model().setData(w->lav1->model().index(0, w->lav1->data().columnIndex(QStringLiteral("CURENT"))), QStringLiteral("150"));
    // Set before the click for the same reason as in the batch test: the save runs inside click().
    ts.mesaje.answer(true);
    w->LMDButton4->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(registru.documente->data().rowCount(), 1) << ts.mesaje.lastText().toStdString();
    // One position for each of the two invoices.
    EXPECT_EQ(registru.pozitii->data().rowCount(), 2);
    // 500 - 150 = 350 remains to be collected.
    EXPECT_EQ(rest(102).section(u' ', 0, 0), QStringLiteral("350.00"));

    // Deleting needs an answer of its own; the one given for the save does not serve here.
    ts.mesaje.answer(true);
    registru.LMDButton4->click();
    EXPECT_EQ(registru.documente->data().rowCount(), 0);
    // Deletion also takes back the settlement, so the open amount returns from 350 to 500.
    EXPECT_EQ(rest(102).section(u' ', 0, 0), QStringLiteral("500.00"));
}

} // namespace
} // namespace treasury::test
