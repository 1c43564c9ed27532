#pragma once
// Company data by fiscal code: the answer of the company-data service read into
// its 25 named slots (the last member of a name met anywhere wins), what the
// partner takes from them, and the two ways of asking (JSON with the API key,
// the keyless XML variant). The key travels only in its header.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/text/json_value.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace catalog {

// RaspunsFirma: slot n is sloturi[n]; slot 0 and slot 15 stay empty.
struct RaspunsFirma {
    std::array<QString, 26> sloturi;
    const QString& operator[](int n) const { return sloturi[static_cast<std::size_t>(n)]; }
};

// The member name of a slot (empty for 15); slot of a name, 0 when none.
QString companySlotName(int slot);
int companySlotOf(const QString& name);

// TForm13.ShowDB / TForm68.ShowDB: walks the tree from `Nume` and `Valoare`.
void ShowDB(const QString& Nume, const shell::TJson& Valoare, RaspunsFirma& raspuns);

// The county's codes as JUDETNOU gives them, or the Bucharest rule.
struct CountyCodes {
    bool found = false;
    QString judet;        // the county as the partner keeps it (SECTORn for Bucharest)
    QString codD394;      // CODJUDET of PARTENERI
    QString codJudetRom;  // CODJUDETROM
    QString localitate;   // for a partner without locality
};
// `judet` as received (upper-cased by the caller), `adresa` for the sector.
CountyCodes countyCodes(platform::db::Database& db, platform::db::Transaction& tr, const QString& judet,
                        const QString& adresa);

// What a partner takes from an answer.
struct CompanyData {
    QString denumire, judet, adresa, regCom, codPostal, stare, fax, telefon;
    std::optional<QDate> dataTva, impozitProfit, impozitMicro;   // empty slot: none
    bool platitorTva = false;
    bool radiata = false;
};
// ConversionError when a date slot holds no date.
CompanyData companyData(const RaspunsFirma& r);

// The workstation's short date text of a date, empty for none.
QString shortDate(const std::optional<QDate>& d);

struct CompanyService {
    QString jsonBase;   // DateFirme
    QString xmlBase;    // DateFirmeXml
    QString caFile;
};

// The JSON answer saved as <folder>/<cif>.json, then read from that file:
// nullopt when no file is there (a refused code leaves an older file, which is
// read). NetError when the service cannot be reached; an error status only
// means no new file. EJsonError for an unreadable answer.
std::optional<RaspunsFirma> cereDateFirmaJson(const CompanyService& service, const QString& cheieApi,
                                              const QString& cif, const QString& folder);

// The XML variant's answer: the first element of each name; `registrationId`
// only when the element exists.
struct RaspunsFirmaXml {
    QString address, city, fax, name, phone, zip, vat;
    std::optional<QString> registrationId;
};
RaspunsFirmaXml citesteRaspunsXml(const QByteArray& xml);
// Downloaded into <folder>/<cif>.xml and read back; nullopt on any failure
// (no answer, error status, malformed document).
std::optional<RaspunsFirmaXml> cereDateFirmaXml(const CompanyService& service, const QString& cif,
                                                const QString& folder);

} // namespace catalog
