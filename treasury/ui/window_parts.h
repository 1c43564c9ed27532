#pragma once
// The small pieces the treasury windows are built from: captioned controls
// with their names, edits with an ellipsis button, amount boxes, grid columns
// wide enough for their captions, modal showing and the picker modes that
// write into a program-wide window.

#include "platform/ui/button_edit.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/named_control.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "treasury/incoming_order_save.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QDoubleSpinBox;
class QLineEdit;

namespace platform::ui { class Grid; }

namespace treasury {

using platform::ui::ButtonEdit;
using platform::ui::named;
using platform::ui::showModally;

QLineEdit* textEdit(QWidget* parent, const char* name, int maxLength = 0);

// An edit with its ellipsis named `name`, Enter moving on from it.
ButtonEdit* buttonEdit(QWidget* parent, const char* name, std::function<void()> pick, bool f1 = false);

// An amount (2 decimals) or a rate (4 decimals), negative values allowed.
QDoubleSpinBox* amountEdit(QWidget* parent, const char* name, int decimals = 2);

// A grid column at least as wide as its caption.
platform::ui::GridColumn column(const char* field, const char* caption,
                                platform::ui::ValueKind kind = platform::ui::ValueKind::Text);
platform::ui::GridColumn amountColumn(const char* field, const char* caption);

// A picker mode that writes into the program-wide window of W, when there is one.
template <typename W>
void addMode(shell::Services& s, const QString& picker, int mode, std::function<void(W&, const shell::PickedRow&)> write,
             bool allSelectedRows = false)
{
    s.pickers().add(picker, mode,
                    shell::PickerMode{[&s, write](const shell::PickedRow& r) {
                                          W* w = s.commands().window<W>();
                                          if (!w)
                                              return false;
                                          write(*w, r);
                                          return true;
                                      },
                                      allSelectedRows});
}

// "&Operatii contabile" of an order register: the journal note of the order on
// row `row` in the notes viewer, titled with its number and partner (nothing for
// no row or an order without a note). `numai daca e deschis`: only when the
// viewer is already on screen (it follows the register's row).
void arataNotaOrdinului(shell::Services& services, const platform::ui::Grid& lista, int row, bool numaiDacaEDeschis);

// The ids (IDDOC) of the orders selected in an order register.
QList<int> ordineSelectate(const platform::ui::Grid& lista);

// The audit row of an order deleted from a register, from its row in the list.
void jurnalizeazaStergereaOrdinului(shell::Services& services, platform::db::Transaction& wTrans, const QString& titlu,
                                    const platform::ui::Grid& lista, int row);

// The save context of an order window or register: the working month and user of the session.
ContextSalvare contextSalvare(shell::Services& services, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans);

} // namespace treasury
