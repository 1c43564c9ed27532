#pragma once
// A new installation in a folder: the users database with the administrator's
// password set. The ini file is written by the caller once everything it names
// exists.

#include <QString>

namespace shell {

struct Instalare {
    QString caleIni;
    QString caleUseri;
};

// Creates <folder>/date/useri.fdb when missing (built aside and renamed when
// complete), brings an existing one up to date, and sets the administrator's
// (id 0) password; run again, it finishes an interrupted installation. Throws
// platform::db::DbError on failure.
Instalare CreeazaInstalare(const QString& folder, const QString& parolaAdministrator);

// Sets a user's password (salted hash).
void SeteazaParolaUtilizator(const QString& caleUseri, int idUtilizator, const QString& parola);

} // namespace shell
