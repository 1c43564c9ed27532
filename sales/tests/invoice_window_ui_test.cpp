// The invoice window end to end: it opens as a new invoice with the series'
// first free number, takes lines from the lots by item code, prices them in
// the grid, deletes one and saves.

#include "platform/ui/grid.h"
#include "sales/tests/invoice_window_fixture.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace sales::test {
namespace {

using InvoiceWindowUi = InvoiceWindowFixture;

TEST_F(InvoiceWindowUi, ANewInvoiceTakesLinesFromTheLotsAndSaves)
{
    auto* w = new TForm41(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SeteazaModificare(0);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->LabeledEdit1->text(), u"101");
    EXPECT_EQ(w->LabeledEdit2->text(), u"FV");
    EXPECT_EQ(w->cxButtonEdit5->text(), u"TVA19");
    EXPECT_EQ(w->cxDateEdit1->date(), QDate(2024, 11, 1));

    // no warehouse, no line
    w->cxTextEdit16->setText(QStringLiteral("MARFA1"));
    emit w->cxTextEdit16->returnPressed();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati gestiunea/Depozit sursa");

    w->alegeClient(1, QStringLiteral("Alfa SRL"), QStringLiteral("RO1"), QString(), QString(), QString());
    w->cxButtonEdit4->setText(QStringLiteral("4111"));
    emit w->cxButtonEdit4->editingFinished();
    w->alegeGestiune(3, QStringLiteral("Depozit central"));
    w->dxCurrencyEdit1->setText(QStringLiteral("4"));
    emit w->cxTextEdit16->returnPressed();
    ASSERT_EQ(w->lc->data().rowCount(), 2);
    EXPECT_TRUE(w->cxTextEdit16->text().isEmpty());
    EXPECT_EQ(w->lc->value(1, QStringLiteral("lcCantitate")).toDouble(), 1);
    EXPECT_EQ(w->lc->value(1, QStringLiteral("lcCodBare")).toString(), u"L2");
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP")), 2);

    EXPECT_TRUE(w->editeazaCelula(0, QStringLiteral("lcpretvinz"), QStringLiteral("20")));
    EXPECT_TRUE(w->editeazaCelula(1, QStringLiteral("lcvalvinzctva"), QStringLiteral("23.80")));
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit4->text()), 80);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit8->text()), 15.2);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), 95.2);

    // "Ster&ge" on the second line drops its work row too
    w->lc->positionOnRow(1);
    ts.mesaje.answer(true);
    w->BitBtn3Click();
    EXPECT_EQ(w->lc->data().rowCount(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP")), 1);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), 71.4);

    w->cxComboBox1->setCurrentText(QStringLiteral("Transfer bancar"));
    ts.mesaje.answer(true);
    ASSERT_TRUE(w->BitBtn5Click()) << ts.mesaje.lastText().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("select NRDOC || '/' || VALCTVA from DOCIES")), QStringLiteral("101/71.40"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART")), 1);
    // closed: its work rows are gone
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP")), 0);
}

} // namespace
} // namespace sales::test
