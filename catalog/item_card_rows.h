#pragma once
// The statements of the item card's save, each on the card's write transaction:
// the PRODUSE row, the commercial twin and its link, the history rows and the
// item's dependent rows (inserted for a new item; rewritten, or reconciled for the
// supplier prices, under the code now shown for a modified one).

#include "catalog/item_card_record.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <utility>
#include <vector>

namespace catalog {

// Who writes and when.
struct Stampila {
    QString utilizator;
    QDate azi;
    QTime acum;
};

// The PRODUSE columns both the insert and the update write, with their values.
std::vector<std::pair<QString, QVariant>> ColoaneProduse(const FisaArticol& f, const Stampila& st);

void ScrieProduse(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st);
void ScrieGeamanComercial(const FisaArticol& f, platform::db::Transaction& tr);
void LegaGeamanComercial(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st);
void ScrieIstoric(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st);
void ScrieRanduriDependente(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st);

} // namespace catalog
