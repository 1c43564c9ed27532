/*
 * Paginates a report once and uses the same pages for the preview, the printer and the PDF.
 * AtribuieRaport must come first: it stores the report's address and hands the view a pointer to
 * pagini_. Page and zoom commands act on the view and then write its actual state back into the
 * two edit boxes. A PDF is rendered into a temporary stream owned by the window and copied from
 * there to the chosen file.
 */
#include "shell/ui/print_preview_window.h"

#include "platform/report/ui/printing.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTemporaryFile>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {
namespace {

const QString kTitlu = QStringLiteral("Rapoarte");

QToolButton* imageButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TForm56::TForm56(Mesaje& mesaje, QWidget* parent)
    : QDialog(parent), mesaje_(mesaje)
{
    setObjectName(QStringLiteral("Form56"));
    setWindowTitle(QStringLiteral("Tiparire"));
    // its own taskbar button: a top-level window, not a tool window of its caller
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(781, 532);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(38);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    LMDSpeedButton1 = new QPushButton(QStringLiteral("&La imprimanta"), Panel1);
    LMDButton1 = new QPushButton(QStringLiteral("Raport in PDF"), Panel1);
    LMDSpeedButton2 = imageButton(Panel1, QStyle::SP_TitleBarMaxButton, QStringLiteral("Pagina intreaga"));
    LMDSpeedButton3 = imageButton(Panel1, QStyle::SP_ToolBarHorizontalExtensionButton, QStringLiteral("Latimea paginii"));
    LMDSpeedButton4 = imageButton(Panel1, QStyle::SP_FileDialogContentsView, QStringLiteral("100 %"));
    LMDSpeedButton5 = imageButton(Panel1, QStyle::SP_MediaSkipBackward, QStringLiteral("Prima pagina"));
    LMDSpeedButton6 = imageButton(Panel1, QStyle::SP_MediaSeekBackward, QStringLiteral("Pagina anterioara"));
    dxCurrencyEdit1 = new QLineEdit(Panel1);
    dxCurrencyEdit1->setAlignment(Qt::AlignRight);
    dxCurrencyEdit1->setFixedWidth(50);
    LMDSpeedButton7 = imageButton(Panel1, QStyle::SP_MediaSeekForward, QStringLiteral("Pagina urmatoare"));
    LMDSpeedButton8 = imageButton(Panel1, QStyle::SP_MediaSkipForward, QStringLiteral("Ultima pagina"));
    dxMaskEdit2 = new QLineEdit(Panel1);
    // Up to three optional digits followed by a fixed percent sign, with blanks shown as spaces,
    // so a typed zoom cannot exceed 999.
    dxMaskEdit2->setInputMask(QStringLiteral("000 %; "));
    dxMaskEdit2->setAlignment(Qt::AlignRight);
    dxMaskEdit2->setFixedWidth(60);
    LMDButton2 = new QPushButton(QStringLiteral("&Iesire"), Panel1);

    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpeedButton1, LMDButton1, LMDSpeedButton2, LMDSpeedButton3,
                                                      LMDSpeedButton4, LMDSpeedButton5, LMDSpeedButton6,
                                                      dxCurrencyEdit1, LMDSpeedButton7, LMDSpeedButton8, dxMaskEdit2})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(LMDButton2);

    View = new platform::report::PreviewWidget(this);
    View->setZoomMode(QPrintPreviewWidget::FitToWidth);
    View->setBackgroundBrush(QColor(251, 253, 176));
    // Mouse presses on the pages arrive at the viewport, not at the view itself, so the filter has
    // to sit there.
    View->viewport()->installEventFilter(this);
    connect(View, &platform::report::PreviewWidget::previewChanged, this, [this] {
        afiseazaPagina();
        afiseazaZoom();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(View, 1);

    dxCurrencyEdit1->installEventFilter(this);
    dxMaskEdit2->installEventFilter(this);
    connect(LMDSpeedButton1, &QPushButton::clicked, this, &TForm56::LMDSpeedButton1Click);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm56::LMDButton1Click);
    connect(LMDSpeedButton2, &QToolButton::clicked, this, &TForm56::LMDSpeedButton2Click);
    connect(LMDSpeedButton3, &QToolButton::clicked, this, &TForm56::LMDSpeedButton3Click);
    connect(LMDSpeedButton4, &QToolButton::clicked, this, &TForm56::LMDSpeedButton4Click);
    connect(LMDSpeedButton5, &QToolButton::clicked, this, &TForm56::LMDSpeedButton5Click);
    connect(LMDSpeedButton6, &QToolButton::clicked, this, &TForm56::LMDSpeedButton6Click);
    connect(LMDSpeedButton7, &QToolButton::clicked, this, &TForm56::LMDSpeedButton7Click);
    connect(LMDSpeedButton8, &QToolButton::clicked, this, &TForm56::LMDSpeedButton8Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm56::LMDButton2Click);

    // An empty string means the dialog was cancelled; LMDButton1Click relies on that to skip
    // saving.
    alegeFisierPdf = [this](const QString& numeInitial) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setNameFilter(QStringLiteral("Adobe Acrobat file (*.pdf)"));
        if (!numeInitial.isEmpty())
            dialog.selectFile(numeInitial);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    alegeImprimanta = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    deschideFisier = [](const QString& fisier) { QDesktopServices::openUrl(QUrl::fromLocalFile(fisier)); };
}

TForm56::~TForm56() = default;

bool TForm56::AtribuieRaport(platform::report::Report& raport)
{
    // Only the address is kept, so the caller must keep the report alive while this window can
    // export it: LMDButton1Click reads and writes its outputFileName.
    raport_ = &raport;
    // The view lets go of pagini_ before it is reassigned, so it never points at pages that are
    // being replaced. If pagination throws, the view stays without pages and pagini_ is empty,
    // which makes a later print stop with a message.
    View->setPages(nullptr);
    try {
        pagini_ = raport.paginate();
    } catch (const std::exception& e) {
        pagini_ = {};
        mesaje_.eroare(kTitlu, QString::fromUtf8(e.what()));
        return false;
    }
    View->setPages(&pagini_);
    return true;
}

int TForm56::ProcentZoom() const
{
    // Rounds to a whole percent: a factor of 0.756 gives 76.
    return qRound(View->zoomFactor() * 100);
}

void TForm56::afiseazaPagina()
{
    dxCurrencyEdit1->setText(QString::number(View->currentPage()));
}

void TForm56::afiseazaZoom()
{
    dxMaskEdit2->setText(QString::number(ProcentZoom()));
}

void TForm56::dupaZoom()
{
    afiseazaZoom();
    // Buttons and page clicks that change the zoom leave the focus on the panel; a zoom typed in
    // the box does not come through here, so the focus stays in the box.
    Panel1->setFocus();
}

void TForm56::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred at every showing, so an earlier position is not kept. On a free area of 1920 x 1040
    // starting at 0,0 the centres are 959,519 and 390,265 for a 781 x 532 window, which moves it
    // to 569,254.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    afiseazaZoom();
    afiseazaPagina();
}

bool TForm56::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is consumed here; passed on, it would reach the dialog, which could press one of its
    // auto-default push buttons.
    if (event->type() == QEvent::KeyPress && (watched == dxCurrencyEdit1 || watched == dxMaskEdit2)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == dxCurrencyEdit1)
                dxCurrencyEdit1Enter();
            else
                dxMaskEdit2Enter();
            return true;
        }
    }
    // The filter is installed on the two boxes and the viewport, so this is a press on the pages:
    // it returns the zoom to page width. The press itself still goes on to the view.
    if (event->type() == QEvent::MouseButtonPress && watched != dxCurrencyEdit1 && watched != dxMaskEdit2)
        LMDSpeedButton3Click();
    return QDialog::eventFilter(watched, event);
}

void TForm56::LMDSpeedButton1Click()
{
    if (pagini_.isEmpty()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Nu am ce printa"));
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Nu este instalata nicio imprimanta. Salvati raportul in PDF."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page setup and the range 1 to the page count are set before the dialog opens, so it
    // starts from them and the operator's changes are not overwritten.
    platform::report::applyPageSetup(pagini_, printer);
    printer.setFromTo(1, pagini_.pageCount());
    if (!alegeImprimanta(printer))
        return;
    // Checked after the dialog, because the choice made there may name a printer that cannot be
    // used.
    if (!printer.isValid()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Imprimanta aleasa nu este disponibila"));
        return;
    }
    platform::report::printPages(pagini_, printer);
}

QByteArray TForm56::FluxPdf() const
{
    // Gives an empty array before the first export or when the stream cannot be rewound. Reading
    // moves the stream's position, which is why renderPdf and savePdf each seek to the start
    // themselves.
    if (!fluxPdf_ || !fluxPdf_->seek(0))
        return {};
    return fluxPdf_->readAll();
}

bool TForm56::openPdfStream()
{
    // The stream is created on the first export and reused by later ones; the temporary file is
    // removed when the object is destroyed.
    if (fluxPdf_)
        return true;
    fluxPdf_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/korvane-pdf-XXXXXX"));
    if (fluxPdf_->open())
        return true;
    mesaje_.eroare(kTitlu, QStringLiteral("Nu pot crea fisierul temporar al documentului PDF: %1")
                               .arg(fluxPdf_->errorString()));
    // Dropping the unopened file lets the next click try again; a pointer left here would pass the
    // test at the top as an open stream.
    fluxPdf_.reset();
    return false;
}

// Renders the report into the window's stream, emptied first; false when nothing was written.
bool TForm56::renderPdf()
{
    // The stream must already be open. Resizing does not move the write position, so without the
    // seek a shorter second export would begin at the old offset and leave a gap before it.
    fluxPdf_->resize(0);
    fluxPdf_->seek(0);
    if (raport_ && !pagini_.isEmpty())
        platform::report::writePdf(pagini_, fluxPdf_.get());
    fluxPdf_->flush();
    // With no report or no pages nothing is written, so the size stays 0 and the result is false.
    return fluxPdf_->size() > 0;
}

bool TForm56::savePdf(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // copy leaves an existing file of that name as it was.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && fluxPdf_->seek(0);
    while (ok && !fluxPdf_->atEnd()) {
        // Copies in pieces of 1,048,576 bytes; 2.5 MiB takes three rounds, the last of half a
        // piece. An empty read before the end counts as a failure, which also keeps the loop from
        // running forever.
        const QByteArray chunk = fluxPdf_->read(1 << 20);
        ok = !chunk.isEmpty() && file.write(chunk) == chunk.size();
    }
    if (ok && file.commit())
        return true;
    // a stale file of the same name must not be opened as if it were this report
    mesaje_.eroare(kTitlu, QStringLiteral("Nu pot salva fisierul %1: %2").arg(path, file.errorString()));
    return false;
}

void TForm56::LMDButton1Click()
{
    if (!openPdfStream())
        return;
    // Rendering comes before the file question, so an empty report never opens the dialog. Success
    // here also means raport_ is set, which the lines below rely on.
    if (!renderPdf()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Nu am ce printa in PDF"));
        return;
    }
    const QString ales = alegeFisierPdf(raport_->outputFileName);
    if (!ales.isEmpty()) {
        // The chosen name is stored on the report and is proposed at the next export, even if
        // saving fails now.
        raport_->outputFileName = ales;
        if (!savePdf(ales))
            return;
    }
    const QString fisier = raport_->outputFileName;
    if (!fisier.isEmpty() && QFileInfo(fisier).isFile())
        deschideFisier(fisier);
    else
        mesaje_.eroare(kTitlu, QStringLiteral("Fisierul ") + fisier + QStringLiteral(" nu exista !!!!"));
}

void TForm56::LMDSpeedButton2Click()
{
    View->fitInView();
    dupaZoom();
}

void TForm56::LMDSpeedButton3Click()
{
    View->fitToWidth();
    dupaZoom();
}

void TForm56::LMDSpeedButton4Click()
{
    View->setZoomFactor(1.0);
    dupaZoom();
}

void TForm56::LMDSpeedButton5Click()
{
    // Pages count from 1, here as in the page box and the print range.
    View->setCurrentPage(1);
    afiseazaPagina();
}

void TForm56::LMDSpeedButton6Click()
{
    // On the first page nothing moves, but the box is still rewritten, which discards a number
    // typed without Enter.
    if (View->currentPage() > 1)
        View->setCurrentPage(View->currentPage() - 1);
    afiseazaPagina();
}

void TForm56::LMDSpeedButton7Click()
{
    if (View->currentPage() < View->pageCount())
        View->setCurrentPage(View->currentPage() + 1);
    afiseazaPagina();
}

void TForm56::LMDSpeedButton8Click()
{
    View->setCurrentPage(View->pageCount());
    afiseazaPagina();
}

void TForm56::dxCurrencyEdit1Enter()
{
    QString text = dxCurrencyEdit1->text().trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double pagina = text.toDouble(&ok);
    if (ok)
        View->setCurrentPage(qRound(pagina));
    afiseazaPagina();
}

void TForm56::dxMaskEdit2Enter()
{
    QString text = dxMaskEdit2->text();
    // The mask's percent sign is part of the text: "85 %" is cut to 85 and sets a factor of 0.85.
    // An empty box or 0 falls back to 100.
    text.remove(u'%');
    bool ok = false;
    int procent = text.trimmed().toInt(&ok);
    if (!ok || procent <= 0)
        procent = 100;
    View->setZoomFactor(procent / 100.0);
    // Shows the factor the view really took, which need not be the one typed.
    afiseazaZoom();
}

void TForm56::LMDButton2Click()
{
    close();
}

} // namespace shell
