/*
 * Prepares an installation folder and its users database, then stores the administrator's password
 * through the same routine that serves any other user id.
 */
#include "shell/core/installation.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ini/ini_file.h"
#include "shell/core/passwords.h"

#include <QDir>

namespace shell {

Instalare CreeazaInstalare(const QString& folder, const QString& parolaAdministrator)
{
    // The "date" folder has to exist before the database file can be created in it.
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("date")));
    Instalare i;
    i.caleIni = QDir(folder).absoluteFilePath(QStringLiteral("korvane.ini"));
    i.caleUseri = QDir(folder).absoluteFilePath(QStringLiteral("date/useri.fdb"));
    platform::db::createOrUpdateFromSteps(i.caleUseri, QStringLiteral("users"));
    // Comes after the structure step, because the update needs the UTILIZATORI table and its row 0
    // in place.
    SeteazaParolaUtilizator(i.caleUseri, 0, parolaAdministrator);
    return i;
}

void SeteazaParolaUtilizator(const QString& caleUseri, int idUtilizator, const QString& parola)
{
    platform::db::Database db(caleUseri);
    db.open();
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update UTILIZATORI set PAROLA = :p where ID = :id"));
    q.set(QStringLiteral("p"), HashParola(parola));
    q.set(QStringLiteral("id"), idUtilizator);
    q.execute();
    tr.commit();
}

} // namespace shell
