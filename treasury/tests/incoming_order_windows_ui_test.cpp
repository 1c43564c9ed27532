// The incoming payment order and its register on the fixture company: an
// order entered by hand and distributed automatically, saved, reopened,
// modified and deleted through the windows.

#include "platform/ui/grid.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/testing/test_services.h"
#include "shell/ui/alert_window.h"
#include "treasury/tests/order_ui_fixture.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/incoming_orders_window.h"
#include "treasury/ui/treasury_commands.h"
#include "treasury/ui/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace treasury::test {
namespace {

// Drives one incoming payment order through both windows and checks, after the steps, what the
// widgets show and what the database holds. SetUp replaces the notes viewer's two hooks with
// recorders, so the tests can tell which note was asked for with no viewer on screen. Confirmation
// answers are given to ts.mesaje before the action that asks for them. The first test is one
// continuous story in which each stage works on the rows left by the one before, so its blocks
// cannot be reordered.
class IncomingOrderUi : public OrderUiFixture {
protected:
    void SetUp() override
    {
        OrderUiFixture::SetUp();
        // A reference, not a copy: the hooks must land in the state the services hold. They
        // capture this, so they are usable only while the fixture lives.
        shell::VizualizareNote& v = ts.services.state<shell::VizualizareNote>();
        v.arata = [this](int id, const QDate& data, const QString& titlu) {
            note << QStringLiteral("%1 %2 %3").arg(id).arg(data.toString(Qt::ISODate), titlu);
        };
        // The flag stays false here, so moving through the register must not push a note by
        // itself.
        v.deschisa = [this] { return vizualizatorDeschis; };
    }

    // Keeps what stands before the first space of rest(), the lei amount; a text without a space
    // comes back whole.
    QString restLei(int iddoc) { return rest(iddoc).section(u' ', 0, 0); }

    QStringList note;   // what the notes viewer was asked to show
    bool vizualizatorDeschis = false;
};

TEST_F(IncomingOrderUi, AnOrderEnteredAndDistributedIsSavedReopenedAndDeleted)
{
    TForm111& registru = *ts.registry.sharedWindow<TForm111>();
    registru.show();
    registru.ordinNou();
    // QPointer turns null when the window is destroyed, which is how the test later sees that
    // saving closed it.
    QPointer<TForm106> w = ts.registry.window<TForm106>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->cxCheckBox3->isChecked());   // the company's setting

    // Asked for before any payer is chosen, so it must be refused with a message.
    w->alegeFacturi();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Selectati partenerul !!!"));

    tasteaza(w->cxButtonEdit1->edit, QStringLiteral("bt"));
    EXPECT_EQ(w->dxEdit9->edit->text(), QStringLiteral("RO49BTRL0000"));
    EXPECT_EQ(w->dxEdit4->edit->text(), QStringLiteral("5121"));
    tasteaza(w->dxEdit2->edit, QStringLiteral("alf"));
    EXPECT_EQ(w->dxEdit2->edit->text(), QStringLiteral("Alfa SRL"));
    EXPECT_EQ(w->dxEdit11->text(), QStringLiteral("RO1"));
    tasteaza(w->dxEdit5->edit, QStringLiteral("4111"));
    w->dxEdit1->setText(QStringLiteral("501"));
    w->dxDateEdit1->setDate(QDate(2024, 11, 15));
    tasteaza(w->dxCurrencyEdit1, 1200);
    EXPECT_EQ(w->cxCurrencyEdit4->value(), 1200);
    // The 1200 pays the 500 of invoice 1002 in full and puts the other 700 on the 1000 of invoice
    // 1001, hence two rows.
    w->valideazaAutomatFacturile->click();
    EXPECT_EQ(w->factTableView1->data().rowCount(), 2);   // 1002 whole, 1001 in part
    EXPECT_EQ(w->cxCurrencyEdit1->value(), 0);

    ts.mesaje.answer(true);
    w->LMDButton1->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Sigur salvez ORDINUL DE PLATA DE INCASAT in baza de date"));
    // No event loop runs here, so the deferred deletion of the closed window has to be delivered
    // by hand; without this w would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(restLei(102), "0.00");
    EXPECT_EQ(restLei(101), "300.00");
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC = 'OPI'"), 1);
    ASSERT_EQ(registru.cxGrid1DBTableView1->data().rowCount(), 1);

    // its journal note in the viewer, which then follows the list
    registru.cxGrid1DBTableView1->positionOnRow(0);
    EXPECT_TRUE(note.isEmpty());   // the viewer is not on screen: nothing follows
    ASSERT_TRUE(registru.operatiiContabile->isEnabled());
    registru.operatiiContabile->click();
    ASSERT_EQ(note.size(), 1);
    // The note's key is generated, so it is read from the saved order instead of being fixed in
    // the expected text.
    EXPECT_EQ(note[0], scalar("select first 1 IDJURNCONT from ORDINEDEPLATA") + QStringLiteral(" 2024-11-15 OP  501  Partenerul Alfa SRL"));

    // reopened for a change: one invoice less
    ts.mesaje.answer(true);
    registru.modifica();
    // The first window is gone and w is null by now, so the pointer is taken again from the
    // registry.
    w = ts.registry.window<TForm106>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->factTableView1->data().rowCount(), 2);
    EXPECT_FALSE(w->cxCheckBox3->isEnabled());
    // Row 1 is the 700 placed on invoice 1001. Without it only the 500 of invoice 1002 remains,
    // which is why the order's amount is lowered to 500 before saving.
    w->factTableView1->positionOnRow(1);
    ts.mesaje.answer(true);
    w->stergeFactura->click();
    tasteaza(w->dxCurrencyEdit1, 500);
    ts.mesaje.answer(true);
    w->LMDButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(restLei(101), "1000.00");
    EXPECT_EQ(scalar("select VALOARE from JURNCONT112024 where TIPDOC = 'OPI'"), "500.00");

    ts.mesaje.answer(true);
    registru.sterge();
    EXPECT_EQ(registru.cxGrid1DBTableView1->data().rowCount(), 0);
    EXPECT_EQ(restLei(102), "500.00");
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 0);
}

// The payer's active alerts of incoming orders show when he is chosen; those
// of other applications and the ones turned off do not.
TEST_F(IncomingOrderUi, ChoosingThePayerShowsHisIncomingOrderAlerts)
{
    // Payer 1 is the one "alf" finds. The second row differs from the first in its application
    // code and the third in its active flag, so each condition is tested alone.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into ATENTIONAREPARTENERI (ID, IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                       "values (1, 1, 'Plateste doar cu OP', 4, 1)"),
        QStringLiteral("insert into ATENTIONAREPARTENERI (ID, IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                       "values (2, 1, 'Alerta de factura', 3, 1)"),
        QStringLiteral("insert into ATENTIONAREPARTENERI (ID, IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                       "values (3, 1, 'Alerta stinsa', 4, 0)"),
    });
    ts.registry.sharedWindow<TForm111>()->ordinNou();
    QPointer<TForm106> w = ts.registry.window<TForm106>();
    ASSERT_TRUE(w);
    tasteaza(w->dxEdit2->edit, QStringLiteral("alf"));
    QStringList shown;
    // Alerts are separate top-level windows, so they are searched for across the application.
    // Comparing the whole list also catches an alert shown twice.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<shell::FereastraAlerta*>(t); a && a->isVisible())
            shown << a->text->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("Plateste doar cu OP")}));
}

} // namespace
} // namespace treasury::test
