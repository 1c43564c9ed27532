/*
 * Turns an errno value into a short Romanian phrase through a single switch, with no state of its
 * own. Codes that come to the same thing for the user share one text, and a code without a case
 * falls back to the C library's own message.
 */
#include "platform/files/system_errors.h"

#include <cerrno>
#include <cstring>

namespace platform::files {

QString systemErrorText(int errnum)
{
    switch (errnum) {
    case ENOENT:
        return QStringLiteral("fisierul sau folderul nu exista");
    case ENOTDIR:
        return QStringLiteral("o parte a caii nu este folder");
    case EISDIR:
        return QStringLiteral("calea este un folder, nu un fisier");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesul este refuzat (nu aveti drept de scriere sau citire)");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("nu mai este loc pe disc");
    case EROFS:
        return QStringLiteral("discul este protejat la scriere");
    case ENAMETOOLONG:
        return QStringLiteral("numele fisierului este prea lung");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("sunt deschise prea multe fisiere");
    case EIO:
        return QStringLiteral("eroare de citire sau scriere pe disc");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("fisierul este folosit de alt program");
    case ENOMEM:
        return QStringLiteral("memorie insuficienta");
    default:
        // strerror answers in the encoding of the process locale, hence the local 8-bit decoding.
        // The QString holds its own copy, so a later strerror call cannot change it.
        return QString::fromLocal8Bit(std::strerror(errnum));
    }
}

} // namespace platform::files
