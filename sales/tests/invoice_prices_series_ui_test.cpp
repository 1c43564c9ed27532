// The window's price commands, series list and immediate receipt as a user
// reaches them: the goods grid's menu, the button of "Nr. document" and the
// "Incasare factura" box.

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "sales/tests/invoice_window_fixture.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_series_panel.h"
#include "sales/ui/invoice_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

namespace sales::test {
namespace {

using InvoicePricesSeriesUi = InvoiceWindowFixture;

// Finds a menu command by its exact visible text, as a user would. It returns null when the text
// is not there, so a renamed command fails the assertion in the test and not the trigger call.
QAction* comanda(TForm41& w, const QString& text)
{
    for (QAction* a : w.lc->view()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_F(InvoicePricesSeriesUi, MenuPricesTheLinesAndTheSeriesListGivesTheNumber)
{
    admin::test::runAll(t->db, {
        QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, IMPLICITA, ARHIVATA) values (2, 'Standard', 1, 0)"),
        QStringLiteral("insert into LISTAPRET1 (ID, IDLISTA, IDPROD, PRET, BAZAPRET) values (1, 2, 'MARFA1', 11.90, 'Pret cu TVA (RON)')"),
        QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                       "values (2, 'FX', 'Factura', 500, 599, 0, 0, 0)"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC) values (21, 2, 'FX', '501', 0)"),
    });
    TForm41* w = facturaNoua();
    // The quantity is filled in before the article, because Enter in the article field adds the
    // line straight away with what the other fields hold.
    w->dxCurrencyEdit1->setText(QStringLiteral("3"));
    w->cxTextEdit16->setText(QStringLiteral("MARFA1"));
    emit w->cxTextEdit16->returnPressed();
    ASSERT_EQ(w->lc->data().rowCount(), 1);

    // no list chosen: the default list's price with VAT
    QAction* lista = comanda(*w, QStringLiteral("Trage preturi de vanzare din lista de preturi"));
    ASSERT_TRUE(lista);
    lista->trigger();
    // The field shows text in the user's number format, so it is parsed with the same locale. The
    // total is 3 x 11.90 = 35.70, and the price without VAT is 11.90 / 1.19 = 10.
    EXPECT_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), 35.70);
    EXPECT_EQ(w->lc->value(0, QStringLiteral("lcpretvinz")).toDouble(), 10);

    // the immediate receipt follows the total
    w->cxCheckBox10->click();
    EXPECT_TRUE(w->cxCheckBox10->isChecked());
    EXPECT_EQ(QLocale().toDouble(w->sumaRon->text()), 35.70);

    w->InterogareSeriiFacturi();
    ASSERT_TRUE(w->panouSerii->isVisible());
    ASSERT_EQ(w->panouSerii->grila->data().rowCount(), 1);
    // No row is picked by hand: the list holds one generated number, and confirming takes it. The
    // number field then becomes read-only, so the number from the series cannot be typed over.
    w->ValideazaAlegereaSerie();
    EXPECT_FALSE(w->panouSerii->isVisible());
    EXPECT_EQ(w->LabeledEdit1->text(), u"501");
    EXPECT_TRUE(w->LabeledEdit1->isReadOnly());
    w->close();
}

// With no lines there is no total to receive, so the click must leave the box unchecked.
TEST_F(InvoicePricesSeriesUi, AReceiptOnAnEmptyInvoiceStaysUnchecked)
{
    auto* w = new TForm41(ts.services);
    // Closing the window at the end also deletes it, so w must not be used after close().
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    w->cxCheckBox10->click();
    EXPECT_FALSE(w->cxCheckBox10->isChecked());
    w->close();
}

} // namespace
} // namespace sales::test
