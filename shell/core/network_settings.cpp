/*
 * Collects the service addresses from the SERVICII section of the ini file into one
 * NetworkSettings value. Addresses read without a default lose their trailing slashes, while those
 * with a built-in default are only trimmed. The ini file is only read, and nothing is cached, so
 * each call opens it again.
 */
#include "shell/core/network_settings.h"

#include "platform/ini/ini_file.h"

namespace shell {

namespace {

// Blanks go first, because a slash followed by a blank would not be seen as trailing: "host/api//
// " becomes "host/api". A text of slashes alone ends up empty.
QString withoutTrailingSlash(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

NetworkSettings readNetworkSettings(const QString& iniPath)
{
    const platform::ini::IniFile ini(iniPath);
    const QString s = QStringLiteral("SERVICII");
    NetworkSettings n;
    n.ratesService = withoutTrailingSlash(ini.readString(s, QStringLiteral("CursValutar")));
    n.updateServer = withoutTrailingSlash(ini.readString(s, QStringLiteral("ServerActualizare")));
    // The defaults are complete endpoints, and a configured value replaces the whole address, not
    // just its host. Any trailing slash in it is kept.
    n.anafAuthorize = ini.readString(s, QStringLiteral("AnafAutorizare"),
                                     QStringLiteral("https://logincert.anaf.ro/anaf-oauth2/v1/authorize"))
                          .trimmed();
    n.anafToken = ini.readString(s, QStringLiteral("AnafToken"),
                                 QStringLiteral("https://logincert.anaf.ro/anaf-oauth2/v1/token"))
                      .trimmed();
    n.anafRedirect = ini.readString(s, QStringLiteral("AnafRedirect"),
                                    QStringLiteral("http://127.0.0.1:8765/v1/callback"))
                         .trimmed();
    n.companyData = withoutTrailingSlash(ini.readString(s, QStringLiteral("DateFirme")));
    n.companyDataXml = withoutTrailingSlash(ini.readString(s, QStringLiteral("DateFirmeXml")));
    n.balanceSheet = withoutTrailingSlash(ini.readString(s, QStringLiteral("Bilant")));
    n.vies = ini.readString(s, QStringLiteral("Vies"),
                            QStringLiteral("https://ec.europa.eu/taxation_customs/vies/services/checkVatService"))
                 .trimmed();
    n.vatOnReceipt = withoutTrailingSlash(ini.readString(s, QStringLiteral("TvaIncasare")));
    return n;
}

} // namespace shell
