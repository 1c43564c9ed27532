/*
 * Writes and deletes the PTREZORERIE rows that tie a treasury document to its invoices, and names
 * and clears the monthly journal table where its note is kept. The deletions go by id alone and
 * accept finding no rows, so they can run before a first save as well as before a rewrite.
 */
#include "treasury/settlement_rows.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "treasury/order_amounts.h"

#include <QLocale>

namespace treasury {

// r.data must be valid, because the day, month, year, quarter and week columns are all derived
// from it. IDDOC and IDJURNCONT are fixed at -1; the links are carried by IDDOCTREZ and
// IDJURNCONTNEW.
void scrieRandDecontare(platform::db::Transaction& tr, const RandDecontare& r)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "insert into PTREZORERIE (IDDOC, IDDOCTREZ, TIPDOC, FELDOC, IDJURNCONTNEW, IDJURNCONT, POZITIA, IDDOCFACT, NRDOC, "
        "IDPARTENER, TOTALDOC, EXPLICATII, CONTCORESP, CONTDEBIT, CONTCREDIT, SUMA, VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA, "
        "DATA, ZI, LUNA, AN, TRIMESTRU, SAPTAMINA) values (-1, :IDDOCTREZ, :TIPDOC, :FELDOC, :IDJURNCONTNEW, -1, :POZITIA, "
        ":IDDOCFACT, :NRDOC, :IDPARTENER, :TOTALDOC, :EXPLICATII, :CONTCORESP, :CONTDEBIT, :CONTCREDIT, :SUMA, :VALINVALUTA, "
        ":CURSVALUTAR, :SIMBOLMONEDA, :DATA, :ZI, :LUNA, :AN, :TRIMESTRU, :SAPTAMINA)"));
    q.set("IDDOCTREZ", r.idDocTrez);
    q.set("TIPDOC", r.tipDoc);
    q.set("FELDOC", r.felDoc);
    q.set("IDJURNCONTNEW", r.idJurnContNew);
    q.set("POZITIA", r.pozitia);
    q.set("IDDOCFACT", r.idDocFact);
    q.set("NRDOC", r.nrDoc);
    q.set("IDPARTENER", r.idPartener);
    q.set("TOTALDOC", r.totalDoc);
    q.set("EXPLICATII", r.explicatii.left(200));
    q.set("CONTCORESP", r.contCoresp);
    q.set("CONTDEBIT", r.contDebit);
    q.set("CONTCREDIT", r.contCredit);
    q.set("SUMA", r.suma);
    q.set("VALINVALUTA", r.valInValuta);
    q.set("CURSVALUTAR", r.curs);
    q.set("SIMBOLMONEDA", r.simbolMoneda.trimmed());
    q.set("DATA", r.data);
    q.set("ZI", r.data.day());
    q.set("LUNA", r.data.month());
    q.set("AN", r.data.year());
    q.set("TRIMESTRU", trimestru(r.data));
    // This is the ISO week, which can belong to the neighbouring year: 1 January 2021 gives week
    // 53 beside AN 2021.
    q.set("SAPTAMINA", r.data.weekNumber());
    q.execute();
}

void stergeRanduriDecontare(platform::db::Transaction& tr, int idDocTrez)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from PTREZORERIE where IDDOCTREZ = :id"));
    q.set("id", idDocTrez);
    q.execute();
}

// The date follows the default locale's short format, so the same invoice can read differently
// under other settings; do not use the text as a key.
QString explicatieFactura(const QString& nrDoc, const QDate& data)
{
    return nrDoc.trimmed() + u'/' + QLocale().toString(data, QLocale::ShortFormat);
}

// A table name cannot be a bound parameter, so it is built as text and goes through
// checkedIdentifier before reaching any SQL. "03" and "2024" give JURNCONT032024; the parts are
// joined as they come, without padding.
QString tabelaJurnalLunii(const QString& luna, const QString& an)
{
    return platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + luna + an);
}

// Only the given month's table is touched, so a note posted in another month stays.
void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from ") + tabelaJurnalLunii(luna, an) + QStringLiteral(" where IDJURNCONT = :id"));
    q.set("id", idJurnCont);
    q.execute();
}

} // namespace treasury
