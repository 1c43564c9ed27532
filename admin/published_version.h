#pragma once
// The version file the update server publishes ("LastVersion.xml"): the
// version text and, for each file of that version, its SHA-256.
//
//   <Korvane>
//     <Versiune>843.0.1</Versiune>
//     <Fisier nume="korvane" sha256="…64 hex digits…"/>
//     …
//   </Korvane>

#include <QByteArray>
#include <QMap>
#include <QString>

namespace admin {

struct VersiunePublicata {
    QString versiune;                  // text of the first Versiune element; empty when none
    QMap<QString, QByteArray> sha256;  // file name -> lower-case hex digest
};

// std::runtime_error when the text is no well-formed XML.
VersiunePublicata CitesteVersiunePublicata(const QByteArray& xml);

// The file's SHA-256 as lower-case hex; empty when it cannot be read.
QByteArray Sha256Fisier(const QString& path);

} // namespace admin
