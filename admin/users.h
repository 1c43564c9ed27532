#pragma once
// Users of the users database: the register's list, the card's save and the
// register's operations on selected users.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace admin {

// One line of the users register (every user but 0).
struct RandUtilizator {
    int id = 0;
    QString numePren, username, rol;
    QDate dataLogare;
    QString salariat, email;
    bool activ = false, logat = false;
    QByteArray foto;
    QString codAcces;
    int idSalariat = 0;
    bool schimbaParola = false;
    bool areParola = false;   // a password is stored (never shown)
};

// The card's fields. `parola` is a new password; in mode 2 an empty one keeps
// the stored password.
struct DateUtilizatorCard {
    int id = 0;
    QString numePren, username, parola;
    QString salariat, email, codAcces;
    int idSalariat = 0;
    int idRol = 0;   // 0 = no role chosen
    bool schimbaParola = false;
    QByteArray foto; // empty = no picture
};

enum class ModCard { Nou = 1, Modificare = 2 };

enum class CampUtilizator { Niciunul, NumePren, Rol, Username, Parola, CodAcces };

struct EroareValidare {
    QString mesaj;
    CampUtilizator camp = CampUtilizator::Niciunul;
};

QList<RandUtilizator> CitesteUtilizatori(platform::db::Database& db, platform::db::Transaction& tr);
std::optional<RandUtilizator> CitesteUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int id);

// The role held through LEG_USER_ROLURI (the first one found); nullopt when none.
struct RolUtilizator {
    int id = 0;
    QString denumire;
};
std::optional<RolUtilizator> InterogRoluri(platform::db::Database& db, platform::db::Transaction& tr, int idUtilizator);

// The card's checks in their order; nullopt when the card may be saved.
std::optional<EroareValidare> ValidareUtilizator(platform::db::Database& db, platform::db::Transaction& tr, ModCard mod,
                                                 const DateUtilizatorCard& d);

// Writes the card (no validation). Mode 1 creates the user with his role link and
// returns the new id; mode 2 changes the user and his existing role link.
// Throws platform::db::DbError; the caller owns the transaction.
int SalveazaUtilizator(platform::db::Database& db, platform::db::Transaction& tr, ModCard mod, const DateUtilizatorCard& d);

// Operations on selected users. The built-in administrator (id 0) is never touched.
void StergeUtilizator(platform::db::Database& db, platform::db::Transaction& tr, int id);
void AplicaActivUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, bool activ);
// Users without a role link stay without one.
void AplicaRolUtilizatori(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& ids, int idRol);

// One row of a user import: the three chosen cells, already trimmed.
struct RandImportUtilizator {
    int codUtilizator = 0;   // IDSALARIAT
    QString numeUtilizator;
    QString observatii;
};
// Creates the n-th imported user ("user" + n, password `textParola` + n, to be
// changed at the first login) with role `idRol`; returns his id.
int ImportaUtilizator(platform::db::Database& db, platform::db::Transaction& tr, const RandImportUtilizator& r, int n, int idRol,
                      const QString& textParola);

extern const QString kMesajFaraNume;
extern const QString kMesajFaraRol;
extern const QString kMesajFaraLogin;
extern const QString kMesajFaraParola;
extern const QString kMesajUtilizatorExistent;

} // namespace admin
