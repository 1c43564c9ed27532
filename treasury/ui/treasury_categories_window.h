#pragma once
// TForm941 "Categorii predefinite pentru plati/incasari": the treasury
// categories and their picker for every window that carries one.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm941 : public QWidget {
    Q_OBJECT
public:
    explicit TForm941(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaAplicabil(const QString& aplicabil) { aplicabil_ = aplicabil; }
    void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdCategorie(int id) { idCategorie_ = id; }
    void InterogareCategorii();
    void ValideazaAlegerea();
    void adauga();
    void modifica();
    void salveaza();
    void sterge();
    void arhiveaza(bool arhivat);

    QLineEdit* dxEdit1;       // "Cod categorie"
    QLineEdit* cxTextEdit2;   // "Denumire categorie"
    QCheckBox* cxCheckBox1;   // "Arhivate"
    QPushButton* cxButton4;   // "Valideaza alegerea"
    platform::ui::Grid* cxGrid2DBTableView2;
    QWidget* LMDSimplePanel3;
    QLineEdit* cxTextEdit1;   // "Cod categorie definita"
    QLineEdit* dxEdit2;       // "Denumire categorie definita"
    QComboBox* cxComboBox1;   // "Se aplica la"
    QWidget* LMDSimplePanel4;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool vizibil);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modAlegere_ = 0, modificare_ = 0, idCategorie_ = 0;
    QString aplicabil_;
};

// The categories as a picker: a new window in `mode` for the kind `aplicabil`, shown modally.
void alegeCategorie(shell::Services& services, int mode, const QString& aplicabil);

} // namespace treasury
