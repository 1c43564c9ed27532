// The register of issued invoices end to end: the saved invoice listed, its
// e-Factura document saved to a file, sent through the panel to a local fake
// of the authority's service and shown as sent.

#include "platform/net/testing/local_http_server.h"
#include "platform/ui/grid.h"
#include "sales/tests/invoice_fixture.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/ui/invoice_window.h"
#include "sales/ui/sales_commands.h"
#include "shell/testing/test_services.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QAction>
#include <QTabWidget>
#include <QTemporaryDir>

namespace sales::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

// Each test starts from one invoice already saved with a single goods line, and from a local
// server whose address the database holds as the service's. The windows under test read the same
// database file the fixture writes to, so a check can go through the grid or through SQL.
class InvoiceRegisterUi : public InvoiceFixture {
protected:
    void SetUp() override {
        // Set before anything else so that standard paths resolve to Qt's test locations and the
        // user's own settings and data stay untouched.
        QStandardPaths::setTestModeEnabled(true);
        InvoiceFixture::SetUp();
        Factura f = factura();
        adaugaMarfa(f, 2, 20);
        ASSERT_TRUE(salveaza(f));
        // Taken after the save, because the local `f` goes away with SetUp while the DOCIES update
        // below and the tests still need the id.
        idDoc = f.idDoc;
        // These rows complete what the fixture's base data leaves out for sending: unit code,
        // client's fiscal data, delivery data on the saved invoice, service address and token. The
        // DOCIES update must follow the save, or it would match no row.
        admin::test::runAll(t->db, {
            QStringLiteral("update UM set CODEFACTURA = 'H87' where IDUM = 901"),
            QStringLiteral("update PARTENERI set ATRIBUT = 'RO', CODFISC = '8609468', JUDET = 'Cluj', CODJUDETROM = 'CJ', "
                           "CODTARA = 'RO' where IDPARTENER = 1"),
            QStringLiteral("update DOCIES set SEDIU = 'Str. Mica 2', JUDETUL = 'CLUJ-NAPOCA', CODINCASARE = '42' where IDDOC = %1")
                .arg(idDoc),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (901, 'Adresa serviciu ANAF', '%1')").arg(server.url()),
            QStringLiteral("update or insert into ANAFCONST (NUME, VALOARE) values ('TokenANAF', 'tok-ui')"),
        });
        // A second connection, onto the file `t` has open; the path has to be set before the
        // opening.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx.IdUtilizator = 1;
        ts.ctx.LunaCurenta = QStringLiteral("11");
        ts.ctx.AnulCurent = QStringLiteral("2024");
        ts.ctx.DataFirma.denumire = QStringLiteral("Firma Exemplu SRL");
        ts.ctx.DataFirma.codfiscal = QStringLiteral("18547290");
        ts.ctx.DataFirma.atribut = QStringLiteral("RO");
        ts.ctx.DataFirma.judetul = QStringLiteral("IASI");
        ts.ctx.DataFirma.CODJUDET = QStringLiteral("IS");
        // Grants whatever right number is asked for, so no command here depends on user rights.
        ts.services.setRightsCheck([](int) { return true; });
        registerWindows(ts.registry, ts.services);
    }
    // Declared before `ts`, so it is destroyed after it and still listens while the services shut
    // down.
    LocalHttpServer server;
    shell::TestServices ts;
    int idDoc = 0;
};

// Follows one invoice through its states: listed as unsent, written to a file, uploaded, then
// shown as sent in the same window without reopening it.
TEST_F(InvoiceRegisterUi, TheDocumentIsSavedAndSentFromTheRegister) {
    auto* w = new TForm51(ts.services);
    // The window is allocated with new and deletes itself on closing, so `w` must not be touched
    // after close().
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->facturi->currentValue("IDDOC").toInt(), idDoc);
    EXPECT_EQ(w->facturi->currentValue("STAREANAF").toString(), u"Fara stare");

    QTemporaryDir dir;
    const QString cale = dir.filePath("ales.xml");
    QString propus;
    // Stands in for the file dialog. It records the name proposed but returns a different one,
    // which shows that the document is written to the chosen path. The captures are locals, so the
    // window must not call it after the test ends.
    w->alegeFisierXml = [&](const QString& nume) {
        propus = nume;
        return cale;
    };
    w->cxButton20->click();
    EXPECT_EQ(propus, u"F_101_FV.xml");
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>"));

    // The route must exist before the clicks that send. Index 808 is made up here and has to come
    // back in the message below.
    server.route("/prod/FCTEL/rest/upload",
                 Reply::text(200, R"(<header xmlns="x" ExecutionStatus="0" index_incarcare="808"/>)"));
    w->cxButton25->click();
    w->cxButton27->click();
    // The token is the TokenANAF row written in SetUp, so this proves it travels from the database
    // to the request.
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer tok-ui");
    EXPECT_EQ(ts.mesaje.lastText(), u"Factura nr. 101 a fost depusa in SPV si a primit indexul de incarcare 808");
    EXPECT_EQ(w->facturi->currentValue("STAREANAF").toString(), u"Transmisa");
    EXPECT_TRUE(w->cxButton27->isEnabled());

    // the search box's prefix on the number
    w->dxEdit1->setText(QStringLiteral("9"));
    // The one invoice is number 101, which does not start with 9, so the filtered grid has no
    // current row.
    EXPECT_EQ(w->facturi->currentRow(), -1);
    w->close();
}

TEST_F(InvoiceRegisterUi, ModifyOpensTheInvoiceAndDeleteAndCancelActOnTheRows) {
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('T1')"));   // the saving window closed
    auto* w = new TForm51(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->facturi->currentValue("IDDOC").toInt(), idDoc);
    // the detail tabs follow the row: goods, services, notes
    for (int pagina = 0; pagina < w->cxPageControl1->count(); ++pagina) w->cxPageControl1->setCurrentIndex(pagina);
    // Back to the first tab before its grid is read; the one row is the goods line added in SetUp.
    w->cxPageControl1->setCurrentIndex(0);
    EXPECT_EQ(w->pozitii->data().rowCount(), 1);

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    ts.mesaje.answer(true);
    w->AdvGlowButton4->click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur modific factura 101 din baza de date");
    auto* f = TForm41::instance();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->factura().idDoc, idDoc);
    EXPECT_EQ(f->factura().mod, ModDeschidere::Modificare);
    EXPECT_EQ(f->linii().size(), 1);
    EXPECT_EQ(f->LabeledEdit1->text(), u"101");
    EXPECT_FALSE(f->cxButtonEdit3->text().isEmpty());   // the warehouse shown by name
    f->close();
    // Removed by hand, so the invoice window is gone before the register cancels and deletes the
    // same invoice.
    delete f;

    // cancelled: still listed, at zero; a second invoice deleted
    ts.mesaje.answer(true);
    w->Anuleazafactura1Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur anulez factura 101 din baza de date");
    ASSERT_EQ(w->facturi->data().rowCount(), 1);
    EXPECT_EQ(w->facturi->currentValue("ISANULAT").toInt(), 1);
    EXPECT_EQ(w->facturi->currentValue("VALCTVA").toDouble(), 0);
    ts.mesaje.answer(true);
    // The row deleted is the invoice just cancelled, the last one listed, so the count goes from 1
    // to 0. The test makes no selection of its own.
    w->AdvGlowButton5->click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur sterg facturile selectate din baza de date");
    EXPECT_EQ(w->facturi->data().rowCount(), 0);
    w->close();
}

// The note commands of the register's menu act on the selected invoice.
TEST_F(InvoiceRegisterUi, NotesAreDeletedAndGeneratedAgainFromTheMenu) {
    // Hands the fixture's posting setup to the services before the window is built.
    ts.services.state<shell::PostareDocumente>() = postare;
    auto* w = new TForm51(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    const int nota = count(QStringLiteral("select IDJURNCONT from DOCIES where IDDOC = %1").arg(idDoc));
    // The save must have produced a note, otherwise the deletion below would prove nothing.
    ASSERT_NE(nota, 0);
    // Finds a menu command by its exact caption, dots included. A missing caption gives false,
    // which fails the caller's assertion instead of passing silently.
    const auto comanda = [w](const QString& text) {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == text) {
                a->trigger();
                return true;
            }
        return false;
    };
    ts.mesaje.answer(true);
    ASSERT_TRUE(comanda(QStringLiteral("Sterge notele contabile generate ...")));
    // A null ISOPERAT is read as '-', so this expects the mark to be cleared in the database; the
    // next check expects the grid to show it blank too.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISOPERAT, '-') from DOCIES where IDDOC = %1").arg(idDoc)), u"-");
    EXPECT_EQ(w->facturi->currentValue("ISOPERAT").toString().trimmed(), QString());
    // Each command asks its own question, so a new answer is queued.
    ts.mesaje.answer(true);
    ASSERT_TRUE(comanda(QStringLiteral("Genereaza notele contabile ...")));
    EXPECT_EQ(ts.mesaje.lastText(), u"Prelucrare terminata !!!");
    EXPECT_EQ(scalar(QStringLiteral("select ISOPERAT from DOCIES where IDDOC = %1").arg(idDoc)), u"T");
    EXPECT_EQ(w->facturi->currentValue("ISOPERAT").toString(), u"T");
    w->close();
}

}  // namespace
}  // namespace sales::test
