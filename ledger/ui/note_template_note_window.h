#pragma once
// TForm157 "Nota contabila pe baza de sablon": a journal note made from a
// note template by typing the document, its date and one amount; after each
// save the lines stay, with values 0, for the next note of the kind.

#include "ledger/note_template_note.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger {

class BoxEdit;
class FoaieEditabila;

class TForm157 : public QDialog {
    Q_OBJECT
public:
    explicit TForm157(shell::Services& services, QWidget* parent = nullptr);
    ~TForm157() override;

    Q_INVOKABLE void SeteazaIdNota(int v) { idNota_ = v; }
    Q_INVOKABLE void SeteazaIdSablon(int v) { idSablon_ = v; }
    void SeteazaCotaTva(double v) { cota_ = v; }
    Q_INVOKABLE void SeteazaContCuPartener(int v) { contCuPartener_ = v; }
    int idNota() const { return idNota_; }
    int idSablon() const { return idSablon_; }

    // TForm156.ValideazaAlegereaSab in mode 1: the template's lines replace the note's.
    void importaSablonul(const SablonNota& s);
    QVector<LinieNotaSablon> liniile() const;
    void seteazaLiniile(const QVector<LinieNotaSablon>& linii);

    // What the pickers write: the chart's codes 16 and 17, the partner modes 19-22, the VAT journals' mode 5.
    void contAles(bool debit, int id, const QString& simbol, int cuPartener);
    void partenerAles(bool debit, bool toateRandurile, int id, const QString& denumire);
    void jurnalAles(int id, const QString& text);

    void ImportSablon();     // "I&mport sablon"
    void cxButton1Click();   // "&Adauga"
    void cxButton2Click();   // "S&terge"
    void cxButton3Click();   // "&Salveaza"
    void valoareFaraTva();
    void valoareCuTva();
    void nrNotaParasit();
    void contTastat(int row, const QString& field, const QString& text);

    QLineEdit* cxTextEdit1;          // "Nr document"
    QLineEdit* cxDateEdit1;          // "Data"
    BoxEdit* cxButtonEdit1;          // "Nr. nota contabila"
    QDoubleSpinBox* cxCurrencyEdit1; // "Valoare fara TVA"
    QDoubleSpinBox* cxCurrencyEdit2; // "Valoare cu TVA"
    QDoubleSpinBox* cxCurrencyEdit3; // "Cota TVA"
    QLabel* sablon;                  // the imported template's name
    FoaieEditabila* lav;
    QLabel* subsol;                  // count of rows, sum of values
    QPushButton* cxButton4;          // "I&mport sablon"
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QPushButton* cxButton5;          // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void alegeInGrila(int row, const QString& field);
    void actualizeazaSubsolul();
    void adaugaRand(const LinieNotaSablon& l);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int idNota_ = 0, idSablon_ = 0, contCuPartener_ = 0;
    double cota_ = 0;
};

} // namespace ledger
