#pragma once
// TForm169 "Coduri de bare": barcode labels for the goods a caller lists, so
// many per row, on one of seven sheet or label formats; the labels go through
// the user's label buffer.

#include "platform/db/transaction.h"
#include "receptions/barcode_labels.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm169 : public QDialog {
    Q_OBJECT
public:
    explicit TForm169(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdDoc(int id) { idDoc_ = id; }
    Q_INVOKABLE void SeteazaData(const QString& data) { data_ = data; }
    Q_INVOKABLE void SeteazaSchimb(const QString& schimb) { schimb_ = schimb; }
    // The caller's rows, numbered from 1 with no labels yet.
    void adaugaRanduri(const QList<BarcodeRow>& rows);
    void cxButton1Click();         // "&Aplica"
    void SalveazaCodBare();        // "Tipareste cod bare"
    LabelFormat formatAles() const;

    platform::ui::Grid* lav1;
    QList<QRadioButton*> formate;  // in the order of LabelFormat after None
    QCheckBox* directLaImprimanta;
    QLineEdit* nrCoduri;
    QPushButton* cxButton1;
    QPushButton* tipareste;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    QList<BarcodeRow> rows_;
    int idDoc_ = 0;
    QString data_, schimb_;
    bool shown_ = false;
};

} // namespace receptions
