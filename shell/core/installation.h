#pragma once
// A new installation in a folder: korvane.ini and the users database, with the
// administrator's password set.

#include <QString>

namespace shell {

struct Instalare {
    QString caleIni;
    QString caleUseri;
};

// Creates <folder>/korvane.ini and <folder>/date/useri.fdb when missing and
// sets the administrator's (id 0) password. Throws platform::db::DbError on failure.
Instalare CreeazaInstalare(const QString& folder, const QString& parolaAdministrator);

// Sets a user's password (salted hash).
void SeteazaParolaUtilizator(const QString& caleUseri, int idUtilizator, const QString& parola);

} // namespace shell
