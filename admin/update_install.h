#pragma once
// The installer's work: the files of the update folder replace those of the
// program folder all together or not at all, also when the installer is
// stopped half-way (the next run puts the old files back first).

#include <QString>

namespace admin {

struct RezultatInstalare {
    bool reusita = false;
    QString mesaj;   // why nothing was installed
};

// Every file found in the update folder must carry the SHA-256 published in
// the folder's LastVersion.xml. The files are copied beside their targets
// under temporary names, then renamed into place; any failure puts back what
// was there. Installed files leave the update folder.
RezultatInstalare InstaleazaActualizarea(const QString& caleUpdate, const QString& folderProgram);

// Undoes an installation that was stopped half-way; nothing when none was.
void RecupereazaInstalareaIntrerupta(const QString& folderProgram);

} // namespace admin
