#pragma once
// The check for a newer published version, run once per program run by the
// main window's VersiuneTimer.

#include "shell/core/network_settings.h"

#include <QString>

namespace admin {

struct VerificareVersiune {
    enum class Rezultat {
        Offline,         // nothing asked; the timer tries again
        Oprita,          // the update check is off (or no server is set): nothing asked
        FaraConexiune,   // the version file did not arrive: the "Versiune Korvane" alert
        VersiuneNoua,    // the "Versiune noua de Korvane" alert, then the prompt
        LaZi,            // nothing to say (also a version file that cannot be read)
    };
    Rezultat rezultat = Rezultat::LaZi;
    QString rulata, publicata;
    QString MesajVersiuneNoua;   // the prompt's question
    QString titluAlerta, textAlerta;
};

// The tick's work after the online test. `copieLocala` is where the version
// file is kept (an older copy is deleted first).
VerificareVersiune VerificaVersiunea(bool verificaUpdate, const shell::NetworkSettings& settings,
                                     const QString& rulata, const QString& copieLocala);

// The address of a file of the update server's version folder.
QString AdresaVersiuni(const shell::NetworkSettings& settings, const QString& fisier);

} // namespace admin
