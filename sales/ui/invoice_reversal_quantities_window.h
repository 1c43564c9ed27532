#pragma once
// TForm769 "Iesiri selectate pentru stornari": the chosen sales with the
// quantity to reverse on each, at most its "Cantitate limita"; validating
// writes the reversal lines into the invoice.

#include "sales/invoice_reversal.h"
#include "shell/commands/services.h"

#include <QDialog>

class QProgressBar;
class QPushButton;

namespace platform::ui { class Grid; }

namespace sales {

class TForm769 : public QDialog {
    Q_OBJECT
public:
    TForm769(shell::Services& services, QList<VanzareAleasa> randuri, QWidget* parent = nullptr);

    void SeteazaModAlegere(int Mod) { mod_ = Mod; }
    // The typed "Operatiunea curenta" of row `row`; false when refused (the value stays).
    bool cantPropertiesValidate(int row, const QString& text);
    void ValideazaAlegerea();
    const QList<VanzareAleasa>& randuri() const { return randuri_; }

    platform::ui::Grid* grila;
    QProgressBar* progres;
    QPushButton* cxButton1;     // "&Valideaza alegerea"
    QPushButton* cxButton9;     // "&Iesire"

private:
    void arataRand(int row);

    shell::Services& s_;
    QList<VanzareAleasa> randuri_;
    int mod_ = 0;
};

} // namespace sales
