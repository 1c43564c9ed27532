#pragma once
// TForm67 "Dosar articole": the item register and the item picker. From the
// ribbon (mode 0) it is one kept instance shown non-modally; as a picker every
// caller gets a new instance of its own, which owns its mode and never takes
// the ribbon instance's place (item_picker.h). The choice (AlegeArticolul)
// hands the current row, or every selected row, to the mode that the
// caller's area registered under "TForm67"; the row's columns are listed in
// catalog/item_search.h.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class ItemAccountsPanel;

class TForm67 : public QDialog {
    Q_OBJECT
public:
    explicit TForm67(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int Mod);
    int modAlegere() const { return modAlegere_; }
    // The main group (its picker's mode 4) and the commercial article that the
    // apply panel writes onto the selected items.
    Q_INVOKABLE void SeteazaIdGrupaP(int Id);
    Q_INVOKABLE void SeteazaIdProdComercial(int Id);

    void InterogareArticol();
    void InterogareCaracteristici();
    void InterogareLegaturi();
    void AlegeArticolul();
    void LMDButton8Click();   // the code rename of the rename panel
    void StergeClick();
    void StergeMaparileClick();
    void AplicaGrupaClick();

    // The register's current item code, empty when the list is empty.
    QString codCurent() const;

    QComboBox* dxPickEdit1;
    QLineEdit* caut;
    QPushButton* bAlege;
    QTabWidget* pagini;
    platform::ui::Grid* sqlart;
    platform::ui::Grid* caracteristici;
    platform::ui::Grid* legaturi;
    QPushButton* bStergeMaparile;
    // the item card's openers ("&Articol nou", "&Modifica", "Cloneaza articolul ...")
    QPushButton* LMDButton1;
    QPushButton* LMDButton2;
    QPushButton* bSchimbaCod;
    QPushButton* bSterge;
    QPushButton* bIesire;
    QAction* Cloneazaarticolul1;
    QAction* aAplicaGrupaPrincipala;
    QAction* aAplicaGrupaSecundara;
    QAction* aAplicaArticolComercial;
    QAction* aAplicaConturi;
    QAction* aImportExcel;

    // rename panel
    QGroupBox* panouCod;
    QLabel* codVechi;
    QLineEdit* codNou;
    QPushButton* LMDButton8;
    QPushButton* bRenuntaCod;

    // group apply panel: cxButtonEdit1 serves the main or the secondary group
    QGroupBox* panouGrupa;
    QLineEdit* cxButtonEdit1;
    QPushButton* bAlegeGrupa;
    QPushButton* bSalveazaGrupa;
    QPushButton* bRenuntaGrupa;

    ItemAccountsPanel* panouConturi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    enum class RolGrupa { Principala, Secundara, ArticolComercial };
    void arataPanou(QWidget* panou);
    void arataAplicaGrupa(RolGrupa rol);
    QStringList coduriSelectate() const;
    void repozitioneaza(const QString& cod);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int modAlegere_ = 0;
    int idGrupaP_ = 0;
    int idProdComercial_ = 0;
    RolGrupa rolGrupa_ = RolGrupa::Principala;
    bool aratat_ = false;
};

} // namespace catalog
