#pragma once
// TForm632 "Meniu Korvane - Cautare rapida": lists the quick-search menu entries
// and edits their keywords.

#include "admin/quick_menu_editor.h"
#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TForm632 : public QWidget {
    Q_OBJECT
public:
    explicit TForm632(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdMeniu(int id);

    void InterogareMeniuKorvane();
    void AdaugaClick();
    void ModificaClick();
    void SalveazaClick();
    void IesirePanouClick();

    QComboBox* cOptiuneFiltru;
    QLineEdit* eFiltru;
    QTableView* grila;
    QStandardItemModel* model;
    QWidget* butoane;
    QPushButton* bAdauga;
    QPushButton* bModifica;
    QPushButton* bIesire;
    QWidget* panou;
    QLineEdit* eDenumire;
    QComboBox* cCategorie;
    QLineEdit* eCuvinteCheie;
    QPushButton* bSalveaza;
    QPushButton* bIesirePanou;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanou(bool vizibil);
    void alegeCategoria(const QString& categorie);

    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int modificare_ = 0;
    int idMeniu_ = 0;
    QList<admin::IntrareMeniuKorvane> intrari_;
};
