#pragma once
// The installation's web-service addresses: section "SERVICII" of korvane.ini.
// Kept apart from the working context's "CALE" keys; every address is optional
// and a missing one leaves its service unused.

#include <QString>

namespace shell {

struct NetworkSettings {
    QString ratesService;     // "CursValutar": base address of the exchange-rate service
    QString updateServer;     // "ServerActualizare": base address of the update server (https)
    QString anafAuthorize;    // "AnafAutorizare": the tax authority's OAuth authorisation endpoint
    QString anafToken;        // "AnafToken": its token endpoint
    QString anafRedirect;     // "AnafRedirect": the redirect address registered for the client (127.0.0.1)
    // Certificates to trust instead of the system's (private servers, tests); not an ini key.
    QString caFile;
};

NetworkSettings readNetworkSettings(const QString& iniPath);

} // namespace shell
