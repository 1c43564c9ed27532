#pragma once
// Profiles and operations: the lower two levels of the rights model.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::db {
class Query;
}

namespace admin {

struct Profil {
    int id = 0;
    QString denumire, descriere;
};

struct Operatie {
    int id = 0;
    QString grupaPrincipala, grupa, denumire, tipOperatie, observatii;
};

// The operation on the current row of a query selecting ID, GRUPAPRINCIPALA,
// GRUPA, DENUMIRE, TIPOPERATIE and OBSERVATII.
Operatie OperatieDinRand(const platform::db::Query& q);

// The fixed lists of the operations card.
extern const QStringList kGrupePrincipale;
extern const QStringList kTipuriOperatie;

// Profiles whose lowercased name begins with the lowercased, trimmed filter.
QList<Profil> RefreshProfile(platform::db::Database& db, platform::db::Transaction& tr, const QString& filtru);
// Operations a profile grants (grant order).
QList<Operatie> InterogAcess(platform::db::Database& db, platform::db::Transaction& tr, int idProfil);

enum class ModProfil { Nou = 1, Modificare = 2 };
enum class CampProfil { Niciunul, Denumire, Operatii };

struct DateProfilCard {
    int id = 0;
    QString denumire, descriere;
    QList<int> operatii;   // grid order; an operation may repeat
};

struct EroareProfil {
    QString mesaj;
    CampProfil camp = CampProfil::Niciunul;
};

std::optional<EroareProfil> ValidareProfil(platform::db::Database& db, platform::db::Transaction& tr, ModProfil mod,
                                           const DateProfilCard& d);
// Writes the profile and rewrites its grants from the grid; returns its id.
int SalveazaProfil(platform::db::Database& db, platform::db::Transaction& tr, ModProfil mod, const DateProfilCard& d);
// Removes the profile, its role links and its grants.
void StergeProfil(platform::db::Database& db, platform::db::Transaction& tr, int idProfil);

// Operations (id 0 never) whose main group, secondary group and name begin with
// the three filters, lowercased and trimmed; ordered by id.
QList<Operatie> InterogOperatii(platform::db::Database& db, platform::db::Transaction& tr, const QString& filtruGrupaPrincipala,
                                const QString& filtruGrupa, const QString& filtruDenumire);
// A new operation (id 0) takes the next G_OPERATII value; returns the id. Texts are trimmed.
int SalveazaOperatie(platform::db::Database& db, platform::db::Transaction& tr, const Operatie& o);
void StergeOperatie(platform::db::Database& db, platform::db::Transaction& tr, int id);

extern const QString kMesajFaraDenumireProfil;
extern const QString kMesajProfilExistent;
extern const QString kMesajFaraOperatii;

} // namespace admin
