#pragma once
// The partner register's listing and the detail lists of its focused partner.
// The search text always travels as a parameter; "%" and "_" in it keep their
// `like` meaning.

#include "platform/db/query.h"

#include <QString>
#include <QStringList>

namespace catalog {

inline constexpr int kPartnerListingCap = 2000;

struct PartnerListing {
    bool totiPartenerii = false;   // no row cap
    QString grupare;               // a grouping's name; empty for "Toate grupele"
    int modAlegere = 0;            // 4: TIPPARTINT below 5, 5: below 6
    int criteriu = 0;              // PartnerSearch
    QString text;                  // the search box as typed
};

// The statement and its parameters, not yet opened. Every PARTENERI column,
// SABLON (the legal-interest template's name) and, with a grouping, GRUPARE and
// IDGRUPAP; partner 0 never; no order requested.
void prepareListing(platform::db::Query& q, const PartnerListing& l);

// "Toate grupele", then every grouping's name in order.
QStringList groupingChoices(platform::db::Transaction& tr);

// The focused partner's detail lists, for `idPartener`.
void prepareBankAccounts(platform::db::Query& q, int idPartener);   // PBCONT, by ID
void prepareContacts(platform::db::Query& q, int idPartener);       // PERSCONTACTPART, by POZITIA
void prepareBranches(platform::db::Query& q, int idPartener);       // SEDIIPART, by ID
// SP and NCONT of the month `sufixLuna` ("MMYYYY").
void prepareBalances(platform::db::Query& q, int idPartener, const QString& sufixLuna);

} // namespace catalog
