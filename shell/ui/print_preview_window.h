#pragma once
// TForm56 "Tiparire": the one preview of every report. The printing window assigns
// its report, the preview generates it once and shows, prints or saves those pages.

#include "platform/report/report.h"
#include "shell/core/messages.h"

#include <QByteArray>
#include <QDialog>
#include <QPrinter>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QPrintPreviewWidget;
class QWidget;

namespace shell {

class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(Mesaje& mesaje, QWidget* parent = nullptr);

    // Generates the report into the viewer; false (after telling the user) when it cannot.
    bool AtribuieRaport(platform::report::Report& raport);
    const platform::report::Document& Pagini() const { return document_; }
    // The last PDF rendering (the window's memory stream).
    const QByteArray& FluxPdf() const { return fluxPdf_; }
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
    QPrintPreviewWidget* View;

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

    Mesaje& mesaje_;
    QPrinter printerPreview_;
    platform::report::Report* raport_ = nullptr;
    platform::report::Document document_;
    QByteArray fluxPdf_;
};

} // namespace shell
