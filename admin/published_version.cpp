/*
 * Turns the published version XML into a version text and a map of file digests, and computes the
 * same kind of digest for a file on disk. Both sides end up as lower-case hex, so they can be
 * compared directly.
 */
#include "admin/published_version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace admin {

VersiunePublicata CitesteVersiunePublicata(const QByteArray& xml)
{
    VersiunePublicata v;
    QXmlStreamReader r(xml);
    bool versionSeen = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("Versiune") && !versionSeen) {
            versionSeen = true;
            v.versiune = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (r.name() == QLatin1String("Fisier")) {
            const QString name = r.attributes().value(QLatin1String("nume")).toString().trimmed();
            const QByteArray hash = r.attributes().value(QLatin1String("sha256")).toString().trimmed().toLower().toLatin1();
            // An entry lacking its name or digest is skipped; when a name repeats, the later
            // digest replaces the earlier one.
            if (!name.isEmpty() && !hash.isEmpty())
                v.sha256.insert(name, hash);
        }
    }
    // atEnd() also turns true on a parse error, so the loop alone cannot tell a complete document
    // from a broken one.
    if (r.hasError())
        throw std::runtime_error("LastVersion.xml: " + r.errorString().toStdString());
    return v;
}

QByteArray Sha256Fisier(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return h.result().toHex();
}

} // namespace admin
