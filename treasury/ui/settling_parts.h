#pragma once
// Pieces shared by the batch, compensation, endorsement and remittance
// windows: the currency list and typed amounts.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace treasury {

// The row count of a grid whose rows a window keeps in its own list, as the
// command tables set it ("grid_empty"): writing 0 empties the list.
class RowCountHandle : public QObject {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    RowCountHandle(QObject* parent, const char* name, std::function<int()> count, std::function<void()> clear);
    int rowCount() const { return count_(); }
    void setRowCount(int n)
    {
        if (n == 0)
            clear_();
    }

private:
    std::function<int()> count_;
    std::function<void()> clear_;
};

// MONEDE by name, keyed by symbol, in IDMONEDA order; `faraLei` leaves out "RON".
void incarcaMonede(QComboBox* moneda, platform::db::Transaction& rTrans, shell::Mesaje& mesaje, const QString& titlu,
                   bool faraLei = false);

// The open-invoice picker in mode `mod` over `fel` ("De plata", "De incasat")
// invoices of a partner (0 with `totiPartenerii`), shown modally.
struct AlegereFacturi {
    int mod = 0;
    QString fel;
    int idPartener = 0;
    QString simbolMoneda = QStringLiteral("RON");
    QString contPartener;
    bool totiPartenerii = false, toateMonedele = false;
};
void alegeFacturi(shell::Services& services, const AlegereFacturi& a);

// A partner field left (its text `camp`): `id` and the remembered name
// `denumire` follow the one partner found; several open partner picker mode
// `modPicker` searching the text; none says so under `titlu` and keeps `id`.
// False when the focus should go back to the field.
bool parasestePartener(shell::Services& services, platform::db::Transaction& rTrans, QLineEdit* camp, int& id,
                       QString& denumire, const QString& titlu, int modPicker);

// An account field left: the texts and behaviour of each window.
struct MesajeCont {
    QString titlu, inexistent, analitic;
    bool golStergeId = true;        // an empty field clears the id
    bool restabilesteSimbolul = false;   // a refused symbol is replaced by the stored one
};
// `id` and the stored symbol `simbol` follow the account typed; false when refused.
bool parasesteCont(shell::Services& services, platform::db::Transaction& rTrans, QLineEdit* camp, int& id, QString& simbol,
                   const MesajeCont& m);

// The note-number box left: `idNota` of that number, or 0 with "Nu gasesc nota introdusa".
void parasesteNota(shell::Services& services, platform::db::Transaction& rTrans, QDoubleSpinBox* camp, int& idNota,
                   const QString& titlu);

// A number typed in a cell or a box; empty text is 0.
double numarTastat(const QString& text);

} // namespace treasury
