#pragma once
// TForm1025 "Generator coduri bare receptii": blocks of barcodes generated
// ahead for one item, listed with their allocation state and printed as labels.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm1025 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1025(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdProd(const QString& id) { idProd_ = id; }
    Q_INVOKABLE void SeteazaPrimulCodNou(qint64 n) { primul_ = n; }
    Q_INVOKABLE void SeteazaUltimulCodNou(qint64 n) { ultimul_ = n; }
    void InterogareCoduri();
    // The item edits' lookup: by code or by name.
    void cautaArticol(bool dupaDenumire);
    void LMDButton10Click();     // "&Genereaza"
    void LMDButton7Click();      // "&Tipareste coduri generate"

    QLineEdit* cxButtonEdit6;    // "Cod articol"
    QLineEdit* cxButtonEdit1;    // "Denumire articol"
    QLineEdit* cxTextEdit1;      // "Prefix cod"
    QLineEdit* cxTextEdit2;      // "Sufix cod"
    QLineEdit* cxCurrencyEdit4;  // "Nr. coduri"
    QCheckBox* cxCheckBox2;      // "PDF"
    QCheckBox* cxCheckBox1;      // "Coduri alocate sau anulate"
    QPushButton* LMDButton10;
    QPushButton* LMDButton7;
    QPushButton* LMDButton2;
    platform::ui::Grid* cl;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    QString idProd_;
    qint64 primul_ = -1, ultimul_ = -1;
};

} // namespace receptions
