#pragma once
// The period stock report: per item (and per the ticked details) the opening
// stock, receipts, issues and closing stock of a period with their values at
// the lots' unit prices, from one of the three lot-period procedures.

#include "platform/db/query.h"

#include <QDate>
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

} // namespace stock
