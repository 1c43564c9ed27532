// The register's exchange, spreadsheet-import and fiscal-receipt commands
// used from its popup menu, as a user runs them.

#include "platform/ui/button_edit.h"
#include "platform/testing/window_checks.h"
#include "platform/ui/grid.h"
#include "sales/tests/fiscal_receipt_simulator.h"
#include "sales/tests/invoice_fixture.h"
#include "sales/ui/fiscal_receipt_panel.h"
#include "sales/ui/invoice_exchange_panel.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/ui/invoice_sheet_import_window.h"
#include "sales/ui/sales_commands.h"
#include "shell/testing/test_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace sales::test {
namespace {

// Opens the invoice register TForm51 on a database with one saved invoice and runs its commands
// through the popup menus. Dialogs are replaced by ts.files and ts.mesaje, whose answers are
// queued before the command that needs them.
class InvoiceExchangeUi : public InvoiceFixture {
protected:
    void SetUp() override
    {
        // In test mode Qt's standard paths lead to separate test folders, so a run leaves the
        // user's own settings alone.
        QStandardPaths::setTestModeEnabled(true);
        InvoiceFixture::SetUp();
        Factura f = factura();
        adaugaMarfa(f, 2, 50);
        ASSERT_TRUE(salveaza(f));
        idDoc = f.idDoc;
        admin::test::runAll(t->db, {
            QStringLiteral("update or insert into CONTRACTEVANZARI (ID, NRCONTRACT) values (0, '') matching (ID)"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (910, 'Cont casa pentru casa de marcat', '5311')"),
        });
        // the receipt is recorded in the working month's journal: today's month
        const QDate azi = QDate::currentDate();
        // The month is padded to two digits because it becomes part of table names: March 2025
        // gives 032025, as in NCONT032025.
        ts.ctx.LunaCurenta = QString::number(azi.month()).rightJustified(2, u'0');
        ts.ctx.AnulCurent = QString::number(azi.year());
        // The tables of November 2024 already exist, so a month is created only when today falls
        // in another one. Its chart of accounts then receives accounts 20 and 70, copied from
        // November's with the same ids.
        if (ts.ctx.sufixLuna() != QLatin1String("112024")) {
            createFirstMonth(ts.ctx.LunaCurenta, ts.ctx.AnulCurent);
            t->exec(QStringLiteral("insert into NCONT%1 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) select IDCONT, "
                                   "DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL from NCONT112024 where IDCONT in (20, 70)")
                        .arg(ts.ctx.sufixLuna()));
        }
        // The services get their own connection to the same database file, so the window and the
        // test's queries see the same data.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx.IdUtilizator = 1;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.services.setRightsCheck([](int) { return true; });
        ts.services.state<shell::JurnalDocumente>() = jurnal;
        // The commands open other windows through the registry, so these are registered before the
        // register is shown.
        registerWindows(ts.registry, ts.services);
        w = new TForm51(ts.services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->cxCheckBox1->setChecked(true);   // every year
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window deletes itself on close, and a test may have closed it already; the QPointer
        // is then null. It has to go before the base fixture takes down the database.
        if (w) w->close();
        InvoiceFixture::TearDown();
    }
    // Finds a command by its exact menu text, triggers the first match and lets the events it
    // caused run. When nothing matches, FAIL marks the test as failed but leaves only this
    // function, so the caller goes on.
    void comanda(const QString& text)
    {
        for (QMenu* m : w->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->text() == text) {
                    a->trigger();
                    QApplication::processEvents();
                    return;
                }
        FAIL() << text.toStdString();
    }
    shell::TestServices ts;
    QPointer<TForm51> w;
    int idDoc = 0;
};

TEST_F(InvoiceExchangeUi, ExportThenImportFromTheRegister)
{
    auto* panou = w->findChild<InvoiceExportPanel*>();
    ASSERT_TRUE(panou);
    comanda(QStringLiteral("Export facturi .xml"));
    EXPECT_TRUE(panou->isVisible());
    panou->cxCurrencyEdit1->setValue(11);
    panou->cxCurrencyEdit3->setValue(2024);
    QTemporaryDir dir;
    const QString cale = dir.filePath(QStringLiteral("FacturiVanzari.xml"));
    // Stands in for the file dialog and returns the path in the temporary folder.
    panou->alegeFisier = [&] { return cale; };
    panou->cxButton15->click();
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("NrFactura=\"101\""));

    // imported back into the same company (the file has no company code: asked once)
    t->exec(QStringLiteral("update DOCIES set CUMPARATOR = 'altul' where IDDOC = %1").arg(idDoc));
    ts.files.answer(cale);
    ts.mesaje.answer(true);
    comanda(QStringLiteral("Import facturi .xml"));
    EXPECT_EQ(t->scalar(QStringLiteral("select CUMPARATOR from DOCIES where IDDOC = %1").arg(idDoc)), QStringLiteral("Alfa SRL"));
    // The goods line of the file comes back as a service line, hence one row.
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from IESSERVICII where IDDOC = %1").arg(idDoc)), QStringLiteral("1"));
}

TEST_F(InvoiceExchangeUi, FiscalReceiptWithoutAndWithAPrinter)
{
    auto* bon = w->findChild<FiscalReceiptPanel*>();
    ASSERT_TRUE(bon);
    // The command works on the invoice selected in the grid, so the right row is chosen first. Its
    // date is then moved to today, into the working month prepared in SetUp.
    w->facturi->positionOn(QStringLiteral("IDDOC"), idDoc);
    t->exec(QStringLiteral("update DOCIES set DATA = current_date where IDDOC = %1").arg(idDoc));
    comanda(QStringLiteral("Bon fiscal"));
    ASSERT_TRUE(bon->isVisible()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(bon->cxLabel12->text(), QStringLiteral("Factura nr. 101"));
    // The checks come in a fixed order: the payment mode is asked for first, and only with one
    // chosen is the printer looked for.
    bon->cxButton34->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Selectati modul de incasare numerar sau card !!!"));
    bon->cxRadioButton3->setChecked(true);
    // the workstation has no fiscal-printer server
    bon->cxButton34->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral(" Nu exista o casa de marcat conectata !!!"));
    // A failed attempt must leave the button usable, as the same button is clicked again below.
    EXPECT_TRUE(bon->cxButton34->isEnabled());

    FiscalPrinterSimulator* casa = nullptr;
    // Replaces the printer connection with a simulator that refuses command 44. The panel owns the
    // simulator, and the receipt must still go through despite the refusal.
    bon->casaMarcat = [&casa] {
        auto c = std::make_unique<FiscalPrinterSimulator>();
        casa = c.get();
        c->raspunsuri = {{44, FiscalPrinterSimulator::Raspuns::Refuza}};
        return c;
    };
    QStringList aratate;
    // Collects what the panel would tell the user; the list has to stay empty on this run.
    bon->informeaza = [&](const QString& t) { aratate << t; };
    bon->cxButton34->click();
    EXPECT_FALSE(bon->isVisible()) << ts.mesaje.lastText().toStdString();
    EXPECT_TRUE(aratate.isEmpty());
    // Success leaves two traces: the receipt number on the invoice and one cash operation. With
    // the number stored, the command refuses to issue a second receipt.
    EXPECT_EQ(t->scalar(QStringLiteral("select NRBONFISCAL from DOCIES where IDDOC = %1").arg(idDoc)), QStringLiteral("1234"));
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from OPERATIUNICASA")), QStringLiteral("1"));
    comanda(QStringLiteral("Bon fiscal"));
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Exista un bon fiscal emis !!!"));
}

TEST_F(InvoiceExchangeUi, SpreadsheetImportWindowOpensFromTheRegister)
{
    comanda(QStringLiteral("Import facturi din Excel ..."));
    TForm1011* imp = TForm1011::instance();
    ASSERT_TRUE(imp);
    EXPECT_TRUE(imp->isVisible());
    EXPECT_EQ(platform::testing::windowProblems(imp), QStringList());
    // Starting without a file must end in a message, not in an import.
    imp->LMDButton5->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral(" Selectati fisierul !"));
    // the partner picker (mode 16) writes its choice into the client panel, which applies it to the selected rows
    shell::PickedRow ales;
    ales.set(QStringLiteral("IDPARTENER"), 2);
    ales.set(QStringLiteral("DENUMIRE"), QStringLiteral("Beta SA"));
    ales.set(QStringLiteral("CODFISC"), QStringLiteral("RO2"));
    // The picker's choice first shows as the partner's name in the client panel. The fiscal code
    // is checked only after the panel's button has been run.
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm68"), 16, {ales}));
    EXPECT_EQ(imp->cxButtonEdit1->edit->text(), QStringLiteral("Beta SA"));
    imp->cxButton18Click();
    EXPECT_EQ(imp->cxTextEdit1->text(), QStringLiteral("RO2"));
    imp->close();
    QApplication::processEvents();
    // instance() must be null once the closed window is gone, so that the command can open a fresh
    // one.
    EXPECT_FALSE(TForm1011::instance());
}

}  // namespace
}  // namespace sales::test
