#pragma once
// The partner card filled from the company-data answers ("&Anaf"): the JSON
// variant with its two alerts, and the keyless XML variant, which marks a new
// partner as fetched (CODBUN "T").

#include "catalog/company_lookup.h"
#include "catalog/partner_card_data.h"

namespace catalog {

struct CompanyAlerts {
    QString datePartener;   // "Date partener"
    QString tvaIncasare;    // "Tva la incasare"; empty when the answer has no "tip"
};
CompanyAlerts companyAlerts(const RaspunsFirma& r);

// Steps of the JSON variant on the card. `county` is what JUDETNOU (or the
// Bucharest rule) gave for the answer's county; not found leaves the codes.
void fillCardFromJson(PartnerCard& c, const RaspunsFirma& r, const CompanyData& d, const CountyCodes& county);

void fillCardFromXml(PartnerCard& c, const RaspunsFirmaXml& x);

} // namespace catalog
