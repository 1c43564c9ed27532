#pragma once
// Roles: the role tree, the role card's save through AMROLURI, the profiles
// attached to a role.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace admin {

struct Rol {
    int id = 0;
    int idParent = -1;
    QString denumire, descriere;
    int rank = 0;
};

struct ProfilAtasat {
    int id = 0;
    QString denumire, descriere;
};

QList<Rol> CitesteRoluri(platform::db::Database& db, platform::db::Transaction& tr);
// Names of the users holding the role.
QStringList InterogareUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, int idRol);
// Profiles attached to the role, in the order of their links.
QList<ProfilAtasat> InterogareProfile(platform::db::Database& db, platform::db::Transaction& tr, int idRol);

// The parents the card offers: every role for a new one; for an existing one every
// other role whose RANK is not greater than its own (its own subtree never qualifies).
QList<Rol> InterogareRoluriParinte(platform::db::Database& db, platform::db::Transaction& tr, bool rolNou, int idRol);

enum class ModRol { Nou = 1, Modificare = 2 };
enum class CampRol { Niciunul, Parinte, Denumire };

struct DateRolCard {
    int id = 0;
    std::optional<int> idParinte;   // none chosen
    QString denumire, descriere;
    QList<int> profile;             // grid order; a profile may repeat
};

struct EroareRol {
    QString mesaj;
    CampRol camp = CampRol::Niciunul;
};

std::optional<EroareRol> ValidareRol(platform::db::Database& db, platform::db::Transaction& tr, ModRol mod, const DateRolCard& d);
// AMROLURI, then the role's profile links rewritten from the grid. Returns the role's id.
int SalveazaRol(platform::db::Database& db, platform::db::Transaction& tr, ModRol mod, const DateRolCard& d);

// True when another role hangs under this one (the role may not be deleted).
bool RolFolosit(platform::db::Database& db, platform::db::Transaction& tr, int idRol);
// Removes the role with its user and profile links; its users are left without a role.
void StergeRol(platform::db::Database& db, platform::db::Transaction& tr, int idRol);

// "Atasare profile": the role's profile links become exactly `profile`.
void SalveazaProfileRol(platform::db::Database& db, platform::db::Transaction& tr, int idRol, const QList<int>& profile);

extern const QString kMesajFaraParinte;
extern const QString kMesajRolExistent;
extern const QString kMesajFaraDenumireRol;
extern const QString kMesajRolFolosit;

} // namespace admin
