#pragma once
// The searches of "Jurnale operatii Korvane" (TForm806) over the operation log
// (LOGINREGISTRARI) and the login log (LOGURIUSERI): a "begins with" match,
// any letter case, on the column the filter option names, within the dates.

#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace admin {

// The options of "Optiuni filtru", in the list's order.
const QStringList& OptiuniFiltruJurnal();

struct FiltruJurnal {
    QString optiune = QStringLiteral("Modul");
    QString text;
    QDate deLa, pinaLa;   // invalid: no limit
    bool toate = false;   // "Toate inregistrarile": no 10 000 row cap on the operation log
};

// The operation log's query, its parameters set; the column comes from the
// fixed option list (an unknown option searches "Modul").
void InterogareOperatii(platform::db::Query& q, const FiltruJurnal& f);
// The login log's query: always by user name.
void InterogareIntrari(platform::db::Query& q, const FiltruJurnal& f);

} // namespace admin
