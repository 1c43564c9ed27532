#pragma once
// TForm56 "Tiparire": the one preview of every report. The printing window assigns
// its report, the preview lays it out once and shows, prints or saves those pages,
// each laid out again when it is needed. The report and its rows must stay as they
// are while the preview shows them.

#include "platform/report/report.h"
#include "platform/report/ui/preview_widget.h"
#include "shell/core/messages.h"

#include <QByteArray>
#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTemporaryFile;
class QToolButton;
class QWidget;

namespace shell {

class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(Mesaje& mesaje, QWidget* parent = nullptr);
    ~TForm56() override;

    // Lays the report out into the viewer; false (after telling the user) when it cannot.
    bool AtribuieRaport(platform::report::Report& raport);
    const platform::report::ReportPages& Pagini() const { return pagini_; }
    // The last PDF rendering. The window's stream is a temporary file, so a long
    // report is never held in memory whole.
    QByteArray FluxPdf() const;
    int ProcentZoom() const;

    // The save dialog, the printer dialog and opening a file; tests replace them.
    std::function<QString(const QString& numeInitial)> alegeFisierPdf;
    std::function<bool(QPrinter&)> alegeImprimanta;
    std::function<void(const QString& fisier)> deschideFisier;

    QWidget* Panel1;                 // top bar
    QPushButton* LMDSpeedButton1;    // "&La imprimanta"
    QPushButton* LMDButton1;         // "Raport in PDF"
    QToolButton* LMDSpeedButton2;    // whole page
    QToolButton* LMDSpeedButton3;    // page width
    QToolButton* LMDSpeedButton4;    // 100 %
    QToolButton* LMDSpeedButton5;    // first page
    QToolButton* LMDSpeedButton6;    // previous page
    QLineEdit* dxCurrencyEdit1;      // page number
    QToolButton* LMDSpeedButton7;    // next page
    QToolButton* LMDSpeedButton8;    // last page
    QLineEdit* dxMaskEdit2;          // zoom percentage
    QPushButton* LMDButton2;         // "&Iesire"
    platform::report::PreviewWidget* View;

public slots:
    void LMDSpeedButton1Click();
    void LMDButton1Click();
    void LMDSpeedButton2Click();
    void LMDSpeedButton3Click();
    void LMDSpeedButton4Click();
    void LMDSpeedButton5Click();
    void LMDSpeedButton6Click();
    void LMDSpeedButton7Click();
    void LMDSpeedButton8Click();
    void LMDButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dxCurrencyEdit1Enter();
    void dxMaskEdit2Enter();
    void afiseazaPagina();
    void afiseazaZoom();
    void dupaZoom();

    bool openPdfStream();
    bool renderPdf();
    bool savePdf(const QString& path);

    Mesaje& mesaje_;
    platform::report::Report* raport_ = nullptr;
    platform::report::ReportPages pagini_;
    std::unique_ptr<QTemporaryFile> fluxPdf_;
};

} // namespace shell
