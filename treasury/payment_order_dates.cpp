/*
 * Changes the date or the works of saved payment orders. A date is repeated in the order, its
 * budget, treasury and settlement rows, and in journal tables kept one per month, so a new date
 * inside the month is a plain update, while a move to the next month also carries the journal rows
 * to other tables. The refusal and the month test are separate functions that the changing ones do
 * not call; the caller has to run them first. Everything runs in the caller's transaction, and
 * nothing is committed here.
 */
#include "treasury/payment_order_dates.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/text/month_dates.h"
#include "treasury/order_amounts.h"

namespace treasury {

namespace {

using platform::db::Query;

// Month part of a journal table's name: 15 March 2024 gives "032024", hence JURNCONT032024.
QString sufix(const QDate& d)
{
    return d.toString(QStringLiteral("MMyyyy"));
}

void executa(platform::db::Transaction& tr, const QString& sql, const QDate& data, int id)
{
    Query q(tr);
    q.setSql(sql);
    q.set("data", data);
    q.set("id", id);
    q.execute();
}

// The order's own rows that carry the date; the settlement rows' day, quarter
// and week follow the new date too, or the period reports keep the old one.
void redateaza(platform::db::Transaction& tr, int idDoc, const QDate& data)
{
    executa(tr, QStringLiteral("update ORDINEDEPLATA set DATA=:data, SAPTAMINA=extract(week from cast(:data as date)) "
                               "where IDDOC=:id"),
            data, idDoc);
    // The order's id goes by a different column name in each table: IDDOC, IDINDEXDOC or
    // IDDOCTREZ.
    executa(tr, QStringLiteral("update BUGETACHIZITII set DATA=:data,LUNA=extract(month from cast(:data as date)),"
                               "ANUL=extract(year from cast(:data as date)) where IDINDEXDOC=:id"),
            data, idDoc);
    executa(tr, QStringLiteral("update TREZORERIEPOZ set DATADOC=:data where IDDOCTREZ=:id"), data, idDoc);
    Query q(tr);
    q.setSql(QStringLiteral("update PTREZORERIE set DATA=:data,ZI=:zi,LUNA=:luna,AN=:an,TRIMESTRU=:trimestru,"
                            "SAPTAMINA=:saptamina where IDDOCTREZ=:id"));
    // For 15 May 2024 this stores day 15, month 5, year 2024 and week 20; weekNumber() counts ISO
    // weeks.
    q.set("data", data);
    q.set("zi", data.day());
    q.set("luna", data.month());
    q.set("an", data.year());
    q.set("trimestru", trimestru(data));
    q.set("saptamina", data.weekNumber());
    q.set("id", idDoc);
    q.execute();
}

void redateazaJurnalele(platform::db::Transaction& tr, const QString& sufixLuna, int idJurnCont, const QDate& data)
{
    // A table name cannot be a bound parameter, so it is joined into the statement after passing
    // checkedIdentifier. The suffix must be that of the month where the rows are now; in another
    // month's table the update would match none of them.
    for (const char* baza : {"JURNCONT", "JURNGEST"})
        executa(tr, QStringLiteral("update ") + platform::db::checkedIdentifier(QLatin1String(baza) + sufixLuna)
                        + QStringLiteral(" set DATA=:data where IDJURNCONT=:id"),
                data, idJurnCont);
}

} // namespace

std::optional<RefuzData> refuzDataOrdine(const QDate& data, const QList<QDate>& dateOrdine, const QString& luna,
                                         const QString& an)
{
    if (!data.isValid())
        return RefuzData{QStringLiteral("Ordine de plata "), QStringLiteral("Introduceti data Op-ului !!!")};
    if (!shell::DataInLuna(luna, an, data))
        return RefuzData{QStringLiteral("Ordine de plata"), QStringLiteral("Trebuie introdusa o data din luna si anul curent")};
    // The selected orders' present dates matter too, because aplicaDataOrdin looks for their
    // journal rows in the working month's tables.
    for (const QDate& d : dateOrdine)
        if (!shell::DataInLuna(luna, an, d))
            return RefuzData{QStringLiteral("Ordine de plata"), QStringLiteral("Trebuie selectate OP doar din luna si anul curent !!!")};
    return std::nullopt;
}

void aplicaDataOrdin(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data, const QString& sufixLuna)
{
    redateaza(tr, idDoc, data);
    // An id of 0 means the order has no journal rows to follow it.
    if (idJurnCont != 0)
        redateazaJurnalele(tr, sufixLuna, idJurnCont, data);
}

bool lunaUrmatoareExista(platform::db::Transaction& tr, const QDate& data)
{
    // December rolls over into January of the next year: 10 December 2024 looks for month 1 and
    // year "2025". SIMBOL is cast to a number, so a stored "01" matches as well.
    const QDate urmatoarea = data.addMonths(1);
    Query q(tr);
    q.setSql(QStringLiteral("select count(*) as nrluna from idluna where cast(SIMBOL as integer)=:ln and anul=:an "));
    q.set("ln", urmatoarea.month());
    q.set("an", QString::number(urmatoarea.year()));
    q.open();
    return q.field("NRLUNA").asInt() > 0;
}

void mutaInLunaUrmatoare(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data)
{
    const QDate urmatoarea = data.addMonths(1);
    // 15 March 2024 becomes 30 April 2024, whatever the day was.
    const QDate ultimaZi(urmatoarea.year(), urmatoarea.month(), urmatoarea.daysInMonth());
    redateaza(tr, idDoc, ultimaZi);
    if (idJurnCont == 0)
        return;
    // the rows keep their ids: the month tables draw them from one generator
    for (const char* baza : {"JURNCONT", "JURNGEST"}) {
        // The source table comes from `data`, so it must be the date the order has had until now.
        const QString din = platform::db::checkedIdentifier(QLatin1String(baza) + sufix(data));
        const QString in = platform::db::checkedIdentifier(QLatin1String(baza) + sufix(urmatoarea));
        Query q(tr);
        // "select *" pairs columns by position, so both months' tables need the same columns in
        // the same order. The copy comes before the delete, which would otherwise leave nothing to
        // copy.
        q.setSql(QStringLiteral("insert into ") + in + QStringLiteral(" select * from ") + din
                 + QStringLiteral(" where IDJURNCONT=:id"));
        q.set("id", idJurnCont);
        q.execute();
        q.setSql(QStringLiteral("delete from ") + din + QStringLiteral(" where IDJURNCONT=:id"));
        q.set("id", idJurnCont);
        q.execute();
    }
    // Runs last, as the copied rows still carry the old date and are now found under the next
    // month's suffix.
    redateazaJurnalele(tr, sufix(urmatoarea), idJurnCont, ultimaZi);
}

void schimbaLucrarea(platform::db::Transaction& tr, const QList<int>& idDocs, int idLucrare)
{
    Query q(tr);
    // The statement is set once and only its parameters change for each order; an empty list
    // executes nothing.
    q.setSql(QStringLiteral("update ordinedeplata set IDLUCRARE=:IDLUCRARE where IDDOC=:IDDOC "));
    for (int id : idDocs) {
        q.set("IDLUCRARE", idLucrare);
        q.set("IDDOC", id);
        q.execute();
    }
}

} // namespace treasury
