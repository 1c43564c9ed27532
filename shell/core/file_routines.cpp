/*
 * Writes text files and produces Base64 and time-stamp strings, with UTF-8 as the byte form
 * throughout.
 */
#include "shell/core/file_routines.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace shell {

void SalveazaTextInFisier(const QString& Fisier, const QString& Text)
{
    QFile f(Fisier);
    const QByteArray bytes = Text.toUtf8();
    // The written count is compared with the encoded bytes, not the characters, since a letter
    // such as "ș" takes two. Truncation happens at open, so a failed write does not bring the
    // earlier content back.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Fisierul %1 nu poate fi scris.")
                                     .arg(QFileInfo(Fisier).fileName())
                                     .toStdString());
}

void CodificareBase64(const QString& Sursa, QString& Rezultat)
{
    Rezultat = QString::fromLatin1(Sursa.toUtf8().toBase64());
}

void DecodificareBase64(const QString& Sursa, QString& Rezultat)
{
    Rezultat = QString::fromUtf8(QByteArray::fromBase64(Sursa.toLatin1()));
}

void MarcaTimpFisier(QString& Rezultat, const QDateTime& acum)
{
    const QDateTime t = acum.isValid() ? acum : QDateTime::currentDateTime();
    Rezultat = t.toString(QStringLiteral("'_'ddMMyyyy'_'HHmmss"));
}

} // namespace shell
