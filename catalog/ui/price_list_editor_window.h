#pragma once
// TForm576 "Liste preturi de vanzare": the header and lines of one sales price
// list. The caller sets Modificare (0 new or copy, 1 change) and, for a change,
// IdLista, fills the header and lines, and shows it. Lines come from the item
// register (TForm67, modes 67 and 68), the invoiced services (TForm24, modes 5
// and 6) and a worksheet (TForm768). After a save the open list register
// (TForm380) is refreshed on the saved list.

#include "catalog/price_list_lines.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace catalog {

class GrilaFisa;

class TForm576 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Modificare MEMBER Modificare)
    Q_PROPERTY(int IdLista MEMBER IdLista)
public:
    explicit TForm576(shell::Services& services, QWidget* parent = nullptr);

    int Modificare = 0;
    int IdLista = 0;

    QLineEdit* LabeledEdit1;     // "Denumire lista"
    QComboBox* cxComboBox2;      // "Baza pret"
    QCheckBox* cxCheckBox2;      // "Lista implicita"
    GrilaFisa* lc;
    QPushButton *cxButton1, *cxButton2, *cxButton3, *BitBtn3, *BitBtn5, *BitBtn4;

    // The header and lines as a list (prices as typed).
    ListaPret lista() const;
    void incarca(const ListaPret& l);
    void golesteLinii();
    // Appends a line numbered after the lines there are.
    void adaugaLinie(LiniePret l);
    // The focused line's item or service, written by the pickers' modes 68 and 6.
    void inlocuiesteArticol(const QString& idProd, const QString& denumire);
    void inlocuiesteServiciu(int idServiciu, const QString& denumire);

    bool BitBtn5Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool areBazaPret();
    void stergeLinii();
    void inlocuiesteLinia(bool dupaDenumire);
    shell::Services& s_;
    platform::db::Transaction wTrans_;
    bool salvat_ = false;
};

// The one editor: created when missing (freed when it closes), reused while open.
TForm576* EditorListaPret(shell::Services& services);

// The item and service pickers' modes that add or replace the editor's lines.
void InregistreazaPickeriListaPret(shell::Services& services);

} // namespace catalog
