#pragma once
// The rules of the accounting windows' boxes by the kind of record they name:
// what a typed text is looked up in and the messages of a refusal. The final
// accounts' refusal carries the title the box gives; a warehouse prefix that
// matches several warehouses is left to the box's picker.

#include "setup/param_catalogue.h"
#include "setup/ui/typed_box.h"

namespace setup {

TypedRule recordRule(shell::Services& services, platform::db::Transaction& rTrans, ParamFamily family,
                     const QString& refusedTitle = QStringLiteral("Parametrizare conturi contabile"));

} // namespace setup
