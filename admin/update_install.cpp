/*
 * Installs a downloaded update in two phases: files whose SHA-256 matches the published one are
 * copied into the program folder under temporary names, then swapped in by renames. The journal,
 * written between the two phases, tells a later run that an installation stopped half-way.
 * rollBack serves both a failed step of the current run and that later recovery, which
 * InstaleazaActualizarea starts before anything else. The temporary and old copies lie beside
 * their targets, so a swap is a rename within one folder.
 */
#include "admin/update_install.h"
#include "admin/published_version.h"
#include "admin/update_download.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <unistd.h>

namespace admin {

namespace {

const QString kJournal = QStringLiteral(".actualizare-in-curs");

// For "korvane-update" the new copy is ".korvane-update.nou" and the old file set aside is
// ".korvane-update.vechi".
QString staged(const QString& name) { return QLatin1Char('.') + name + QStringLiteral(".nou"); }
QString previous(const QString& name) { return QLatin1Char('.') + name + QStringLiteral(".vechi"); }

// QSaveFile puts the file under its final name only at commit(), so a reader finds a complete
// list; a short write counts as failure.
bool writeJournal(const QDir& program, const QStringList& names)
{
    QSaveFile j(program.filePath(kJournal));
    const QByteArray text = names.join(QLatin1Char('\n')).toUtf8();
    return j.open(QIODevice::WriteOnly) && j.write(text) == text.size() && j.commit();
}

QStringList readJournal(const QDir& program)
{
    QFile j(program.filePath(kJournal));
    if (!j.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(j.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Puts back what was there before: the journal names each file, with a "+"
// before the files that did not exist (they go away again).
void rollBack(const QDir& program, const QStringList& entries)
{
    for (const QString& e : entries) {
        const bool added = e.startsWith(QLatin1Char('+'));
        const QString n = added ? e.mid(1) : e;
        if (added) {
            QFile::remove(program.filePath(n));
        } else if (QFile::exists(program.filePath(previous(n)))) {
            // An old copy means the swap of this file had begun. The target is removed first
            // because QFile::rename does not overwrite.
            QFile::remove(program.filePath(n));
            QFile::rename(program.filePath(previous(n)), program.filePath(n));
        }
        QFile::remove(program.filePath(staged(n)));
    }
    QFile::remove(program.filePath(kJournal));
}

bool copyStaged(const QString& from, const QString& to)
{
    // QFile::copy refuses an existing target, such as a copy left by a stopped run.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    QFile f(to);
    // the copy reaches the disk before any rename counts on it
    return f.open(QIODevice::ReadWrite) && f.flush() && ::fsync(f.handle()) == 0;
}

} // namespace

void RecupereazaInstalareaIntrerupta(const QString& folderProgram)
{
    const QDir program(folderProgram);
    if (QFile::exists(program.filePath(kJournal)))
        rollBack(program, readJournal(program));
}

RezultatInstalare InstaleazaActualizarea(const QString& caleUpdate, const QString& folderProgram)
{
    // Comes before the existence tests below, so that they see the restored files and not a
    // half-swapped folder.
    RecupereazaInstalareaIntrerupta(folderProgram);
    const QDir update(caleUpdate), program(folderProgram);
    QFile versionFile(update.filePath(QStringLiteral("LastVersion.xml")));
    if (!versionFile.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Lipseste fisierul versiunii din folderul de actualizare.")};
    VersiunePublicata published;
    try {
        published = CitesteVersiunePublicata(versionFile.readAll());
    } catch (const std::exception&) {
        return {false, QStringLiteral("Fisierul versiunii din folderul de actualizare nu poate fi citit.")};
    }

    QStringList names;
    for (const QString& n : FisiereActualizare()) {
        if (n == QLatin1String("LastVersion.xml") || !QFile::exists(update.filePath(n)))
            continue;
        // Each file is checked before the first one is copied. A file with no published sum is
        // refused too, by contains().
        if (!published.sha256.contains(n) || Sha256Fisier(update.filePath(n)) != published.sha256.value(n))
            return {false, QStringLiteral("Fisierul %1 nu corespunde versiunii publicate. Nu am instalat nimic.").arg(n)};
        names << n;
    }
    if (names.isEmpty())
        return {false, QStringLiteral("Nu exista fisiere de instalat in folderul de actualizare.")};

    QStringList journal;
    for (const QString& n : names) {
        // Recorded before the swap, after which old and new files look alike: with "a" present and
        // "b" absent the entries are "a" and "+b", and rollBack restores a but deletes b.
        journal << (QFile::exists(program.filePath(n)) ? n : QLatin1Char('+') + n);
        if (!copyStaged(update.filePath(n), program.filePath(staged(n)))) {
            rollBack(program, names);
            return {false, QStringLiteral("Fisierul %1 nu poate fi copiat in folderul programului.").arg(n)};
        }
    }
    if (!writeJournal(program, journal)) {
        rollBack(program, names);
        return {false, QStringLiteral("Folderul programului nu poate fi scris.")};
    }
    for (const QString& n : names) {
        // A new file has nothing to set aside. Between the two renames the name is missing from
        // the folder; the journal already covers that moment.
        const bool kept = !QFile::exists(program.filePath(n)) || QFile::rename(program.filePath(n), program.filePath(previous(n)));
        if (!kept || !QFile::rename(program.filePath(staged(n)), program.filePath(n))) {
            rollBack(program, journal);
            return {false, QStringLiteral("Fisierul %1 nu poate fi inlocuit. Programul a ramas neschimbat.").arg(n)};
        }
    }
    // everything is in place: the journal goes first, then the old copies
    QFile::remove(program.filePath(kJournal));
    for (const QString& n : names) {
        QFile::remove(program.filePath(previous(n)));
        QFile::remove(update.filePath(n));
    }
    return {true, {}};
}

} // namespace admin
