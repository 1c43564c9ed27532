#pragma once
// Main groups (GRUPA) and secondary groups (GRUPEMATPRIME) of items, and the
// groups granted to users (PERMISIUNIGRUPE, PERMISIUNIGRUPEMATPRIME), matched on
// the items by the group's name.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>
#include <optional>

namespace catalog {

enum class FelGrupa { Principala, Secundara };

struct GrupaEditata {
    std::optional<int> id;        // none for a new group
    QString denumireIncarcata;    // the trimmed name as loaded (modify)
    QString denumire;
    bool vanzare = false;         // main groups: "Grupare pentru vanzari"
};

// The save of either register: the checks with their messages, then the row;
// a renamed group's permission rows take the new name. The new secondary
// group's key is the generator's.
bool SalveazaGrupa(FelGrupa fel, const GrupaEditata& g, platform::db::Database& db, platform::db::Transaction& rTrans,
                   platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// The group and its permission rows.
bool StergeGrupa(FelGrupa fel, int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

struct GrupaAcordata {
    int idGrupa = 0;
    QString denumire;
};
// One permission row per group for the user; a row the database refuses is
// skipped and the others are written.
bool AcordaGrupe(FelGrupa fel, const QList<GrupaAcordata>& grupe, int idUser, const QString& numeOperator,
                 platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
bool RevocaGrupe(FelGrupa fel, const QList<int>& idPermisiuni, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
