/*
 * Declares two editors and two registers that work in pairs. An editor owns a copy of one record,
 * a mode and two transactions; a register inherits its list from FereastraDictionar and adds a
 * grid of details. Control goes from a register's deschideEditorul to the editor's arata method,
 * and returns when the editor closes.
 */
#pragma once
// Classification parameters: the register TForm358 "Dosar parametrii" and the
// editor TForm360 "Definire parametri"; classes: the register TForm359 "Dosar
// clase de incadrare" (the item card's class picker) and the editor TForm365
// "Clasa de incadrare (grupa)".

#include "catalog/classification.h"
#include "catalog/ui/dictionary_window.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace catalog {

class GrilaFisa;

class TForm360 : public QWidget {
    Q_OBJECT
public:
    explicit TForm360(shell::Services& services, QWidget* parent = nullptr);
    // Sets the mode alone and leaves the widgets untouched; Q_INVOKABLE lets it be called by name
    // through the meta-object. A later arataParametru replaces both the mode and the ID.
    Q_INVOKABLE void SeteazaModificare(int mod) { mod_ = mod; }
    Q_INVOKABLE void SeteazaIdParametru(int id) { p_.id = id; }
    int idParametru() const { return p_.id; }
    void arataParametru(const ParametruClasificare& p, int mod);

    QLineEdit* cxTextEdit1;
    QRadioButton *discret, *continuu;
    QComboBox* incadrare;
    GrilaFisa* lav;
    QPushButton *bAdauga, *bSterge, *bSalveaza, *bIesire;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    shell::Services& s_;
    // Separate transactions on the same database, one for reading and one for writing, both handed
    // to the save function.
    platform::db::Transaction rTrans_, wTrans_;
    ParametruClasificare p_;
    int mod_ = 0;
};

class TForm358 : public FereastraDictionar {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE SeteazaModAlegere)
public:
    explicit TForm358(shell::Services& services, QWidget* parent = nullptr);
    // Reloads valori for the current row; call it after anything that changes that row.
    void InterogDescParam();
    platform::ui::Grid* valori;
    QPushButton *bNou, *bModifica, *bSterge, *bValideaza, *bIesire;

protected:
    QString sqlLista() const override;
    void laAfisare() override;

private:
    void deschideEditorul(bool clona);
};

class TForm365 : public QWidget {
    Q_OBJECT
public:
    explicit TForm365(shell::Services& services, QWidget* parent = nullptr);
    Q_INVOKABLE void SeteazaModificare(int mod) { mod_ = mod; }
    Q_INVOKABLE void SeteazaIdClasa(int id) { c_.id = id; }
    int idClasa() const { return c_.id; }
    void arataClasa(const Clasa& c, int mod);
    // the parameter picker's choice, into the focused row
    void alegeParametru(int id, const QString& nume, const QString& tip);

    QLineEdit *cxTextEdit1, *cxTextEdit2, *cxTextEdit3;   // name, alternative name, code
    QDoubleSpinBox *cxCurrencyEdit1, *dxCurrencyEdit3;    // code length, counter
    QCheckBox* compune;
    GrilaFisa* lav;
    QPushButton *bAdauga, *bSterge, *bAlegeParametru, *bSalveaza, *bIesire;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Takes the grid row whose name cell was just accepted.
    void valideazaParametru(int rand);
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    Clasa c_;
    // 0 makes the save treat c_ as new and drop its ID; another value keeps the ID.
    int mod_ = 0;
};

class TForm359 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm359(shell::Services& services, QWidget* parent = nullptr);
    void InterogDescClase();
    platform::ui::Grid* parametri;
    QPushButton *bNoua, *bModifica, *bSterge, *bValideaza, *bIesire;

protected:
    QString sqlLista() const override;
    void laAfisare() override;

private:
    void deschideEditorul(bool clona);
};

// Must run before the class editor can open its parameter picker, which it finds by the name
// registered here.
void InregistreazaClasificari(shell::Services& services);

} // namespace catalog
