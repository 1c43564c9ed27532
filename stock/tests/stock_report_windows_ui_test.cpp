// The stock report windows as the user meets them: the export failure under
// each window's own title and text, a cancelled export, the date checks, and
// a processing run from its button.

#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "stock/tests/stock_report_fixture.h"
#include "stock/ui/in_out_period_window.h"
#include "stock/ui/last_price_window.h"
#include "stock/ui/minimum_stock_window.h"
#include "stock/ui/stock_age_window.h"
#include "stock/ui/stock_report_period_window.h"
#include "stock/ui/stock_vs_balance_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace stock::test {

namespace {

// Answers the save dialog from the test, so that the export buttons can be clicked without a user.
// The path returned is whatever target holds at the time of the click, and an empty target acts as
// a cancelled dialog.
class StockReportWindowsUi : public StockReportFixture {
protected:
    void SetUp() override
    {
        StockReportFixture::SetUp();
        platform::ui::fileDialogs().saveSpreadsheet = [this](QWidget*, const QString&, const QString&) { return target; };
    }
    void TearDown() override
    {
        // fileDialogs() is shared by the whole process and the lambda captures this fixture. Left
        // in place, it would point to a destroyed object in the next test.
        platform::ui::fileDialogs() = saved;
        StockReportFixture::TearDown();
    }
    // Copied while the fixture is being constructed, which is before SetUp puts its own handler
    // in.
    platform::ui::FileDialogs saved = platform::ui::fileDialogs();
    QString target;
};

TEST_F(StockReportWindowsUi, ExportFailureShowsTheWindowsOwnTitleAndText)
{
    TForm385 balance(ts.services);
    TForm184 lastPrice(ts.services);
    TForm367 period(ts.services);
    // The texts are compared to the letter. The third one has no space after "Excel." and differs
    // in that from the first two.
    const struct {
        QPushButton* button;
        const char* title;
        const char* text;
    } cases[] = {
        {balance.bExport, "Corelatii stocuri vs balanta", "Pe statia de lucru nu este instalat Microsoft Excel. Nu pot face exportul."},
        {lastPrice.bExport, "Oferta", "Pe statia de lucru nu este instalat Microsoft Excel. Nu pot face exportul."},
        {period.AdvGlowButton1, "Stocuri", "Pe statia de lucru nu este instalat Microsoft Excel.Nu pot face exportul."},
    };
    for (const auto& c : cases) {
        target.clear();   // cancelled: nothing written, nothing said
        c.button->click();
        EXPECT_TRUE(ts.mesaje.empty());
        // The folder "lipsa" is not created here, so the file cannot be written and the click has
        // to end in the window's message.
        target = dir.filePath(QStringLiteral("lipsa/fisier.xls"));
        c.button->click();
        ASSERT_FALSE(ts.mesaje.empty());
        EXPECT_EQ(ts.mesaje.last().titlu, QString::fromLatin1(c.title));
        EXPECT_EQ(ts.mesaje.last().text, QString::fromLatin1(c.text));
        // The next case begins with a cancelled export that must say nothing, so the log has to be
        // empty again.
        ts.mesaje.log.clear();
    }
    // The same button with a path that can be written: success shows no message and leaves the
    // file behind.
    target = dir.filePath(QStringLiteral("stocuri.xlsx"));
    period.AdvGlowButton1->click();
    EXPECT_TRUE(ts.mesaje.empty());
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(StockReportWindowsUi, DateChecksStopBeforeAnyQuery)
{
    TForm791 w(ts.services);
    // Each row leaves out the date its message asks for. With issuesOnly the first entry date may
    // stay empty, as the last row shows, but the second row still has to give the last entry date.
    // A null message means that the run goes through in silence.
    const struct {
        const char *entriesFrom, *entriesTo, *issuesFrom, *issuesTo;
        bool issuesOnly;
        const char* message;
    } cases[] = {
        {"", "31.12.2026", "01.12.2026", "31.12.2026", false, "Introduceti data minima de la intrari !!!"},
        {"", "", "01.12.2026", "31.12.2026", true, "Introduceti data maxima de la intrari !!!"},
        {"01.12.2026", "31.12.2026", "", "31.12.2026", false, "Introduceti data minima de la iesiri !!!"},
        {"01.12.2026", "31.12.2026", "01.12.2026", "", false, "Introduceti data maxima de la iesiri !!!"},
        {"", "31.12.2026", "01.12.2026", "31.12.2026", true, nullptr},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so that the message of the row before cannot pass for this one's.
        ts.mesaje.log.clear();
        w.eIntrariDe->setText(QString::fromLatin1(c.entriesFrom));
        w.eIntrariPana->setText(QString::fromLatin1(c.entriesTo));
        w.eIesiriDe->setText(QString::fromLatin1(c.issuesFrom));
        w.eIesiriPana->setText(QString::fromLatin1(c.issuesTo));
        w.cDoarIesiri->setChecked(c.issuesOnly);
        w.PrelucrareStocuri();
        if (c.message) {
            EXPECT_EQ(ts.mesaje.lastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(ts.mesaje.last().titlu, QStringLiteral("Rapoarte stocuri"));
        } else {
            EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
        }
    }

    TForm655 age(ts.services);
    // This row is a marker. A run that got past the date check would replace the table's contents,
    // so a count of 1 afterwards shows that it stopped in time.
    exec(QStringLiteral("insert into STOCPEVECHIMILADATA (IDPROD, STOC1) values ('SURUB', 5)"));
    age.eDataRaportare->clear();
    age.PrelucrareStocuri();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Selectati data de raportare!"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCPEVECHIMILADATA")), QStringLiteral("1"));
}

TEST_F(StockReportWindowsUi, BalanceRunFromItsButtonListsTheDifference)
{
    // The lot is worth 10 x 5 = 50 and the journal books 40 on account 371, so the stock is 10
    // above the balance. December is the only month with data, which makes the year's total
    // difference 10 too.
    accountLot(1, QStringLiteral("SURUB"), 10, 5, 371);
    post(371, 401, 40);
    runBalances();
    TForm385 w(ts.services);
    w.bPrelucrare->click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    ASSERT_EQ(w.grid->data().rowCount(), 1);
    EXPECT_DOUBLE_EQ(w.grid->value(0, QStringLiteral("DECDIF")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(w.grid->value(0, QStringLiteral("TOTDIF")).toDouble(), 10);
}

// The export into a stocktaking: the stocktakings' register chooses it through
// the shell's pickers, the details are checked, the selected lines written once.
TEST_F(StockReportWindowsUi, StocktakingChosenFromItsRegisterTakesTheSelectedLines)
{
    accountLot(1, QStringLiteral("SURUB"), 10, 5, 371);
    accountLot(2, QStringLiteral("PIULITA"), 4, 1, 371);
    // Grants every right asked for, so the commands below do not depend on a user's rights.
    ts.services.setRightsCheck([](int) { return true; });
    auto* w = ts.services.commands().sharedWindow<TForm367>();
    ASSERT_NE(w, nullptr);
    w->show();
    w->Exportininventar1->trigger();
    EXPECT_TRUE(w->inventar->isVisible());
    EXPECT_FALSE(w->BitBtn5->isEnabled());   // nothing chosen yet

    // Stands in for the stocktakings' register. It answers at once with one row and passes back
    // the mode it was opened with, so the choice is already made when the button's handler
    // returns. The ID 4 chosen here is the IDINVENTAR read back below.
    ts.services.pickers().setOpener(QStringLiteral("TForm801"), [this](int mode) {
        shell::PickedRow r;
        r.set(QStringLiteral("ID"), 4);
        r.set(QStringLiteral("DENINVENTAR"), QStringLiteral("Inventar anual"));
        ts.services.pickers().choose(QStringLiteral("TForm801"), mode, {r});
    });
    w->cxButtonEdit1PropertiesButtonClick();
    EXPECT_EQ(w->cxButtonEdit1->text(), QStringLiteral("Inventar anual"));
    ASSERT_TRUE(w->BitBtn5->isEnabled());

    w->detal[3]->setChecked(false);   // without the unit price: refused, nothing written
    w->BitBtn5->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Pentru inventariere trebuie bifat pret unitar"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INVENTARNEW")), QStringLiteral("0"));
    w->detal[3]->setChecked(true);
    // Queried after the unit price is ticked again, because the export takes its lines from the
    // grid and each line needs its price.
    w->InterogareStocNew();
    ASSERT_EQ(w->grid->data().rowCount(), 2);
    // Makes SURUB the selected line. PIULITA is in the grid as well but is not selected.
    w->grid->positionOn(QStringLiteral("IDPROD"), QStringLiteral("SURUB"));
    w->BitBtn5->click();
    EXPECT_FALSE(w->inventar->isVisible());
    // The four decimals come from the scale of the column, which Firebird keeps when it joins a
    // number to a text.
    EXPECT_EQ(scalar(QStringLiteral("select IDPROD || ' ' || STOCSCRIPTIC || ' ' || IDCONTGEST from INVENTARNEW where IDINVENTAR = 4")),
              QStringLiteral("SURUB 10.0000 371"));

    // the commission shows on its button and hides on "Inc&hide"
    w->cxButton12->click();
    EXPECT_TRUE(w->comisie->isVisible());
    w->cxButton11->click();
    EXPECT_FALSE(w->comisie->isVisible());
    w->close();
}

// The purchase need takes the selected minimum-stock rows once its window registers.
TEST_F(StockReportWindowsUi, PurchaseNeedCommandWaitsForTheNeedWindow)
{
    // No lot of SURUB is added in this test, so the quantity asked for at the end is the whole
    // maximum: 30 less 0 in stock, and not the minimum of 10.
    exec(QStringLiteral("update PRODUSE set STOCMINIM = 10, STOCMAXIM = 30 where IDPROD = 'SURUB'"));
    TForm151 w(ts.services);
    w.show();
    EXPECT_FALSE(w.Genereazanecesardeachizitii1->isEnabled());
    QList<shell::LinieNecesarStocMinim> received;
    double rate = 0;
    // Setting this callback is what registers the need window. It writes to the local variables by
    // reference, so it may be called only while this test is running.
    ts.services.state<shell::NecesarDinStocMinim>().deschideNecesarNou =
        [&](double curs, const QList<shell::LinieNecesarStocMinim>& linii) {
            rate = curs;
            received = linii;
        };
    // The command is tested again after a new show, which gives the window the occasion to see the
    // callback that has been registered since.
    w.hide();
    w.show();
    ASSERT_TRUE(w.Genereazanecesardeachizitii1->isEnabled());
    w.InterogareStocParam();
    ASSERT_TRUE(w.grid->positionOn(QStringLiteral("IDPROD"), QStringLiteral("SURUB")));
    w.Genereazanecesardeachizitii1->trigger();
    EXPECT_DOUBLE_EQ(rate, 1);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].idprod, QStringLiteral("SURUB"));
    EXPECT_DOUBLE_EQ(received[0].cantitate, 30);
}

} // namespace

} // namespace stock::test
