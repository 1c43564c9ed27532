#pragma once
// Small pieces the posting-template, month-end, Z-report and provision
// windows share besides the journal's: their grids, printing a grid with the
// company's page header, and the working environment of a month-end run.

#include "ledger/month_end_common.h"
#include "platform/ui/grid.h"
#include "ledger/ui/window_parts.h"
#include "shell/commands/services.h"

#include <QPushButton>

class QDoubleSpinBox;
class QProgressBar;

namespace ledger {

platform::ui::Grid* grilaNumita(QWidget* parent, const char* name, QVector<platform::ui::GridColumn> coloane);
// "&Tipareste": the grid in the print preview, the company at the left of the header, `titlu` in its centre.
void tiparesteGrila(shell::Services& s, QWidget* parinte, const platform::ui::Grid& g, const QString& titlu);
// "Export in Excel" of a grid; a failure says Excel is missing under `titlu`.
void exportaGrila(shell::Services& s, QWidget* parinte, const platform::ui::Grid& g, const QString& fisier,
                  const QString& titlu);

// An amount box: two decimals, grouped thousands, negative amounts allowed.
QDoubleSpinBox* casetaSuma(QWidget* parent, const char* name);

// Enter in each of these boxes moves the focus to the next control and goes no further.
void EnterLaUrmatorul(std::initializer_list<QWidget*> casete);

// A run's environment on the window's transactions; the progress bar moves
// and the window repaints while it runs.
MediuInchidere mediuFereastra(shell::Services& s, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                              QProgressBar* progres);

} // namespace ledger
