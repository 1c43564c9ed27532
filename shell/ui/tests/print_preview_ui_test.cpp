/*
 * Drives the preview window through its own buttons and boxes and checks what the user would see:
 * the zoom, the current page, the page images, the saved PDF and the messages. Fixture joins a
 * table of rows, a report laid out over it and a form whose messages land in a scripted object. A
 * test hands the report to the form with AtribuieRaport and then calls the click handlers
 * directly. The file, viewer and printer dialogs are replaced by lambdas set on the form, so a
 * click runs to its end without a person.
 */
#include "shell/testing/scripted_messages.h"
#include "shell/ui/print_preview_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using shell::ScriptedMessages;
using shell::TForm56;

namespace {

// Three pages of 20 rows on a small page.
const char* kLista = R"({
  "name": "rlista", "pipeline": "plista",
  "page": { "size": "custom", "width": 120, "height": 130, "margins": [10, 10, 10, 10] },
  "font": { "family": "DejaVu Sans", "size": 8 },
  "pageFooter": { "height": 10, "items": [
    { "name": "pagina", "x": 0, "y": 2, "w": 100, "h": 5, "text": "Pagina {page} din {pages}" } ] },
  "detail": { "height": 5, "items": [
    { "name": "denumire", "kind": "field", "field": "denumire", "x": 0, "y": 0, "w": 80, "h": 5 } ] } })";

// Members are built in the order written, so mesaje must stay above form, which takes it in its
// constructor. The report is bound to the address of rows, so a copied Fixture would still point
// at the rows of the first one.
struct Fixture {
    ScriptedMessages mesaje;
    TForm56 form{mesaje};
    platform::report::TablePipeline rows{{"denumire"}};
    platform::report::Report report{platform::report::parseLayout(kLista)};

    explicit Fixture(int count = 50)
    {
        // The default 50 rows fill pages of 20, 20 and 10, which is where the three pages in the
        // tests come from. A count of 0 leaves the table bound but empty.
        for (int i = 1; i <= count; ++i)
            rows.addRow({QStringLiteral("Articol %1").arg(i)});
        report.bind("plista", &rows);
    }
};

void enter(QLineEdit* box, const QString& typed)
{
    // insert() writes at the cursor, so the cursor goes back to 0 after clearing; in a masked box
    // it could otherwise stand past the digits. sendEvent delivers Return before it comes back, so
    // callers can check the result at once.
    box->clear();
    box->setCursorPosition(0);
    box->insert(typed);   // what the user types; the zoom box's mask drops letters
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_TRUE(press.isAccepted());
}

} // namespace

TEST(TForm56Ui, ZoomBoxAppliesTypedZoomOrFallsBackTo100)
{
    Fixture f;
    ASSERT_TRUE(f.form.AtribuieRaport(f.report));
    f.form.show();
    EXPECT_EQ(f.form.windowTitle(), "Tiparire");

    enter(f.form.dxMaskEdit2, "250");
    EXPECT_EQ(f.form.ProcentZoom(), 250);
    EXPECT_EQ(f.form.dxMaskEdit2->text(), "250 %");

    // The mask drops all three letters, so Return is pressed on a box without digits and the zoom
    // falls back to 100.
    enter(f.form.dxMaskEdit2, "abc");
    EXPECT_EQ(f.form.ProcentZoom(), 100);
    EXPECT_EQ(f.form.dxMaskEdit2->text(), "100 %");

    f.form.LMDSpeedButton4Click();
    EXPECT_EQ(f.form.ProcentZoom(), 100);
    f.form.LMDSpeedButton3Click();
    EXPECT_EQ(f.form.View->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Fitting to the width makes the view work out its own zoom, so the box is compared with
    // ProcentZoom() and not with a fixed number that would depend on the screen.
    EXPECT_EQ(f.form.dxMaskEdit2->text(), QString("%1 %").arg(f.form.ProcentZoom()));
    f.form.LMDSpeedButton2Click();
    EXPECT_EQ(f.form.View->zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST(TForm56Ui, PagesMoveWithinTheReport)
{
    Fixture f;
    ASSERT_TRUE(f.form.AtribuieRaport(f.report));
    f.form.show();
    ASSERT_EQ(f.form.View->pageCount(), 3);
    EXPECT_EQ(f.form.Pagini().pageCount(), 3);

    f.form.LMDSpeedButton6Click();   // previous on page 1 stays
    EXPECT_EQ(f.form.dxCurrencyEdit1->text(), "1");
    // The comma is the decimal sign here. 2,6 tells rounding from cutting off: rounding gives page
    // 3, cutting would give page 2.
    enter(f.form.dxCurrencyEdit1, "2,6");   // rounded to the nearest page
    EXPECT_EQ(f.form.View->currentPage(), 3);
    f.form.LMDSpeedButton7Click();   // next on the last page stays
    EXPECT_EQ(f.form.dxCurrencyEdit1->text(), "3");
    f.form.LMDSpeedButton5Click();
    EXPECT_EQ(f.form.View->currentPage(), 1);
    f.form.LMDSpeedButton8Click();
    EXPECT_EQ(f.form.dxCurrencyEdit1->text(), "3");
    // Moving past either end is silent: the page stays and no message is shown.
    EXPECT_TRUE(f.mesaje.empty());
}

TEST(TForm56Ui, EachPageShownIsThatPageOfTheReport)
{
    Fixture f;
    ASSERT_TRUE(f.form.AtribuieRaport(f.report));
    f.form.resize(900, 700);
    f.form.show();
    // The report is generated a second time, apart from the form, to have something independent to
    // compare the shown pages with.
    const platform::report::Document whole = f.report.generate();
    // The order goes backwards and comes back to page 3, so an image left over from an earlier
    // page would be noticed.
    for (int page : {3, 1, 2, 3}) {
        f.form.View->setCurrentPage(page);
        const QImage shown = f.form.View->shownPage();
        // The expected page is drawn at the resolution of the shown one, or the sizes would
        // differ; 4000 dots per metre, for example, is 4 dots per mm.
        const double dotsPerMm = shown.dotsPerMeterX() / 1000.0;
        // The view counts pages from 1 and renderPage from 0, hence page - 1. Both images are
        // brought to one format because QImage compares unequal across formats.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  platform::report::renderPage(whole, page - 1, dotsPerMm).convertToFormat(QImage::Format_RGB32))
            << "page " << page;
    }
}

TEST(TForm56Ui, PdfIsSavedOpenedAndReopenedAfterACancel)
{
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.pdf");
    QStringList opened;
    QString answer = path;
    // Both lambdas capture by reference, so changing answer later changes what the next dialog
    // returns.
    f.form.alegeFisierPdf = [&](const QString&) { return answer; };
    f.form.deschideFisier = [&](const QString& file) { opened << file; };
    ASSERT_TRUE(f.form.AtribuieRaport(f.report));

    f.form.LMDButton1Click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), f.form.FluxPdf());
    EXPECT_TRUE(f.form.FluxPdf().startsWith("%PDF"));
    // The form writes the chosen path into the report it was given, and the cancelled save below
    // relies on that name.
    EXPECT_EQ(f.report.outputFileName, path);

    answer.clear();   // cancelled: the file saved last time from this report opens again
    f.form.LMDButton1Click();
    EXPECT_EQ(opened, (QStringList{path, path}));
    EXPECT_TRUE(f.mesaje.empty());
}

TEST(TForm56Ui, PdfFailuresAreToldToTheUser)
{
    {   // cancelled with nothing saved yet under the report's file name
        Fixture f;
        QTemporaryDir dir;
        // The name is set but no such file is created in the new directory, so cancelling leaves
        // nothing to open and the message must name this path.
        f.report.outputFileName = dir.filePath("lipsa.pdf");
        f.form.alegeFisierPdf = [](const QString&) { return QString(); };
        f.form.deschideFisier = [](const QString&) { ADD_FAILURE() << "nothing to open"; };
        ASSERT_TRUE(f.form.AtribuieRaport(f.report));
        f.form.LMDButton1Click();
        EXPECT_EQ(f.mesaje.last().titlu, "Rapoarte");
        EXPECT_EQ(f.mesaje.lastText(), "Fisierul " + dir.filePath("lipsa.pdf") + " nu exista !!!!");
    }
    {   // a report without records
        // An empty report is still accepted by AtribuieRaport; the refusal comes at the PDF
        // button, before any file dialog.
        Fixture f(0);
        f.form.alegeFisierPdf = [](const QString&) -> QString { ADD_FAILURE() << "no dialog"; return {}; };
        ASSERT_TRUE(f.form.AtribuieRaport(f.report));
        f.form.LMDButton1Click();
        EXPECT_EQ(f.mesaje.lastText(), "Nu am ce printa in PDF");
        EXPECT_TRUE(f.form.FluxPdf().isEmpty());
    }
    {   // a folder that cannot be written
        Fixture f;
        // /proc takes no new files or folders, not even from root, so the save fails whoever runs
        // the test.
        f.form.alegeFisierPdf = [](const QString&) { return QStringLiteral("/proc/nu-se-poate/lista.pdf"); };
        f.form.deschideFisier = [](const QString&) { ADD_FAILURE() << "nothing to open"; };
        ASSERT_TRUE(f.form.AtribuieRaport(f.report));
        f.form.LMDButton1Click();
        EXPECT_TRUE(f.mesaje.lastText().startsWith("Nu pot salva fisierul /proc/nu-se-poate/lista.pdf"))
            << f.mesaje.lastText().toStdString();
    }
}

TEST(TForm56Ui, ALayoutNamingAMissingFieldIsReported)
{
    Fixture f;
    // The item named denumire is pointed at a column the bound table lacks. The report must be
    // refused, the message must name that column, and no pages may be left in the form.
    f.report.setField("denumire", "denumire_veche");
    EXPECT_FALSE(f.form.AtribuieRaport(f.report));
    EXPECT_TRUE(f.mesaje.lastText().contains("denumire_veche")) << f.mesaje.lastText().toStdString();
    EXPECT_TRUE(f.form.Pagini().isEmpty());
}

TEST(TForm56Ui, PrintingWithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    Fixture f;
    // With no printer the handler must stop before choosing one, so reaching this lambda is itself
    // a failure.
    f.form.alegeImprimanta = [](QPrinter&) { ADD_FAILURE() << "no dialog without a printer"; return false; };
    ASSERT_TRUE(f.form.AtribuieRaport(f.report));
    f.form.LMDSpeedButton1Click();
    EXPECT_EQ(f.mesaje.lastText(), "Nu este instalata nicio imprimanta. Salvati raportul in PDF.");
}
