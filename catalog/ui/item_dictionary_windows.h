/*
 * Declares register windows that share the list, filter and edit panel of FereastraDictionar. Each
 * one overrides sqlLista() to say what is listed, and TForm505 also binds a parameter of its own.
 * The editable windows remember which row the panel is working on, so that one save button serves
 * both new and existing rows. InregistreazaDictionareFisa connects the windows to the item card
 * and has to run before a picker can be opened by name.
 */
#pragma once
// The registers the item card picks texts and rows from: the CPV codes
// (TForm470) and characteristics (TForm696), outside services (TForm633), item
// parameter names (TForm165) and the item attribute lists (TForm505).

#include "catalog/ui/dictionary_window.h"

class QComboBox;
class QDoubleSpinBox;

namespace catalog {

// The read-only CPV lists, filtered by the column the "Optiuni filtru" list names.
class FereastraCpv : public FereastraDictionar {
    Q_OBJECT
public:
    FereastraCpv(shell::Services& services, const QString& nume, const QString& titlu, const QString& tabela,
                 const QString& primaOptiune, QWidget* parent);
    QComboBox* optiuniFiltru;
    QPushButton *bValideaza, *bIesire;

protected:
    QString sqlLista() const override;

private:
    // Formatted straight into the SQL text, so it must be a fixed name from code and never
    // something typed by the user.
    QString tabela_;
};

class TForm470 : public FereastraCpv {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE SeteazaModAlegere)
public:
    explicit TForm470(shell::Services& services, QWidget* parent = nullptr);
};

class TForm696 : public FereastraCpv {
    Q_OBJECT
public:
    explicit TForm696(shell::Services& services, QWidget* parent = nullptr);
};

class TForm633 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm633(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bNou, *bModifica, *bSterge, *bValideaza, *bIesire, *bSalveaza, *bIesirePanou;
    QLineEdit *denumire, *um;
    QDoubleSpinBox* cost;

protected:
    QString sqlLista() const override;

private:
    // Empty while a new service is being entered, otherwise the ID of the row under modification.
    std::optional<int> id_;
};

class TForm165 : public FereastraDictionar {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE SeteazaModAlegere)
public:
    explicit TForm165(shell::Services& services, QWidget* parent = nullptr);
    QPushButton *bNou, *bModifica, *bSterge, *bIesire, *bSalveaza, *bIesirePanou;
    QLineEdit* denumire;

protected:
    QString sqlLista() const override;

private:
    std::optional<int> id_;
};

class TForm505 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm505(shell::Services& services, QWidget* parent = nullptr);
    // Selects the attribute list, 0 or 1 in the registered opener. It affects the next query only,
    // so set it before the window is shown.
    Q_INVOKABLE void SeteazaTipAtribut(int tip) { tip_ = tip; }
    Q_INVOKABLE void SeteazaModificare(int mod) { modificare_ = mod; }
    Q_INVOKABLE void SeteazaIdAtribut(int id) { id_ = id; }
    Q_INVOKABLE void SeteazaDenAtribut(const QString& d) { incarcat_ = d; }
    QPushButton *bAdauga, *bModifica, *bSterge, *bIesire, *bValideaza, *bSalveaza, *bRenunta;
    QLineEdit* denumire;

protected:
    QString sqlLista() const override;
    void legaParametri(platform::db::Query& q) const override;

private:
    // id_ counts only while modificare_ is non-zero; otherwise the save ignores it.
    int tip_ = 0, modificare_ = 0, id_ = 0;
    QString incarcat_;
};

// The registered handlers keep a reference to services, which must therefore outlive them.
void InregistreazaDictionareFisa(shell::Services& services);

} // namespace catalog
