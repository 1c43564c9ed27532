#pragma once
// The read-only views of the stock reports and of the stocks by age at a date:
// the rotation of every lot, the age tables summed by a grouping, and the
// stock summed by the month or year of receipt.

#include "platform/db/query.h"

#include <QDate>
#include <QString>

namespace stock {

struct RotationFilter {
    bool positiveOnly = false;   // "Stoc pozitiv": ISNEGATIV = 0
    bool noTransfers = false;    // "Fara transferuri intre gestiuni"
    bool noInitial = false;      // "Fara stocuri initiale"
    QDate today;
};
// One row per lot: received, issued, reserved, its speed, distance and age.
void prepareRotation(platform::db::Query& q, const RotationFilter& f);

enum class AgeGrouping { LucrareGestiune, Lucrare, Gestiune, FaraGrupare, GestiuneContabila, Grupa };
// The pairs STOC1/VALSTOC1 ... of an age table (STOCPEVECHIMI, STOCPEVECHIMILADATA,
// STOCPEVECHIMILADATALUNI) summed by the grouping and the item block.
void prepareAgeView(platform::db::Query& q, const QString& table, int pairs, AgeGrouping g);

enum class ReceiptGrouping { Gestiune, GrupaSiMatPrime, Grupa, GrupaMatPrime };
// Stock and its value summed by the month and year (or the year alone) of receipt.
void prepareReceiptPeriodView(platform::db::Query& q, ReceiptGrouping g, bool withMonth, bool positiveOnly);

} // namespace stock

namespace stock {

// The filter bar of the analysis windows: case-insensitive prefixes.
struct AnalysisFilter {
    QString codArticol, denumire, gestiune, gestCont, furnizor;
};

// TForm570: received, issued and left per lot attributes and lot date.
void prepareStockAnalysis(platform::db::Query& q, const AnalysisFilter& f);
// TForm571: received per lot attributes, reception date and document.
void prepareEntryAnalysis(platform::db::Query& q, const AnalysisFilter& f);
// TForm572: every issue row of `year` ("Gestiunea" filters nothing there).
void prepareIssueAnalysis(platform::db::Query& q, const AnalysisFilter& f, int year);

} // namespace stock
