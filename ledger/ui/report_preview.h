#pragma once
// The journal's printed reports: a report of a shell module filled with the
// company's header and previewed in the shared print preview.

#include "shell/commands/services.h"

#include <QImage>

class QWidget;

namespace platform::report { class Report; }

namespace ledger {

// The report `nume` of the module with instance `modul` ("r", "altrap", "rv");
// null (after telling the user) when the program has no such layout.
platform::report::Report* raportul(shell::Services& s, const QString& modul, const QString& nume);
// The company's header and logo (SIGLA) put into the report's header items.
void antetulFirmei(shell::Services& s, platform::db::Transaction& rTrans, platform::report::Report& r);
// The text of an item the layout has; nothing when it has none.
void textulDacaExista(platform::report::Report& r, const QString& item, const QString& text);
// The report in the print preview (modal).
void previzualizeaza(shell::Services& s, QWidget* parinte, platform::report::Report& r);

} // namespace ledger
