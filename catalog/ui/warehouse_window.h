#pragma once
// TForm173 "Depozit/gestiune noua": a new warehouse (SeteazaModificare 0) or a
// change of one (1). The warehouse is a partner: the button of cxButtonEdit1
// opens the partner register (TForm68) in mode 37, whose choice writes the
// partner's name into dxEdit1 and its id through SeteazaIdGestionar. The
// button stays disabled while the partner register is not there.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace catalog {

class TForm173 : public QDialog {
    Q_OBJECT
public:
    explicit TForm173(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int modificare);
    Q_INVOKABLE void SeteazaIdGestionar(int id);
    int idGestionar() const { return idGestionar_; }
    // Fills the window with the warehouse `id` (for a change).
    void incarca(int id);

    void LMDButton2Click();   // "&Salveaza"

    QLineEdit* cxButtonEdit1;      // the partner's code
    QPushButton* alegePartener;    // the button of cxButtonEdit1
    QLineEdit* dxEdit1;            // "Denumire depozit/gestiune(Selectati din dosar parteneri)"
    QLineEdit* dxEdit2;            // "Cod"
    QCheckBox* cxCheckBox1;        // "Stoc societate"
    QCheckBox* cxCheckBox2;        // "Arhivat"
    QPushButton* LMDButton2;       // "&Salveaza"
    QPushButton* LMDButton1;       // "&Iesire"

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modificare_ = 0;
    int idGestionar_ = 0;
    QString savedState_;
};

// The partner register's mode 37: the partner chosen for the TForm173 that opened it.
void registerWarehousePartnerMode(shell::Services& services);

} // namespace catalog
