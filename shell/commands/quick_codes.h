#pragma once
// The quick-code box of the main window: "/81" + Enter runs the command whose
// caption ends in "/81".

#include "shell/commands/command_table.h"

#include <QString>
#include <optional>

namespace shell {

// The code typed in the box: nullopt for an empty (or blank) text, which leaves the box
// as it is; otherwise the box is emptied and the code is the decimal number after a
// leading "/", -1 when that is not a number, 0 when the text does not start with "/".
std::optional<int> parseQuickCode(const QString& text);

// The quick code a typed text selects; null when it selects none, so nothing runs.
const QuickCode* findQuickCode(const CommandTables& tables, const QString& text);

} // namespace shell
