#pragma once
// The program update: the files of the published version fetched over
// verified HTTPS into the update folder, each kept only when its SHA-256 is
// the published one, then handed to the installer program.

#include "admin/published_version.h"
#include "platform/net/http.h"
#include "shell/core/network_settings.h"

#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

namespace admin {

enum class GrupActualizare { Server, KorvaneUpdate, Korvane };

struct FisierActualizare {
    QString nume;
    GrupActualizare grup;
    bool executabil = false;
};

// The installer program, started from the update folder.
inline const QString kProgramInstalare = QStringLiteral("korvane-update");

// The files of a set, in order. The program set: the installer, the sign-in
// helper, the program. The server set puts the two database templates first,
// each only when the version publishes it.
QList<FisierActualizare> SetulDeFisiere(bool setProgram, const VersiunePublicata& v);

// What the update folder may hold of an update; cleared before every download.
QStringList FisiereActualizare();

class EroareActualizare : public std::runtime_error {
public:
    explicit EroareActualizare(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    QString text() const { return text_; }

private:
    QString text_;
};

struct UrmarireDescarcare {
    // a file starts; `golesteEtichetele`: the progress labels go back to their bare captions
    std::function<void(const FisierActualizare&, bool golesteEtichetele)> laInceput;
    std::function<bool(const platform::net::Progress&)> progres;   // false stops
    std::function<void(const FisierActualizare&)> laSfarsit;
};

// Clears the update folder, fetches the version file and then the set, one
// file after the other, over https only. A file whose SHA-256 differs from the
// published one, a file the version does not publish, or a failed download
// stops the sequence: everything written by this run is removed and the
// error raised (EroareActualizare, NetError).
void DescarcaActualizarea(const shell::NetworkSettings& settings, const QString& caleUpdate, bool setProgram,
                          const UrmarireDescarcare& urmarire);

// Starts the installer of the update folder with the configuration file and
// its folder as arguments; false when it cannot be started.
bool PornesteInstalarea(const QString& caleUpdate, const QString& caleIni, const QString& folderIni);

} // namespace admin
