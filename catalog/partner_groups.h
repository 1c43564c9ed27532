#pragma once
// Partner groupings (GRUPAREPART): the list by a name prefix, a new or renamed
// grouping with its name unique whatever the letter case, and the delete (the
// memberships go with it).

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <QString>

namespace catalog {

// The groupings whose lower-cased name begins with the trimmed, lower-cased filter, by name.
void prepareGroupings(platform::db::Query& q, const QString& filter);

struct GroupingEdit {
    int modEditare = 1;        // 1 new, 2 modify
    int idGrupa = 0;           // modify: the grouping
    QString numeIncarcat;      // modify: its trimmed name as loaded
    QString nume;              // the edit as typed
};

enum class GroupingSaveResult { Refused, Written, Failed };

// "&Salveaza": an empty or duplicate name is refused (title "Grupa noua",
// nothing written); a database error is shown (title "Grupe") and rolled back.
GroupingSaveResult SalveazaGrupa(const GroupingEdit& e, platform::db::Transaction& rTrans,
                                 platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

// "&Sterge", after its question; true when deleted.
bool StergeGrupa(int idGrupa, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
