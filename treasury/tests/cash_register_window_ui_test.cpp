// The cash and bank register window on the fixture month: a bank code typed
// in the header lists its account, a commission booked from its panel shows up
// at once, and the listed order reopens in the payment order window, whose
// closing rebuilds the register.

#include "ledger/tests/document_journal_service.h"
#include "platform/ui/grid.h"
#include "shell/reports/report_module_set.h"
#include "shell/testing/test_services.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"
#include "treasury/tests/cash_register_fixture.h"
#include "treasury/ui/cash_register_window.h"
#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/quick_entry_panel.h"
#include "treasury/ui/treasury_commands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace treasury::test {
namespace {

// Lays a TestServices over the fixture's database, so that rows posted through t->db and windows
// opened from ts.registry work on the same file. The test below follows one balance through it:
// 600 at the start, 587.5 after a commission of 12.5, 597.5 once that commission is cut to 2.5.
class CashRegisterUi : public CashRegisterFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since it provides the t->db that the inserts below
        // write to.
        CashRegisterFixture::SetUp();
        runAll(t->db, {
            "insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, IDCONTCONTABIL, IDNOTA, NRNOTA) "
            "values (5, 'BT', 'RO49BTRL', 'Banca T', 90, 2, 2)",
            "update or insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP) values ('Cont comision bancar', '628', 1) "
            "matching (DENUMIRE)",
        });
        // The 500 set here and the 100 debited to account 90 on the next line make up the 600 that
        // the window must show when it opens.
        runAll(t->db, {"update NCONT112024 set SOLDID=500 where IDCONT=90"});
        posteazaLinia({.data = QDate(2024, 11, 4), .debit = 90, .credit = 20, .valoare = 100, .nrDoc = "I1", .partC = 1});
        // The windows read through a connection of their own, opened on the same file once the
        // rows above are in place.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        // The services carry their own working context, so the fixture's month has to be copied
        // into it field by field.
        ts.ctx.LunaCurenta = ctx.LunaCurenta;
        ts.ctx.AnulCurent = ctx.AnulCurent;
        ts.ctx.IdLunaCurenta = ctx.IdLunaCurenta;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.services.setRightsCheck([](int) { return true; });
        registerWindows(ts.registry, ts.services);
        ts.services.state<shell::JurnalDocumente>() = ledger::test::jurnalDocumente();
    }
    void TearDown() override { ts.tg.dgest.close(); }

    // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand to make
    // the window react as it does to typing.
    static void tasteaza(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->editingFinished();
    }

    shell::TestServices ts;
};

TEST_F(CashRegisterUi, ACommissionBookedFromItsPanelIsListedAndReopensInThePaymentOrder)
{
    // A QPointer turns null if the window is deleted, so a window that destroys itself does not
    // leave a dangling pointer here.
    QPointer<TForm107> w = ts.registry.sharedWindow<TForm107>();
    ASSERT_TRUE(w);
    w->show();
    // The code is typed in lower case although the row holds it in capitals, so the lookup must
    // ignore case. The row's IDCONTCONTABIL, 90, leads to account 5124, which is then locked.
    tasteaza(w->cxButtonEdit2->edit, QStringLiteral("bt"));
    EXPECT_EQ(w->cxButtonEdit1->edit->text(), QStringLiteral("5124"));
    EXPECT_FALSE(w->cxButtonEdit1->isEnabled());
    EXPECT_DOUBLE_EQ(w->sold(), 600);
    const int inainte = w->rg->data().rowCount();

    w->cxButton3->click();
    ASSERT_TRUE(w->cxTabControl4->isVisible());
    EXPECT_EQ(w->cxButtonEdit3->edit->text(), QStringLiteral("628"));   // the setting's account
    // Kept because the proposed number is the key by which the entry is found again in the grid
    // and in the journal.
    const QString propus = w->cxTabControl4->nrDoc->text();
    w->cxTabControl4->dataEdit->setText(QStringLiteral("14.11.2024"));
    w->cxTabControl4->lei->setValue(12.5);
    // QDoubleSpinBox::setValue does not emit editingFinished either. The signal is what carries
    // the lei amount over into valuta, checked on the next line.
    emit w->cxTabControl4->lei->editingFinished();
    EXPECT_DOUBLE_EQ(w->cxTabControl4->valuta->value(), 12.5);
    w->cxTabControl4->salveaza->click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    EXPECT_FALSE(w->cxTabControl4->isVisible());
    EXPECT_EQ(w->cxTabControl4->nrDoc->text(), propus);
    EXPECT_EQ(w->rg->data().rowCount(), inainte + 3);   // its day: balance, entry, totals
    // The commission leaves the account: 600 - 12.5 = 587.5.
    EXPECT_DOUBLE_EQ(w->sold(), 587.5);

    // the printed cash book ends with the register's final balance
    {
        const auto rapoarte = shell::CreeazaModuleRapoarte();
        // The services are given a plain pointer to modules that this block owns, which is why it
        // is set back to null before the block ends.
        ts.services.setReports(rapoarte.get());
        // The hook is shared state. The replacement captures pagini and folder by reference, so
        // the former one must be put back before these go out of scope.
        const auto previzualizare = shell::ArataPrevizualizarea();
        int pagini = 0;
        QTemporaryDir folder;
        // Instead of showing the preview, the hook counts its pages and exports a PDF into the
        // temporary folder, with the opening of the file stubbed out.
        shell::ArataPrevizualizarea() = [&](shell::TForm56& f) {
            pagini = f.Pagini().pageCount();
            f.alegeFisierPdf = [&](const QString&) { return folder.filePath(QStringLiteral("registru.pdf")); };
            f.deschideFisier = [](const QString&) {};
            f.LMDButton1Click();
        };
        w->BitBtn2->click();
        shell::ArataPrevizualizarea() = previzualizare;
        EXPECT_EQ(pagini, 1);
        EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("registru.pdf"))).size(), 0);
        // The report keeps its filled layout after printing, so the printed texts can be read from
        // it, here with a decimal comma.
        platform::report::Report& r = shell::ModulDupaInstanta(*rapoarte, QStringLiteral("rv"))->Raport(QStringLiteral("RegCasa"));
        EXPECT_EQ(r.layout().findItem(QStringLiteral("soldRON"))->text, QStringLiteral("587,50 RON"));
        EXPECT_EQ(r.layout().findItem(QStringLiteral("cont"))->text, QStringLiteral("5124-Cont 5124"));
        ts.services.setReports(nullptr);
    }

    // the entry's row reopens its order
    ASSERT_TRUE(w->rg->positionOn(QStringLiteral("nrdocr"), propus));
    // The question is asked inside the click, so its answer has to be ready beforehand.
    ts.mesaje.answer(true);
    w->Modificainregistrarea1Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Sigur modific OP cu nr doc ") + propus);
    QPointer<TForm277> op = ts.registry.window<TForm277>();
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isVisible());

    // its closing rebuilds the register
    runAll(t->db, {"update JURNCONT112024 set VALOARE=2.5 where NRDOC='" + propus + "'"});
    // The amount was changed behind the register's back, so 597.5, that is 600 - 2.5, can appear
    // only if the close makes it read the journal again.
    op->close();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w->sold(), 597.5);
    w->close();
    // processEvents does not deliver deferred deletions when no event loop is running, so they are
    // sent explicitly. REGCASA must be empty once the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count("select count(*) from REGCASA"), 0);
}

} // namespace
} // namespace treasury::test
