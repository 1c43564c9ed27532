#pragma once
// TForm766 "Articol comercial": the card of one commercial article, new or
// cloned (mode 0) or changed (mode 1), opened from the catalogue TForm262.
// Its fields are kept by column name; the save checks, asks, writes the
// article in one transaction and closes, and the catalogue is listed again on
// the article.

#include "catalog/commercial_card.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace catalog {

class TForm766 : public QDialog {
    Q_OBJECT
public:
    explicit TForm766(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdArticol(int id) { incarcat_.idArt = id; }
    void SeteazaCodArticol(const QString& cod) { incarcat_.cod = cod; }
    void SeteazaDenArticol(const QString& den) { incarcat_.denumire = den; }
    void SeteazaRevizie(const QString& rev) { incarcat_.revizie = rev; }
    void SeteazaDataRevizie(const QDate& d) { incarcat_.dataRevizie = d; }
    void SeteazaDenumireUmLiv(const QString& um) { umLiv_ = um; }
    void SeteazaDenumireUmStoc(const QString& um) { umStoc_ = um; }
    void SeteazaCursEuro(double curs) { cursEuro_ = curs; }
    int modificare() const { return modificare_; }
    int idArticol() const { return incarcat_.idArt; }

    // Empties every field for a new article.
    void Goleste();
    // Fills the fields from a stored article and keeps its values as loaded
    // (a clone keeps them too, with no id).
    void Completeaza(const ArticolComercial& a, int idArt);
    ArticolComercial citeste() const;

    // "&Salveaza": true when the article was written (the card then closes).
    bool LMDButton7Click();
    // Leaving "U.M. livrare" (livrare) or "U.M. stoc".
    void ValideazaUm(bool livrare);
    // Leaving a price field with the conversion ticked.
    void ConvertestePret(bool dinValuta);

    QHash<QString, QWidget*> campuri;   // by column
    QLineEdit* cxButtonEdit10;          // "Cod INTRASTAT / TARIC3"
    QCheckBox *adaugaInDosar, *calculeazaPret;
    QDoubleSpinBox* cursValutar;
    QPushButton *LMDButton7, *LMDButton8, *bUmLiv, *bUmStoc, *bIntrastat;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* text(const QString& coloana) const;
    QDoubleSpinBox* numar(const QString& coloana) const;
    void retine(const QString& coloana, QWidget* w);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int modificare_ = 0;
    ArticolIncarcat incarcat_;
    QString umLiv_, umStoc_;
    double cursEuro_ = 1;
};

// The one card of the program: null while none is open; with creeaza, made
// when missing (it frees itself on close).
TForm766* FisaComerciala(shell::Services& services, bool creeaza);

} // namespace catalog
