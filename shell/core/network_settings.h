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
    QString companyData;      // "DateFirme": company data by fiscal code, JSON with the API key
    QString companyDataXml;   // "DateFirmeXml": its keyless XML variant
    QString balanceSheet;     // "Bilant": the tax authority's balance-sheet service
    QString vies;             // "Vies": the EU VAT-number check endpoint (SOAP)
    QString vatOnReceipt;     // "TvaIncasare": folder address of the VAT-on-receipt register archives
    // Certificates to trust instead of the system's (private servers, tests); not an ini key.
    QString caFile;
};

NetworkSettings readNetworkSettings(const QString& iniPath);

} // namespace shell
