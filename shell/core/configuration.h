#pragma once
// Start-up configuration: finding korvane.ini, the working folders, the
// configuration keys, and the installation's database login.

#include "platform/db/database.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <functional>

namespace shell {

// Where the program looks for korvane.ini: the folder in KORVANE_HOME when set,
// else the program's own folder.
QString FolderProgram();
QString FolderDocumente();

// The installation's database user and password: section "BAZADATE", keys
// "UtilizatorBD" and "ParolaBD" of korvane.ini; the environment variables
// KORVANE_DB_USER and KORVANE_DB_PASSWORD override them. Embedded files need none.
platform::db::Credentials CredentialeInstalare(const QString& caleIni);

struct OptiuniConfigurare {
    QString folderProgram;
    QString folderDocumente;
    // Step 4: asks the user for a korvane.ini; empty when cancelled.
    std::function<QString()> alegeFisierIni;
};

// The configuration step: finds the file, prepares the seven working folders
// and proves that the users database can be reached. False = the program ends
// (the messages were shown).
bool PregatesteConfigurarea(WorkingContext& ctx, const OptiuniConfigurare& opt, Mesaje& mesaje);

// Its first half: the file and the working folders.
bool PregatesteFisierele(WorkingContext& ctx, const OptiuniConfigurare& opt, Mesaje& mesaje);

// Its second half: opens the users database, checks it and brings its
// structure up to date. Returns the message to show, empty when it can be
// used. Touches no window, so the start-up runs it on a worker thread while
// the login window is built.
QString ProbaBazeiUtilizatorilor(const QString& caleBazaUseri, const QString& caleIni);

// Reads the keys of section "CALE" into the context; always true.
bool CitesteConfigurarea(WorkingContext& ctx);

} // namespace shell
