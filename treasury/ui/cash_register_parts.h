#pragma once
// What the cash registers, the treasury summaries and the money flow windows
// share: "Titlu registru", the period options, a list grid with its filter row
// and footer, and the printing of a list with the company's header.

#include "platform/ui/grid_column.h"
#include "shell/commands/services.h"

#include <QList>
#include <QVector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace platform::ui { class Grid; }

namespace treasury {

// "Titlu registru": "REGISTRU DE CASA" or "REGISTRU DE BANCA" (chosen), free text accepted.
QComboBox* titluRegistru(QWidget* parent);

// "Optiuni perioada": "Toata perioada" (chosen) or "Numai perioada" with the dates "De la ..." and "Pina la ...".
struct OptiuniPerioada {
    QGroupBox* grup;
    QRadioButton *toata, *numai;
    QLineEdit *deLa, *pinaLa;
    QGridLayout* asezare;
};
OptiuniPerioada optiuniPerioada(QWidget* parent, const char* deLa, const char* pinaLa);
// The dates follow the choice (enabled, or disabled and emptied); true for "Numai perioada".
bool aplicaPerioada(const OptiuniPerioada& p);

// A bar of buttons: `stanga` on the left, `dreapta` on the right.
QHBoxLayout* baraButoane(const QList<QWidget*>& stanga, const QList<QWidget*>& dreapta);

platform::ui::Grid* grilaLista(QWidget* parent, const char* nume, QVector<platform::ui::GridColumn> coloane);

// "&Tipareste" of a list: A4 landscape, shrunk to the page width, titled `titlu`.
void tiparesteLista(shell::Services& s, QWidget* parent, const platform::ui::Grid& grila, const QString& titlu);

} // namespace treasury
