#pragma once
// TForm61 "Sabloane contabile": one posting template written or changed: its
// code, name, operation kind, note type, the two account texts, the
// VAT-on-collection and reverse-charge flags, and its lines. One window at a
// time, non-modal. TForm62 "Coloane disponibile" offers the operation kind's
// formula columns for the current line.

#include "ledger/posting_template_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class BoxEdit;
class FoaieEditabila;

class TForm61 : public QWidget {
    Q_OBJECT
public:
    explicit TForm61(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int v) { mod_ = v; }
    Q_INVOKABLE void SeteazaIdSablon(int v) { idSablon_ = v; }
    Q_INVOKABLE void SeteazaIdArticolContabil(int v) { idArticol_ = v; }
    Q_INVOKABLE void SeteazaIdNota(int v) { idNota_ = v; }
    void SeteazaSursaInitiala(const QString& v) { sursaInitiala_ = v; }
    void SeteazaDestInitiala(const QString& v) { destInitiala_ = v; }
    Q_INVOKABLE void SeteazaContSursaValid(bool v) { sursaValida_ = v; }
    Q_INVOKABLE void SeteazaContDestValid(bool v) { destValida_ = v; }
    int idSablon() const { return idSablon_; }
    int idArticol() const { return idArticol_; }

    void IncarcaTipArticolContabil();
    void DefinireConturi();
    bool ValidareCont(const QString& text);
    // A stored template loaded for modification (the register's "Modifica").
    void incarca(const SablonContabil& s);
    // The chart's modes: 3 (the focused account column of the current line; false
    // when neither is focused), 4 and 5 (the account boxes).
    bool contPeLinie(const QString& simbol);
    void contInCaseta(bool prima, const QString& simbol);
    void formulaAleasa(int id, const QString& denumire);

    void cxButton1Click();   // "&Adauga"
    void cxButton2Click();   // "S&terge"
    void cxButton3Click();   // "&Salveaza"
    void tipParasit();
    void nrNotaParasit();
    void contParasit(bool prima);
    void celulaTastata(int row, const QString& field, const QString& text);

    QLineEdit* cxTextEdit1;     // "Cod sablon"
    QLineEdit* cxTextEdit2;     // "Denumire sablon"
    QComboBox* cxComboBox1;     // "Se aplica la"
    BoxEdit* cxButtonEdit3;     // "Nr. nota contabila"
    QLabel* eticheta1;
    BoxEdit* cxButtonEdit1;     // the first account (SURSA)
    QLabel* eticheta2;
    BoxEdit* cxButtonEdit2;     // the second account (DEST)
    QCheckBox* cxCheckBox1;     // "TVA la incasare"
    QCheckBox* cxCheckBox2;     // "Taxare inversa receptii"
    FoaieEditabila* lav;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QPushButton* cxButton4;     // "&Planul de conturi"
    QPushButton* cxButton5;     // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void alegeInGrila(int row, const QString& field);
    SablonContabil sablonulDinFereastra() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int mod_ = 1, idSablon_ = 0, idArticol_ = 0, idNota_ = 0;
    QString sursaInitiala_, destInitiala_;
    bool sursaValida_ = false, destValida_ = false;
};

class TForm62 : public QDialog {
    Q_OBJECT
public:
    TForm62(shell::Services& services, TForm61& editor, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int v) { modAlegere_ = v; }
    void InterogareFormula(int idArticol);
    void ValideazaAlegerea();

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* iesire;

private:
    shell::Services& s_;
    TForm61& editor_;
    platform::db::Transaction rTrans_;
    QVector<ArticolContabil> coloane_;
    int modAlegere_ = 0;
};

} // namespace ledger
