/*
 * Declares five windows built on FereastraDictionar, each of which gives the base its own list
 * query by overriding sqlLista. Each window keeps an optional id_, so having no id stays distinct
 * from every number, 0 included. The controls are public raw pointers without initialisers, so
 * they may be read only once the constructor has set them. TForm24 also takes an account id from
 * outside, and ServiciiCuCont remembers which TForm24 is meant.
 */
#pragma once
// TForm24 "Nomenclator prestari servicii furnizori" (invoiced services),
// TForm379 "Dosar servicii achizitii", TForm943 "Nomenclator surse servicii",
// TForm409 "Nomenclator grupe produse comercial" and TForm962 "Nomenclator tip
// articol".

#include "catalog/ui/dictionary_window.h"

#include <QPointer>

class QDoubleSpinBox;

namespace catalog {

class TForm24 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm24(shell::Services& services, QWidget* parent = nullptr);
    // Callable by name through Qt's meta-object, so a caller can reach it without this header. It
    // stores the number only; the text in contServicii stays as it was.
    Q_INVOKABLE void SeteazaIdContServ(int id) { idCont_ = id; }
    QPushButton *bAdauga, *bModifica, *bSterge, *bValideaza, *bIesire, *bSalveaza, *bIesirePanou;
    QLineEdit *cod, *denumire, *um, *codUm, *contServicii;
    QDoubleSpinBox* pret;

protected:
    QString sqlLista() const override;

private:
    void valideazaCont();
    std::optional<int> id_;
    // Holds 0 until SeteazaIdContServ is called.
    int idCont_ = 0;
};

class TForm379 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm379(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bNou, *bModifica, *bSterge, *bIesire, *bSalveaza, *bIesirePanou;
    QLineEdit* denumire;
    QDoubleSpinBox* cost;

protected:
    QString sqlLista() const override;

private:
    std::optional<int> id_;
};

class TForm943 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm943(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bAdauga, *bModifica, *bSterge, *bValideaza, *bIesire, *bSalveaza, *bRenunta;
    QLineEdit *cod, *denumire;

protected:
    QString sqlLista() const override;

private:
    std::optional<int> id_;
    QString codIncarcat_;
};

class TForm409 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm409(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bNoua, *bModifica, *bSterge, *bIesire, *bSalveaza, *bRenunta;
    QLineEdit* denumire;

protected:
    QString sqlLista() const override;

private:
    std::optional<int> id_;
    QString incarcat_;
};

class TForm962 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm962(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bAdauga, *bModifica, *bSterge, *bIesire, *bSalveaza, *bIesirePanou;
    QLineEdit *tip, *descriere;

protected:
    QString sqlLista() const override;

private:
    std::optional<int> id_;
};

// The services window whose account edit the chart of accounts writes into (code 291).
struct ServiciiCuCont {
    // Becomes null by itself when the window is destroyed, so test it before each use; it does not
    // own the window.
    QPointer<TForm24> fereastra;
};

void InregistreazaServicii(shell::Services& services);

} // namespace catalog
