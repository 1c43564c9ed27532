/*
 * Gives the column name of a default account; the array follows the order of PartnerAccount, and
 * account must be 0 to 5.
 */
#include "catalog/partner_card_data.h"

namespace catalog {

const char* partnerAccountColumn(int account)
{
    static const char* const columns[kPartnerAccounts] = {"IDCONTFURNIZOR",     "IDCONTCLIENT",       "IDCONTEFECTPLATA",
                                                          "IDCONTEFECTINCASARE", "IDCONTCASAINCASARE", "IDCONTCASAPLATA"};
    return columns[account];
}

} // namespace catalog
