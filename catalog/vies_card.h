#pragma once
// "&Check VAT UE" of the partner card: what a valid VIES answer writes.

#include "catalog/partner_card_data.h"
#include "catalog/vies_client.h"

namespace catalog {

// The card as it stands after a valid answer .
void fillCardFromVies(PartnerCard& c, const CheckVatResponse& r);
// "OK: <name>\n<address>\nInregistrat in EU ca platitor de TVA".
QString viesAlert(const CheckVatResponse& r);

} // namespace catalog
