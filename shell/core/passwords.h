#pragma once
// User passwords: salted PBKDF2-HMAC-SHA256, the parameters kept inside the
// stored text ("pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>").

#include <QString>

namespace shell {

QString HashParola(const QString& parola);
// True when `parola` matches the stored text; an empty or foreign stored text never matches.
bool VerificaParola(const QString& parola, const QString& stocat);

} // namespace shell
