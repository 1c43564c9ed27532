#pragma once
// A read on a window's read transaction: the work, then the commit; any error
// rolls the transaction back and is told titled as the window says.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>

namespace setup {

// True when the work ran to its end.
bool readInScope(platform::db::Transaction& rTr, shell::Mesaje& mesaje, const QString& title,
                 const std::function<void()>& read);

} // namespace setup
