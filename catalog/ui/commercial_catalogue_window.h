#pragma once
// TForm262 "Dosar articole/servicii comercial": the commercial catalogue above,
// the stock items that correspond to the current article below, the card
// TForm766 for a new, changed or cloned article, and the bulk changes of the
// menus, each with its panel under the grid. It is also the picker "TForm262":
// the mode set by SeteazaModAlegere picks which caller's handler the choice
// runs (0 and modes nobody registered do nothing and keep it open); the row
// handed back carries every column of PRODUSEFINITE and UMMSLKG.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm262 : public QDialog {
    Q_OBJECT
public:
    explicit TForm262(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    int modAlegere() const { return modAlegere_; }
    void SeteazaCursEuro(double curs) { cursEuro_ = curs; }
    double cursEuro() const { return cursEuro_; }
    void SeteazaIdProd(const QString& cod) { idProd_ = cod; }
    void SeteazaTipPretLista(int tip) { tipPretLista_ = tip; }

    void InterogareArticole();
    void InterogareArticoleNom();
    void ValideazaAlegerea();
    // After the card saved or closed: the list again, on article idArt.
    void revinoLaArticol(int idArt);
    int idArtCurent() const;

    QLineEdit* caut;
    QComboBox* sort;
    QPushButton* bValideaza;
    platform::ui::Grid* dxDBGrid1;
    QTabWidget* jos;
    platform::ui::Grid* cxGridDBTableView1;
    platform::ui::Grid* istoricRevizii;
    QPushButton *LMDButton1, *LMDButton2, *bSterge, *bIesire;
    QCheckBox* arhivate;

    QAction *Salveazaconfiguratia1, *Cloneaza1, *ExportExcel1, *Adaugaarticoldindosaarticoleprincipale1,
        *Aplicacaracteristicitehnice1, *Aplicabazapretlista1, *Aplicapretdelistavaluta1, *AplicapretdelistaRON1,
        *Aplicagrupa1, *Arhiveazaarticoleleserviciile1, *Dezarhiveazaarticoleleserviciile1,
        *AdaugaPentruoptimizareofertetehnice1, *Stergepentruoptimizareofertetehnice1, *Stergecorespondenta1;

    // the panels of the bulk changes
    QGroupBox* cxTabControl8;   // group
    QComboBox* grupa;
    QGroupBox* cxTabControl6;   // price base
    QComboBox* moneda;
    QGroupBox* cxTabControl11;  // list price
    QLabel* etichetaPret;
    QDoubleSpinBox *pretLista, *cursLista;
    QCheckBox* modificaCelalalt;
    QGroupBox* cxTabControl4;   // technical characteristics
    QPlainTextEdit* caracteristici;
    QGroupBox* cxTabControl3;   // correspondence
    QLineEdit *cxButtonEdit1, *cxButtonEdit2;
    QPushButton *bCautaCod, *bCautaDenumire;
    QPushButton *salveazaGrupa, *salveazaMoneda, *salveazaPret, *salveazaCaracteristici, *salveazaCorespondenta;

    void SalveazaGrupa();
    void SalveazaMoneda();
    void SalveazaPretLista();
    void SalveazaCaracteristici();
    void SalveazaCorespondenta();
    void StergeCorespondenta();
    void StergeArticol();
    // "Cod articol" (peCod) or "Denumire articol" of the correspondence panel left.
    void ValideazaArticolStoc(bool peCod);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<int> selectate() const;
    // The common frame of a bulk change: one transaction, hide the panel, list again.
    bool lot(QWidget* panou, const std::function<void(platform::db::Transaction&)>& lucru);
    void arataPanou(QWidget* panou);
    void deschideFisa(bool modificare);
    void alegeArticolStoc(int coloana, const QString& text);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int modAlegere_ = 0;
    double cursEuro_ = 1;
    QString idProd_;
    int tipPretLista_ = 0;
    bool aratat_ = false;
};

// The catalogue's picker, the card, and the modes the catalogue's windows take
// from other pickers (the item register's 10, the Intrastat list's 8).
void InregistreazaCatalogComercial(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
