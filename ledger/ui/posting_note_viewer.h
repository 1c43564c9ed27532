#pragma once
// TForm149 "Note contabile": the journal note of a document (a Z report, a
// provision...) as it was posted, line by line. One window for the run,
// reloaded by whoever shows a note in it; closing frees it.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDate>
#include <QWidget>

class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm149 : public QWidget {
    Q_OBJECT
public:
    explicit TForm149(shell::Services& services, QWidget* parent = nullptr);

    // The lines of note `idJurnCont` from the journal of the date's month.
    void VizualizareContare(int idJurnCont, const QDate& data);

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* iesire;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// Shows the note in the run's viewer (made when missing) under `titlu`.
void ArataContarea(shell::Services& services, int idJurnCont, const QDate& data, const QString& titlu);
// The viewer while it is open; null otherwise.
TForm149* FereastraContarii(shell::Services& services);

} // namespace ledger
