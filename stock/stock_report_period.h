#pragma once
// The period stock report: per item (and per the ticked details) the opening
// stock, receipts, issues and closing stock of a period with their values at
// the lots' unit prices, from one of the three lot-period procedures.

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace stock {

// The details "Detaliere stoc dupa...": 0 accounting warehouse, 1 keeper,
// 2 lot code and date, 3 unit price, 4 sale price, 5 supplier, 6 item details
// (adds nothing), 7 works and sales contract.
enum Detail { GestCont = 0, Gestionar = 1, CodBare = 2, PretIntrare = 3, PretVanzare = 4, Furnizor = 5,
              DetaliiArticol = 6, Lucrare = 7 };

// "Optiuni stoc ...": 0 any figure not 0, 1 closing > 0, 2 closing < 0, 3 closing = 0.
enum class StockOption { FaraConditie = 0, Pozitiv = 1, Negativ = 2, Zero = 3 };

struct PeriodStockFilter {
    QDate from, to;   // the caller puts the working month's bounds in place of empty edits
    bool byReceptionDate = false;
    QString codArticol, denumire, codBare, gestCont, furnizor, gestionar, obiectiv;   // prefixes, any case
    std::array<bool, 8> detail{true, true, true, true, false, false, true, false};
    StockOption option = StockOption::FaraConditie;
    int userId = 0;
    bool allGroups = true;           // right 1189
    bool allWarehouses = true;       // right 1215
    bool groupsByMainGroup = false;  // the restriction then reads the main group
};

void preparePeriodStock(platform::db::Query& q, const PeriodStockFilter& f);

// The lot-period source a filter reads, with its parameters :dataMin, :dataMax (and :gestname).
QString periodSource(const PeriodStockFilter& f);

// "&Centralizator val.": per stock account the values of the opening stock,
// receipts, issues and closing stock over [from, to], under the "Filtru gest.
// cont." prefix; no warehouse or group restriction, and "Fara conditie" keeps
// every account.
void prepareValuationSummary(platform::db::Query& q, const PeriodStockFilter& f);
// "Lista inventar": per stock account (and keeper with detail 1), item and unit
// price the closing quantity and value; with `countedEqualsBook` the counted
// quantity (FAPTIC) repeats the book one, otherwise it is left for the count;
// the differences (PLUS, MINUS) are always left for it.
void prepareInventoryList(platform::db::Query& q, const PeriodStockFilter& f, bool countedEqualsBook);

// One selected line written into a stocktaking.
struct StocktakingLine {
    QString idprod;
    double stoc = 0;
    int idGestiune = 0, idContGest = 0;
    double pretUnitar = 0;
    QString codBare;
};
// The message refusing an export into a stocktaking whose lines lack the
// account, the keeper or the unit price; empty when the details allow it.
QString stocktakingRefusal(const std::array<bool, 8>& detail);
// Each line's book quantity into the stocktaking, one row per account, keeper,
// item and price (and lot code with `withBarcode`): a second export updates it.
void writeStocktaking(platform::db::Transaction& tr, int idInventar, const QList<StocktakingLine>& lines,
                      bool withBarcode, const QString& operatorName);

// The price changes recorded within [from, to] put onto their lots, in date
// order (the last change of a lot wins); the number of changes applied.
int applyRecordedPriceChanges(platform::db::Transaction& tr, const QDate& from, const QDate& to);

} // namespace stock
