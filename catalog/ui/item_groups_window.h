/*
 * One window class serves both kinds of item group: FereastraGrupe takes the kind in its
 * constructor and keeps it constant, and the two derived classes add just a constructor of their
 * own.
 */
#pragma once
// TForm742 "Grupa principala" and TForm95 "Grupa secundara": the item groups,
// the users each group is granted to, and the groups' pickers.

#include "catalog/item_groups.h"
#include "catalog/ui/dictionary_window.h"

class QCheckBox;

namespace catalog {

class FereastraGrupe : public FereastraDictionar {
    Q_OBJECT
public:
    FereastraGrupe(shell::Services& services, FelGrupa fel, const QString& nume, const QString& titlu, QWidget* parent);

    // Q_INVOKABLE lets code that does not include this header set the operator id by name, through
    // Qt's meta-object system.
    Q_INVOKABLE void SeteazaIdOperator(int id) { idOperator_ = id; }
    void InterogareUtilizatori();

    platform::ui::Grid* utilizatori;
    QPushButton *bNoua, *bModifica, *bSterge, *bIesire, *bValideaza, *bSalveaza, *bRenunta;
    QLineEdit* denumire;
    // Starts null, so test it before use: a window may exist without this box.
    QCheckBox* vanzare = nullptr;
    QWidget* panouOperator;
    QLineEdit* cxButtonEdit1;   // "Operator"
    QAction *aAdaugaDrepturi, *aStergeDrepturi;

protected:
    QString sqlLista() const override;
    void laAfisare() override;

private:
    void salveaza();
    const FelGrupa fel_;
    std::optional<int> id_;
    QString denumireIncarcata_;
    int idOperator_ = 0;
};

class TForm742 : public FereastraGrupe {
    Q_OBJECT
public:
    explicit TForm742(shell::Services& services, QWidget* parent = nullptr);
};

class TForm95 : public FereastraGrupe {
    Q_OBJECT
public:
    explicit TForm95(shell::Services& services, QWidget* parent = nullptr);
};

void InregistreazaGrupe(shell::Services& services);

} // namespace catalog
