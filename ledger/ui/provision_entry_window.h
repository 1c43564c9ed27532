#pragma once
// The entry windows of provisions: TForm459 "Constituire provizioane" and
// TForm744 "Provizioane anulate" (the latter with the provision it cancels).
// Both write one document and, when asked, its journal line.

#include "ledger/provision_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ledger {

class BoxEdit;

class FereastraProvizion : public QWidget {
    Q_OBJECT
public:
    FereastraProvizion(shell::Services& services, FelProvizion fel, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int v) { mod_ = v; }
    Q_INVOKABLE void SeteazaId(int v) { d_.id = v; }
    Q_INVOKABLE void SeteazaIdContDebitor(int v) { d_.idContDebitor = v; }
    Q_INVOKABLE void SeteazaIdContCreditor(int v) { d_.idContCreditor = v; }
    Q_INVOKABLE void SeteazaIdNota(int v) { d_.idNota = v; }
    Q_INVOKABLE void SeteazaIdJurnCont(int v) { d_.idJurnCont = v; }
    Q_INVOKABLE void SeteazaIsOperat(int v) { d_.avusese = v != 0; }
    Q_INVOKABLE void SeteazaSalvat(int v) { salvat_ = v; }
    Q_INVOKABLE void InitValori();
    // The register's row for a modification (the setters above and the boxes).
    void incarca(const DocumentProvizion& d, const QString& debit, const QString& credit, const QString& nrNota);

    int modificare() const { return mod_; }
    const DocumentProvizion& document() const { return d_; }

    QLineEdit* cxTextEdit1;          // "Nr. document"
    QDateEdit* cxDateEdit1;          // "Data"
    QDoubleSpinBox* cxCurrencyEdit1; // "Valoare"
    QSpinBox* cxCurrencyEdit2;       // "Nr. nota contabila"
    BoxEdit* cxButtonEdit1;          // "Contul debitor"
    BoxEdit* cxButtonEdit2;          // "Contul creditor"
    QLineEdit* cxTextEdit2;          // "Explicatii"
    QCheckBox* cxCheckBox1;          // "Genereaza note contabile"
    QPushButton* cxButton1;          // "&Salveaza"
    QPushButton* cxButton2;          // "&Iesire"

    void Salveaza();
    void verificaNota();
    void verificaCont(bool debit);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    virtual void dupaSalvare() = 0;   // the register shows the saved document
    QWidget* campuri;                 // the boxes' panel, for the window's own extra box

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    FelProvizion fel_;
    DocumentProvizion d_;
    int mod_ = 0, salvat_ = 0;
};

class TForm459 : public FereastraProvizion {
    Q_OBJECT
public:
    explicit TForm459(shell::Services& services, QWidget* parent = nullptr);

protected:
    void dupaSalvare() override;
};

class TForm744 : public FereastraProvizion {
    Q_OBJECT
public:
    explicit TForm744(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdProviz(int v) { d_.idProviz = v; }
    void SeteazaProvizionul(int id, const QString& nrDoc, double ramas);

    BoxEdit* cxButtonEdit3;          // "Provizione constituite"

protected:
    void dupaSalvare() override;
};

// The accounts the chart-of-accounts picker writes into these windows
// (codes 227, 228, 230, 254).
void inregistreazaModurileProvizioanelor(shell::Services& services);

} // namespace ledger
