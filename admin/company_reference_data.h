#pragma once
// Public reference lists a new company starts with: the national chart of
// accounts for commercial companies, the standard unit codes, the counties,
// the countries and the currencies. They ship as ":/db/reference/*.tsv".

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace admin {

// Rows of a reference file, header line left out; each row has the columns of
// the header. Throws DbError when the file is missing or a row is malformed.
std::vector<QStringList> RanduriReferinta(const QString& fisier);

struct ContReferinta {
    QString simbol, denumire, tip;
    int clasa = 0, grupa = 0;
    QString parinte;    // symbol of the synthetic account above, empty at the root
    bool areAnalitice = false;
};

// The chart of accounts with its tree: a four-digit account hangs under the
// three-digit account it starts with.
std::vector<ContReferinta> PlanConturiReferinta();

// Loads every list, in one transaction, into the business database: the
// master chart only when it is empty; the other lists are brought up to date
// by their codes without touching what the company mapped onto them.
void IncarcaDateReferinta(platform::db::Database& db);

} // namespace admin
