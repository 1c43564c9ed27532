#pragma once
// Re-dating saved payment orders inside the working month and moving them,
// with their journal lines, to the last day of the next month; changing
// their works.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <optional>

namespace treasury {

// "Aplica data op ...": the refusal of date `data` for orders dated `dateOrdine`, when there is one.
struct RefuzData {
    QString titlu, text;
};
std::optional<RefuzData> refuzDataOrdine(const QDate& data, const QList<QDate>& dateOrdine, const QString& luna,
                                         const QString& an);
// One order and the rows that carry its date, inside the working month `sufixLuna`.
void aplicaDataOrdin(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data, const QString& sufixLuna);

// The month after the one of `data` has its tables (an IDLUNA row).
bool lunaUrmatoareExista(platform::db::Transaction& tr, const QDate& data);
// One order dated `data` moved, journal lines included, to the last day of the next month.
void mutaInLunaUrmatoare(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data);

// "Schimba obiectivul": the works of each order.
void schimbaLucrarea(platform::db::Transaction& tr, const QList<int>& idDocs, int idLucrare);

} // namespace treasury
