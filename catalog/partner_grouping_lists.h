#pragma once
// The partner lists of TForm799: partners by grouping, with their contact
// persons, with their bank accounts; and the groupings given to or taken from
// the listed partners (GRUPAPART).

#include "platform/db/transaction.h"

#include <QList>
#include <QPair>

namespace platform::db { class Query; }

namespace catalog {

enum class PartnerList { Grupare, PersoaneContact, ConturiBancare };
void preparePartnerList(platform::db::Query& q, PartnerList lista);

// One grouping link inserted; throws on an error.
void AdaugaLaGrupare(platform::db::Transaction& wTrans, int idGrupa, int idPartener);
// The links (grouping, partner) removed; throws on an error.
void StergeDinGrupare(platform::db::Transaction& wTrans, const QList<QPair<int, int>>& legaturi);

} // namespace catalog
