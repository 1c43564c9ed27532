// The register's prints on an invoice issued through the real save: the
// preview, the PDF file mailed and opened, the options kept in korvane.ini and
// the batch from the popup menu.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "platform/ui/grid.h"
#include "sales/tests/invoice_fixture.h"
#include "platform/net/net_error.h"
#include "platform/net/smtp.h"
#include "sales/ui/invoice_email_notice.h"
#include "sales/ui/invoice_print_actions.h"
#include "sales/ui/invoice_print_panel.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/testing/test_services.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace sales::test {
namespace {

class InvoicePrintUi : public InvoiceFixture {
protected:
    // Saves a real invoice of 2 units at 20 lei, then points the application's services at the
    // same data. The base SetUp must come first because it provides t and the invoice helpers. A
    // failed save stops here, and the test body does not run.
    void SetUp() override {
        InvoiceFixture::SetUp();
        Factura f = factura();
        adaugaMarfa(f, 2, 20);
        ASSERT_TRUE(salveaza(f));
        idDoc = f.idDoc;
        t->exec("update PARTENERI set ADRESAEMAIL = 'alfa@example.ro' where IDPARTENER = 1");
        // The window reads through a connection of its own to the same database file that t
        // writes, so changes made with t->exec reach it at its next query.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        // A private copy in the temporary folder, so the attachment rows a test writes do not
        // touch the shared database.
        ts.tg.dbDoc.setPath(platform::testing::copyDatabase(QStringLiteral("documents"), dir));
        ts.tg.dbDoc.open();
        ts.ctx.CaleIni = dir.filePath("korvane.ini");
        ts.ctx.DataFirma.denumire = QStringLiteral("Firma Exemplu SRL");
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.AnulCurent = QStringLiteral("2024");
        ts.services.setRightsCheck([](int) { return true; });
        previous = shell::ArataPrevizualizarea();
        // Records each preview as page count and report title, such as "1 rFactFirst", so no
        // preview window has to be opened or closed.
        shell::ArataPrevizualizarea() = [this](shell::TForm56& p) {
            previzualizate << QString::number(p.Pagini().pageCount()) + u' ' + p.Pagini().title();
        };
    }
    // The hook outlives the test and its lambda holds this fixture's address, so it has to be put
    // back before the fixture is destroyed.
    void TearDown() override { shell::ArataPrevizualizarea() = previous; }

    // The window deletes itself once closed, so the returned pointer must not be used after
    // w->close(). Pending events are run first, to let the window finish showing before a test
    // clicks in it.
    TForm51* deschide() {
        auto* w = new TForm51(ts.services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Finds the printing part by its object name and returns null if the window has none with that
    // name.
    static InvoicePrinting* tiparire(TForm51* w) { return w->findChild<InvoicePrinting*>("tiparireFacturi"); }

    QTemporaryDir dir;
    shell::TestServices ts;
    int idDoc = 0;
    QStringList previzualizate;
    std::function<void(shell::TForm56&)> previous;
};

TEST_F(InvoicePrintUi, FacturaPreviewsOrWritesMailsAndOpensThePdf) {
    TForm51* w = deschide();
    InvoicePrinting* p = tiparire(w);
    ASSERT_TRUE(p);
    ASSERT_EQ(w->facturi->currentValue("IDDOC").toInt(), idDoc);
    p->AdvGlowButton8->click();
    p->cxTabControl7->cxComboBox3->setCurrentIndex(4);
    p->cxButton10->click();
    // One entry for each button, in click order; nothing was written or mailed yet because the
    // output boxes are still off.
    EXPECT_EQ(previzualizate, QStringList({"1 rFactFirst", "1 rinvoice2"}));

    QStringList email, deschise;
    // The three hooks keep the test closed in: files go to the temporary folder, and opening and
    // mailing are only recorded. They are set before the boxes are ticked and the button clicked.
    p->folderDocumente = [this] { return dir.path(); };
    p->deschideFisier = [&](const QString& f) { deschise << f; };
    p->trimiteEmail = [&](const QString& catre, const QString& subiect, const QString&, const QString& atasament) {
        email << catre << subiect << atasament;
    };
    p->cxCheckBox2->setChecked(true);
    p->cxCheckBox14->setChecked(true);
    p->AdvGlowButton8->click();
    // The single print names the file from the number alone, while the batch further down gives
    // "101_FV.pdf".
    const QString cale = dir.filePath("Factura101.pdf");
    EXPECT_EQ(email, QStringList({"alfa@example.ro", "Factura cu nr. 101 Firma Exemplu SRL", cale}));
    EXPECT_EQ(deschise, QStringList{cale});
    QFile pdf(cale);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Reads only the signature at the start of the file, enough to prove that a PDF was written.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Still the two previews from before: with these boxes ticked the click replaces the preview.
    EXPECT_EQ(previzualizate.size(), 2);

    // the notification of the bulk e-mail: a file whatever the boxes, both boxes cleared
    EXPECT_EQ(pdfFacturaPentruEmail(*w, idDoc), cale);
    EXPECT_FALSE(p->cxCheckBox2->isChecked());
    w->close();
}

// The client's notice: only with the company's mail on and an address; the
// invoice's PDF attached; a server refusal said.
TEST_F(InvoicePrintUi, TheClientIsNotifiedWithThePdfOnlyWhenMailCanGo) {
    TForm51* w = deschide();
    tiparire(w)->folderDocumente = [this] { return dir.path(); };
    QList<platform::net::MailMessage> trimise;
    // Stands in for the mail server and keeps each message, so the test can look at what would
    // have been sent.
    const TrimiteMesaj trimite = [&](const platform::net::SmtpAccount&, const platform::net::MailMessage& m) { trimise << m; };
    notificaFacturaPeEmail(*w, ts.services, trimite);   // the company's mail is off
    EXPECT_TRUE(trimise.isEmpty());
    // No file either: the switch is checked before the PDF is made.
    EXPECT_FALSE(QFile::exists(dir.filePath("Factura101.pdf")));

    ts.ctx.ConstanteMail.Activ = true;
    ts.ctx.ConstanteMail.Sender = QStringLiteral("vanzari@firma.ro");
    notificaFacturaPeEmail(*w, ts.services, trimite);
    ASSERT_EQ(trimise.size(), 1);
    const platform::net::MailMessage& m = trimise[0];
    EXPECT_EQ(m.from, u"vanzari@firma.ro");
    EXPECT_EQ(m.to, QStringList{"alfa@example.ro"});
    // The date is read from the register's current row, so the check follows whatever date the
    // fixture gives its invoice. The leading space is part of the subject.
    EXPECT_EQ(m.subject, QStringLiteral(" Factura nr. 101 din data ") + w->facturi->currentValue("DATA").toDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(m.text, u"Atasat aveti factura emisa de catre Firma Exemplu SRL pentru produsele si serviciile solicitate");
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].path, dir.filePath("Factura101.pdf"));
    EXPECT_TRUE(QFile::exists(m.attachments[0].path));

    // This sender fails in place of delivering. The error must not escape the call; its text ends
    // up as the last message shown.
    notificaFacturaPeEmail(*w, ts.services, [](const platform::net::SmtpAccount&, const platform::net::MailMessage&) {
        throw platform::net::NetError(platform::net::NetError::Kind::Mail, "550 mailbox unavailable");
    });
    EXPECT_EQ(ts.mesaje.lastText(), u"550 mailbox unavailable");

    t->exec("update PARTENERI set ADRESAEMAIL = '' where IDPARTENER = 1");   // no address: nothing at all
    // Loads the register again so that its row reflects the emptied address.
    w->InterogareFacturi();
    notificaFacturaPeEmail(*w, ts.services, trimite);
    // Still the one message from the successful call, as the failing sender added nothing to the
    // list.
    EXPECT_EQ(trimise.size(), 1);
    w->close();
}

// "Tipareste centralizator facturi emise": the register's rows under the
// company's lines and the title "Dosar vanzari", landscape.
TEST_F(InvoicePrintUi, TheRegisterListPrintsItsRowsUnderTheCompanyLines) {
    QStringList texte;
    bool peLat = false;
    // Replaces the recorder from SetUp, since this test needs the page contents. TearDown still
    // restores the hook that was there before the fixture.
    shell::ArataPrevizualizarea() = [&](shell::TForm56& f) {
        // Pagini() gives a const reference, so the const is cast away to be able to walk the
        // pages.
        auto& pagini = const_cast<platform::report::ReportPages&>(f.Pagini());
        peLat = pagini.pageSetup().orientation == QPageLayout::Landscape;
        // The last page index is inclusive, hence pageCount() - 1.
        pagini.forEachPage(0, pagini.pageCount() - 1, [&](int, const platform::report::Page& p, const auto&) {
            for (const auto& op : p.ops)
                if (op.kind == platform::report::DrawOp::Text) texte << op.text;
        });
    };
    TForm51* w = deschide();
    QAction* comanda = nullptr;
    // The command is found by its caption, which must match letter for letter; otherwise comanda
    // stays null and the test stops at the assertion.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == u"Tipareste centralizator facturi emise") comanda = a;
    ASSERT_TRUE(comanda);
    comanda->trigger();
    EXPECT_TRUE(peLat);
    EXPECT_TRUE(texte.contains(u"Dosar vanzari"));
    EXPECT_TRUE(texte.contains(u"Firma Exemplu SRL"));
    EXPECT_TRUE(texte.contains(u"101"));
    w->close();
}

TEST_F(InvoicePrintUi, RefusedInvoicePrintsNothing) {
    // This setting turns on the check of the client's bank account; the update after it empties
    // the account, so the print must be refused with a message.
    t->exec("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (950, 'Conditie factura', 'Da')");
    t->exec("update DOCIES set CONTUL = null");
    TForm51* w = deschide();
    tiparire(w)->AdvGlowButton8->click();
    EXPECT_TRUE(previzualizate.isEmpty());
    EXPECT_EQ(ts.mesaje.lastText(), "Contul bancar la client nu este introdus !!! Nu pot tipari factura !!!");
    w->close();
    // without right 530 neither the invoice nor its serials print
    ts.services.setRightsCheck([](int drept) { return drept != 530; });
    // A new window is opened after the rights change, and its buttons are checked as they stand at
    // opening.
    w = deschide();
    EXPECT_FALSE(tiparire(w)->AdvGlowButton8->isEnabled());
    EXPECT_FALSE(tiparire(w)->AdvGlowButton7->isEnabled());
    // The bilingual print does not depend on right 530.
    EXPECT_TRUE(tiparire(w)->cxButton10->isEnabled());
    w->close();
}

TEST_F(InvoicePrintUi, OptionsComeBackAfterTheWindowIsClosed) {
    TForm51* w = deschide();
    InvoicePrinting* p = tiparire(w);
    p->cxButton8->click();
    EXPECT_TRUE(p->cxTabControl7->isVisible());
    p->cxTabControl7->cxCheckBox10->setChecked(true);
    // The third entry, index 2, comes back as model "3", the numbering that variantaInvoice takes.
    p->cxTabControl7->cxComboBox1->setCurrentIndex(2);
    w->close();
    // Lets the closed window finish its pending work before a second one is opened, which can then
    // get the choices only from what was stored.
    QApplication::processEvents();
    w = deschide();
    p = tiparire(w);
    // The choices are kept but not the open state of the panel, which starts hidden again.
    // cxCheckBox4, never touched, must come back unticked.
    EXPECT_FALSE(p->cxTabControl7->isVisible());
    EXPECT_TRUE(p->cxTabControl7->cxCheckBox10->isChecked());
    EXPECT_EQ(p->cxTabControl7->optiuni().modelInvoice, "3");
    EXPECT_FALSE(p->cxTabControl7->cxCheckBox4->isChecked());
    w->close();
}

TEST_F(InvoicePrintUi, BatchFromThePopupMenuAttachesTheFiles) {
    TForm51* w = deschide();
    InvoicePrinting* p = tiparire(w);
    p->folderDocumente = [this] { return dir.path(); };
    p->cxCheckBox2->setChecked(true);   // ignored by the batch
    p->GenereazafacturileinPDFcusalvarealorinfisiere1Click();
    EXPECT_TRUE(QFile::exists(dir.filePath("101_FV.pdf")));
    // Opened after the batch has run, so it sees the attachment rows the batch committed to the
    // documents database.
    platform::db::Transaction d(ts.tg.dbDoc);
    platform::db::Query q(d);
    q.setSql("select count(*) N from FISFACTURI where IDDOC = :id");
    q.set("id", idDoc);
    q.open();
    // Exactly one row: the invoice is attached once.
    EXPECT_EQ(q.field("N").asInt(), 1);
    d.commit();
    w->close();
}

}  // namespace
}  // namespace sales::test
