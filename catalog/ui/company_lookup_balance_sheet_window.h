#pragma once
// TForm1019 "Bilant AnaF": the balance-sheet indicators of the last lookup,
// last indicator first, in lei and in euro. One program-wide window, freed
// when closed.

#include "catalog/company_lookup_balance_sheet.h"
#include "shell/commands/services.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm1019 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1019(shell::Services& services, QWidget* parent = nullptr);

    // Empties the grid and shows `b` at the rate `cursEuro`.
    void Afiseaza(const TBilant& b, double cursEuro);

    QLineEdit* an;
    QLineEdit* caen;
    QLineEdit* denCaen;
    QLineEdit* codFiscal;
    QLineEdit* denumire;
    platform::ui::Grid* indicatori;
    QPushButton* iesire;
};

} // namespace catalog
