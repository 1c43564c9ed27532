#pragma once
// TForm200 "Sablon descarcare de gestiune coeficient K (vanzari cu amanuntul)":
// the coefficient-K discharge templates, each with five analytic accounts of
// the master chart, added and changed in the window's panel.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm200 : public QWidget {
    Q_OBJECT
public:
    explicit TForm200(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdSablon(int id) { idSablon_ = id; }
    // The five accounts, in the order of the panel (0 "Cont diferente pret" ...
    // 4 "Cont cheltuieli").
    void SeteazaIdContDiferente(int id) { idCont_[0] = id; }
    void SeteazaContDiferente(const QString& t) { cont_[0] = t; }
    void SeteazaIdContGestiune(int id) { idCont_[1] = id; }
    void SeteazaContGestiune(const QString& t) { cont_[1] = t; }
    void SeteazaIdContVenituri(int id) { idCont_[2] = id; }
    void SeteazaContVenituri(const QString& t) { cont_[2] = t; }
    void SeteazaIdContNeexigibil(int id) { idCont_[3] = id; }
    void SeteazaContNeexigibil(const QString& t) { cont_[3] = t; }
    void SeteazaIdContCheltuieli(int id) { idCont_[4] = id; }
    void SeteazaContCheltuieli(const QString& t) { cont_[4] = t; }
    int idCont(int field) const { return idCont_[field]; }
    // What the chart picker writes into field 0 to 4 (codes 249 to 253).
    void alegeCont(int field, int id, const QString& simbol);

    void InterogareSabloane();
    void AdvGlowButton3Click();   // "&Adauga"
    void AdvGlowButton4Click();   // "&Modifica"
    void AdvGlowButton5Click();   // "&Sterge"
    void BitBtn5Click();          // "&Salveaza"

    platform::ui::Grid* cxGridDBTableView1;
    QWidget* cxTabControl3;
    QPushButton* AdvGlowButton3;
    QPushButton* AdvGlowButton4;
    QPushButton* AdvGlowButton5;
    QPushButton* iesire;
    QWidget* cxTabControl4;
    QLineEdit* cxTextEdit1;
    QLineEdit* cxButtonEdit[5];
    QCheckBox* cxCheckBox1;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool panou);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modificare_ = 0, idSablon_ = 0;
    int idCont_[5] = {0, 0, 0, 0, 0};
    QString cont_[5];
};

} // namespace setup
