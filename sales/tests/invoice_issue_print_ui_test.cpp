// An invoice issued in the invoice window with the register open: the save
// puts the register on it and "&Factura" previews it.

#include "platform/ui/grid.h"
#include "sales/tests/invoice_window_fixture.h"
#include "sales/ui/invoice_print_actions.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/ui/invoice_window.h"
#include "shell/commands/command_registry.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace sales::test {
namespace {

class InvoiceIssuePrintUi : public InvoiceWindowFixture {};

TEST_F(InvoiceIssuePrintUi, TheSavedInvoiceIsTheRegistersToPrint) {
    QStringList previzualizate;
    const auto previous = shell::ArataPrevizualizarea();
    // Records the report title in place of the usual preview handling. The lambda refers to a
    // local list, so the previous handler has to be back before the test ends.
    shell::ArataPrevizualizarea() = [&](shell::TForm56& p) { previzualizate << p.Pagini().title(); };
    auto* registru = ts.registry.sharedWindow<TForm51>();
    ASSERT_TRUE(registru);
    registru->show();
    QApplication::processEvents();
    // No row is current yet, so a current row later on must come from the save.
    EXPECT_LT(registru->facturi->currentRow(), 0);

    auto* w = ts.registry.sharedWindow<TForm41>();
    w->SeteazaModificare(0);
    w->show();
    QApplication::processEvents();
    w->alegeClient(1, QStringLiteral("Alfa SRL"), QStringLiteral("RO1"), QString(), QString(), QString());
    w->cxButtonEdit4->setText(QStringLiteral("4111"));
    // Setting the text from code does not emit this signal, nor returnPressed below, so both are
    // sent by hand.
    emit w->cxButtonEdit4->editingFinished();
    w->alegeGestiune(3, QStringLiteral("Depozit central"));
    // The quantity goes in before the article code, because Enter on the code adds the goods. 2
    // units fit in lot 101, so row 0 is the only line to price.
    w->dxCurrencyEdit1->setText(QStringLiteral("2"));
    w->cxTextEdit16->setText(QStringLiteral("MARFA1"));
    emit w->cxTextEdit16->returnPressed();
    ASSERT_TRUE(w->editeazaCelula(0, QStringLiteral("lcpretvinz"), QStringLiteral("20")));
    w->cxComboBox1->setCurrentText(QStringLiteral("Transfer bancar"));
    ts.mesaje.answer(true);
    ASSERT_TRUE(w->BitBtn5Click()) << ts.mesaje.lastText().toStdString();
    // Lets pending events run before the register is checked.
    QApplication::processEvents();

    ASSERT_GE(registru->facturi->currentRow(), 0);
    EXPECT_EQ(registru->facturi->currentValue("NRDOC").toString(), u"101");
    registru->findChild<InvoicePrinting*>("tiparireFacturi")->AdvGlowButton8->click();
    EXPECT_EQ(previzualizate, QStringList{"rFactFirst"});
    shell::ArataPrevizualizarea() = previous;
    registru->close();
}

}  // namespace
}  // namespace sales::test
