// The invoice's goods bar: a barcode scanned in "Cod bare/lot", and reversal
// lines chosen in TForm767 with their quantities in TForm769.

#include "platform/testing/window_checks.h"
#include "platform/ui/grid.h"
#include "sales/tests/invoice_window_fixture.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_reversal_quantities_window.h"
#include "sales/ui/invoice_reversal_window.h"
#include "sales/ui/invoice_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace sales::test {
namespace {

using InvoiceReversalUi = InvoiceWindowFixture;

TEST_F(InvoiceReversalUi, AScanAddsItsLinesAndReadiesTheBarForTheNext)
{
    TForm41* w = facturaNoua();
    EXPECT_EQ(platform::testing::windowProblems(w).join(u'\n').toStdString(), "");
    auto* cod = w->findChild<QLineEdit*>(QStringLiteral("dxEdit1"));
    ASSERT_TRUE(cod);
    // an empty box sends the focus to the item code
    cod->setText(QStringLiteral("  "));
    emit cod->returnPressed();
    EXPECT_TRUE(ts.mesaje.empty());

    w->dxCurrencyEdit1->setText(QStringLiteral("0"));
    cod->setText(QStringLiteral("L2"));
    emit cod->returnPressed();
    ASSERT_EQ(w->lc->data().rowCount(), 1);
    EXPECT_EQ(w->lc->value(0, QStringLiteral("lcCantitate")).toDouble(), 1);
    EXPECT_TRUE(cod->text().isEmpty());
    EXPECT_EQ(w->dxCurrencyEdit1->text(), u"0");

    // a refused scan keeps what was typed
    w->dxCurrencyEdit1->setText(QStringLiteral("9"));
    cod->setText(QStringLiteral("L2"));
    emit cod->returnPressed();
    EXPECT_EQ(ts.mesaje.lastText(), u"Pentru codul de bare L2 ,cantitate disponibila in stoc este 4");
    EXPECT_EQ(cod->text(), u"L2");
    EXPECT_EQ(w->lc->data().rowCount(), 1);
    w->close();
}

TEST_F(InvoiceReversalUi, ChosenSalesBecomeReversalLinesOfTheInvoice)
{
    // a sale of 5 to the client, saved
    Factura v = factura(QStringLiteral("V1"));
    v.notaContabila = false;
    adaugaMarfa(v, 5, 20);
    ASSERT_TRUE(salveaza(v)) << mesaje.lastText().toStdString();
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('V1')"));

    TForm41* w = facturaNoua();
    TForm767 c(ts.services, w);
    c.SeteazaIdClient(1);
    c.SeteazaIdDocTmp(w->factura().idDocTmp);
    c.SeteazaModAlegere(1);
    c.show();
    EXPECT_EQ(platform::testing::windowProblems(&c).join(u'\n').toStdString(), "");
    // nothing listed before a search: the choice does nothing
    c.cxButton2Click();
    // the name by default, from its start, whatever the case
    c.cxTextEdit1->setText(QStringLiteral("unu"));
    emit c.cxTextEdit1->returnPressed();
    EXPECT_EQ(c.centralizat->data().rowCount(), 0);
    c.cxTextEdit1->setText(QStringLiteral("MARFA"));
    emit c.cxTextEdit1->returnPressed();
    EXPECT_EQ(c.centralizat->data().rowCount(), 2);
    c.optiuneFiltru->setCurrentText(QStringLiteral("Cod bare"));
    c.cxTextEdit1->setText(QStringLiteral("l1"));
    c.cxButton1Click();
    ASSERT_EQ(c.centralizat->data().rowCount(), 1);
    EXPECT_EQ(c.detaliat->data().rowCount(), 1);
    c.centralizat->positionOn(QStringLiteral("IDINTRARE"), 101);

    bool vazut = false;
    QTimer::singleShot(0, [&] {
        auto* q = c.findChild<TForm769*>();
        ASSERT_TRUE(q);
        vazut = true;
        EXPECT_EQ(platform::testing::windowProblems(q).join(u'\n').toStdString(), "");
        ASSERT_EQ(q->randuri().size(), 1);
        EXPECT_FALSE(q->cantPropertiesValidate(0, QStringLiteral("4")));
        EXPECT_FALSE(q->cantPropertiesValidate(0, QStringLiteral("-1")));
        EXPECT_EQ(q->randuri()[0].cantitate, 3);
        EXPECT_TRUE(q->cantPropertiesValidate(0, QStringLiteral("2")));
        q->cxButton1->click();
    });
    c.cxButton2Click();
    EXPECT_TRUE(vazut);
    EXPECT_EQ(c.result(), QDialog::Accepted);
    ASSERT_EQ(w->lc->data().rowCount(), 1);
    EXPECT_EQ(w->lc->value(0, QStringLiteral("lcCantitate")).toDouble(), -2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP where CANTITATE = -2 and ID = 101 and PRETVANZAREFTVA = 20")), 1);
    // the lines' VAT follows the invoice's default code: -40 and -7.60
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), -47.6);
    w->close();
}

} // namespace
} // namespace sales::test
