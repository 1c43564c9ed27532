#pragma once
// Read-only views of the rights model: every path operation, profile, role,
// user, and the master/detail lists of the access overview.

#include "admin/profiles.h"
#include "admin/roles.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace admin {

// One path: a grant, the profile's link to a role, that role's link to a user.
struct LinieAcces {
    int idDrept = 0;          // LEG_OPERATII_PROFILE.ID
    int idOperatie = 0;
    int idProfil = 0;
    QString operatie, profil;
    int idProfilRol = 0;      // LEG_PROFIL_ROLURI.ID
    QString rol;
    int idUtilizator = 0;
    QString utilizator;
};

enum class CampFiltruAcces { CodOperatie, DenumireOperatie, Profil, Rol, Utilizator };

inline constexpr int kPaginaAcces = 100000;

// At most `pagina` paths after skipping `primaPozitie`, restricted by the filter
// (trimmed, lowercased, prefix) on the chosen field.
QList<LinieAcces> InterogareProfileRoluri(platform::db::Database& db, platform::db::Transaction& tr, CampFiltruAcces camp,
                                          const QString& filtru, int primaPozitie, int pagina = kPaginaAcces);
void StergeDreptDinProfil(platform::db::Database& db, platform::db::Transaction& tr, int idDrept);
void StergeProfilDinRol(platform::db::Database& db, platform::db::Transaction& tr, int idProfilRol);

// Every operation, id order.
QList<Operatie> ToateOperatiile(platform::db::Database& db, platform::db::Transaction& tr);
// Distinct names of the users who reach the operation.
QStringList InterogareUserOperatie(platform::db::Database& db, platform::db::Transaction& tr, int idOperatie);
// Roles holding the profile.
QList<Rol> InterogareRoluriProfile(platform::db::Database& db, platform::db::Transaction& tr, int idProfil);

struct UtilizatorActiv {
    int id = 0;
    QString numePren;
};
QList<UtilizatorActiv> UtilizatoriActivi(platform::db::Database& db, platform::db::Transaction& tr);

struct DreptUtilizator {
    Operatie operatie;
    int idDrept = 0;
};
// Operations the user reaches; one line per path.
QList<DreptUtilizator> InterogareDrepturi(platform::db::Database& db, platform::db::Transaction& tr, int idUtilizator);

} // namespace admin
