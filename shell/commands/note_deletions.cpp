/*
 * Walks the registered entries in order, in two separate passes: sterge never consults refuz, so
 * the caller asks first.
 */
#include "shell/commands/note_deletions.h"

namespace shell {

QString StergeriNote::refuz(platform::db::Transaction& citire, const NotaDeSters& nota) const
{
    for (const RanduriDerivateNota& r : intrari_)
        if (r.refuza)
            if (QString text = r.refuza(citire, nota); !text.isEmpty())
                return text;
    return {};
}

void StergeriNote::sterge(platform::db::Transaction& scriere, const NotaDeSters& nota) const
{
    // An exception ends the loop, leaving later entries unrun.
    for (const RanduriDerivateNota& r : intrari_)
        if (r.sterge)
            r.sterge(scriere, nota);
}

} // namespace shell
