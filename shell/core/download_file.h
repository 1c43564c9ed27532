#pragma once
// DescarcaFisier: a URL into a file.

#include <QString>

namespace shell {

// True when the whole resource arrived with a success status and replaced the
// file. A failed connection, an error status (400 and above) or a cancelled
// transfer gives false and leaves the file as it was. Never raises.
// `caFile`: certificates to trust instead of the system's (tests, private servers).
bool DescarcaFisier(const QString& Url, const QString& Fisier, const QString& caFile = {});

} // namespace shell
