#pragma once
// TForm155 "Sablon note contabile": one journal-note template written or
// changed: its name, note type and lines (accounts, VAT journal, formula).
// Made for one modal use by the ribbon or the template register.

#include "ledger/note_template_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ledger {

class BoxEdit;
class FoaieEditabila;

class TForm155 : public QDialog {
    Q_OBJECT
public:
    explicit TForm155(shell::Services& services, QWidget* parent = nullptr);
    ~TForm155() override;

    Q_INVOKABLE void SeteazaModificare(int v) { mod_ = v; }
    Q_INVOKABLE void SeteazaIdSablon(int v) { idSablon_ = v; }
    Q_INVOKABLE void SeteazaIdNota(int v) { idNota_ = v; }
    Q_INVOKABLE void SeteazaIdCont(int v) { idCont_ = v; }
    int idSablon() const { return idSablon_; }

    // A stored template for modification (mode 1).
    void incarca(const SablonNota& s, const QVector<LinieSablonNota>& linii);
    // What the pickers write into the current row (the chart's codes 1 and 2, the VAT journals' mode 4).
    void contAles(bool debit, int id, const QString& simbol);
    void jurnalAles(int id, const QString& text);
    void tipNotaAles(int id, const QString& numar);

    void cxButton1Click();   // "&Adauga"
    void cxButton2Click();   // "S&terge"
    void cxButton3Click();   // "&Salveaza"
    void nrNotaParasit();
    void contTastat(int row, const QString& field, const QString& text);

    QLineEdit* cxTextEdit1;       // "Denumire sablon"
    BoxEdit* cxButtonEdit1;       // "Nr. nota contabila"
    FoaieEditabila* lav;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QPushButton* cxButton4;       // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void alegeInGrila(int row, const QString& field);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int mod_ = 0, idSablon_ = 0, idNota_ = 0, idCont_ = 0;
};

} // namespace ledger
