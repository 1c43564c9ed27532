#pragma once
// The write of this area's registers: the shell's write pattern, plus refusals
// found inside the transaction (a duplicate name, a row in use), each rolled
// back and shown with its own Romanian text.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>

namespace catalog {

// Thrown by the work to stop it: nothing it wrote stays, `text` is shown.
struct Refusal {
    QString text;
};

// Restarts `wTr`, runs `work` and commits; a Refusal or a database error rolls
// it back and shows its text under `title`. A foreign-key violation is shown as
// `inUseText` when one is given (a row other rows still use). True when committed.
bool writeOrRefuse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QString& title,
                   const std::function<void()>& work, const QString& inUseText = {});

} // namespace catalog
