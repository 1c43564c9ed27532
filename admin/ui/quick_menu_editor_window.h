/*
 * Declares a window made of a filtered list and an edit panel. The mode and id set when the panel
 * opens decide what its save writes, and reads and writes go through separate transactions.
 */
#pragma once
// TForm632 "Meniu Korvane - Cautare rapida": lists the quick-search menu entries
// and edits their keywords.

#include "admin/quick_menu_editor.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm632 : public QWidget {
    Q_OBJECT
public:
    explicit TForm632(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdMeniu(int id);

    void InterogareMeniuKorvane();
    void AdaugaClick();
    void ModificaClick();
    void SalveazaClick();
    void IesirePanouClick();

    QComboBox* cOptiuneFiltru;
    QLineEdit* eFiltru;
    platform::ui::Grid* grila;   // row i shows entry i as read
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

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    // 1 adds an entry; any other value is saved as a change.
    int modificare_ = 0;
    // The entry being edited, 0 for a new one; after a save, the id the save returned.
    int idMeniu_ = 0;
    // Replaced by each successful read and emptied by a failed one; the index is the grid row.
    QList<admin::IntrareMeniuKorvane> intrari_;
};

} // namespace admin
