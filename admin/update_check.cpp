/*
 * Decides whether a newer program version is published and prepares the texts to tell so.
 * VerificaVersiunea goes through its cases in a fixed order: offline, check switched off, download
 * failed, then a comparison of major versions. It shows nothing itself; the caller acts on the
 * result and texts in VerificareVersiune.
 */
#include "admin/update_check.h"
#include "admin/published_version.h"

#include "platform/net/online.h"
#include "shell/core/download_file.h"
#include "shell/core/program_version.h"

#include <QFile>

namespace admin {

QString AdresaVersiuni(const shell::NetworkSettings& settings, const QString& fisier)
{
    return settings.updateServer + QStringLiteral("/files/Versiuni/") + fisier;
}

VerificareVersiune VerificaVersiunea(bool verificaUpdate, const shell::NetworkSettings& settings,
                                     const QString& rulata, const QString& copieLocala)
{
    using R = VerificareVersiune::Rezultat;
    VerificareVersiune v;
    v.rulata = rulata;
    // Comes before the settings test, so an offline run reports Offline even when the check is
    // switched off.
    if (!platform::net::isOnline()) {
        v.rezultat = R::Offline;
        return v;
    }
    if (!verificaUpdate || settings.updateServer.isEmpty()) {
        v.rezultat = R::Oprita;
        return v;
    }
    // Otherwise a failed download could leave the file of an earlier check at this path.
    QFile::remove(copieLocala);
    if (!shell::DescarcaFisier(AdresaVersiuni(settings, QStringLiteral("LastVersion.xml")), copieLocala,
                               settings.caFile)) {
        v.rezultat = R::FaraConexiune;
        v.titluAlerta = QStringLiteral("Versiune Korvane");
        v.textAlerta = QStringLiteral("Lipsa conexiune la internet sau serverul pentru verificarea unei versiuni noi "
                                      "este inactiv. Nu pot verifica daca exista versiuni noi de program !");
        return v;
    }
    QFile f(copieLocala);
    // From here on rezultat is still its default LaZi, so each early return is silent.
    if (!f.open(QIODevice::ReadOnly))
        return v;
    try {
        v.publicata = CitesteVersiunePublicata(f.readAll()).versiune;
    } catch (const std::exception&) {
        return v;   // not XML: silent
    }
    const auto published = shell::NumarMajor(v.publicata);
    const auto running = shell::NumarMajor(rulata);
    // Only a higher major number counts: 7 against a published 8 goes on, while 8 against 8, or a
    // number that cannot be read, ends here.
    if (!published || !running || *running >= *published)
        return v;
    v.rezultat = R::VersiuneNoua;
    v.MesajVersiuneNoua = QStringLiteral("A aparut o noua versiunea de Korvane, noua versiune este ") + v.publicata +
                          QStringLiteral(" iar versiunea utilizata este ") + rulata +
                          QStringLiteral(". Doriti actualizarea programului ?");
    v.titluAlerta = QStringLiteral("Versiune noua de Korvane");
    v.textAlerta = QStringLiteral("A aparut o versiune noua de Korvane, versiunea actuala este ") + rulata +
                   QStringLiteral("  iar versiunea noua este ") + v.publicata;
    return v;
}

} // namespace admin
