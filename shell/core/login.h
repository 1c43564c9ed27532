#pragma once
// The login check against UTILIZATORI and what a successful login records.

#include "platform/db/database.h"
#include "shell/core/working_context.h"

#include <QString>

namespace shell {

struct DateUtilizator {
    int id = -1;
    QString username, numePren, email, salariat;
    int idSalariat = 0;
    bool schimbaParola = false;   // CHANGEPASWD is not null
};

enum class RezultatVerificare { Acceptat, Respins, FaraConexiune };

// Finds the active user with this login (trimmed) and password (as typed) on a
// private connection of its own.
RezultatVerificare VerificaUtilizator(const QString& caleBazaUseri, const platform::db::Credentials& credentiale,
                                      const QString& login, const QString& parola, DateUtilizator& gasit);

// After an accepted login: the ini keys, then the user values of the context.
void InregistreazaAutentificarea(WorkingContext& ctx, const DateUtilizator& u, const QString& folderProgram,
                                 int versiuneMajora);

extern const QString kMesajLoginGresit;
extern const QString kMesajFaraConexiune;

} // namespace shell
