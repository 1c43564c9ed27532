/*
 * Turns the INART rows of one IDDOCTMP into bookkeeping rows, barcodes and reservations. The
 * public functions hand their statements as lambdas to inOwnTransaction, so `wTr` is started and
 * committed here and not by the caller. writeNote and removeNote let an error reach the caller,
 * while assignBarcodes and makeReservations pass a std::exception to `failed` and return normally.
 * New ids come from database generators through nextValue. A generator is not wound back by a
 * rollback, so gaps in the numbers are normal.
 */
#include "receptions/reception_followups.h"

#include "platform/db/query.h"
#include "shell/core/transactions.h"

#include <QPair>
#include <QVariant>

namespace receptions {

namespace {

// The generator name is pasted into the text because SQL cannot bind an identifier as a parameter;
// callers pass fixed names. RDB$DATABASE holds exactly one row, so the field is read without
// testing for the end of the result.
int nextValue(platform::db::Transaction& tr, const char* generator)
{
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(QLatin1String(generator)));
    q.execute();
    return q.field(0).asInt();
}

// Runs `work` in a transaction of its own; a failure is rolled back and rethrown.
template <typename F>
void inOwnTransaction(platform::db::Transaction& tr, F&& work)
{
    try {
        shell::IncepeTranzactie(tr, true);
        work();
        shell::CommitTranzactie(tr, false);
    } catch (...) {
        // The start of the transaction is inside the try as well, so on arrival here there may be
        // nothing open to roll back.
        if (tr.inTransaction())
            tr.rollBackOrDrop();
        // The bare throw keeps the original exception type, which the std::exception handlers
        // further down depend on.
        throw;
    }
}

// readOrders fills the members by position, so both order queries must select the order id,
// customer, work and order number in this sequence.
struct Order {
    int idComanda = 0, idClient = 0, idLucrare = 0;
    QString nrComanda;
};

// The rows are collected into a list and the reading transaction is committed before returning.
// The caller can then open a new transaction on the same object for each order without an open
// cursor in the way.
QList<Order> readOrders(platform::db::Transaction& tr, const QString& sql, int idDocTmp)
{
    QList<Order> out;
    inOwnTransaction(tr, [&] {
        platform::db::Query q(tr);
        q.setSql(sql);
        q.set("DOC", idDocTmp);
        for (q.execute(); !q.eof(); q.next())
            out.append({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asString()});
    });
    return out;
}

} // namespace

void writeNote(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp, const NoteContext& ctx)
{
    ReceptionHeader& h = r.header;
    inOwnTransaction(wTr, [&] {
        // The number goes into the header before the insert and stays there if the transaction is
        // rolled back, so a second attempt uses the same one.
        if (h.idJurnContSimplu == 0)
            h.idJurnContSimplu = nextValue(wTr, "IDJURNCONT");
        const QDate data = typedDate(h.dinData);
        platform::db::Query q(wTr);
        // The database does the summing: lots of 100 and 50 on one account give one debit row of
        // 150, while 30 and -30 on another cancel out and give no row. A reception without lots
        // inserts nothing, yet the header is still marked below.
        q.setSql(QStringLiteral(
            "insert into JURNALCONTSIMPLU (IDDOC, IDCONT, SUMADEBIT, SUMACREDIT, IDPARTENER, IDJURNTVA, NRDOC, DATA, "
            "DATADOC, LUNA, ANUL, TIPJURNAL, OBS, SOLDINIT, MONEDA, CURSVALUTAR, ALTEOBS, OPERATOR, DATAOP, ORAOP) "
            "select :NOTA, IDGESTCONT, sum(VALOARE), 0, :PART, 0, :NRDOC, :DATA, :DATA, :LUNA, :ANUL, :TIP, :OBS, 0, "
            "'RON', :CURS, '', :OP, :DATAOP, :ORAOP from INART where IDDOCTMP = :DOC group by IDGESTCONT "
            "having sum(VALOARE) <> 0"));
        q.set("NOTA", h.idJurnContSimplu).set("PART", h.idFurnizor).set("NRDOC", h.nrDocument.trimmed());
        // Month and year are the working period from `ctx`, not taken from the document date, so a
        // document dated 31 January can be booked in February.
        q.set("DATA", data).set("LUNA", ctx.luna).set("ANUL", ctx.anul).set("TIP", h.tipDocument);
        q.set("OBS", QStringLiteral("Receptie ") + h.furnizor).set("CURS", h.cursValutar);
        q.set("OP", stamp.user).set("DATAOP", stamp.now.date()).set("ORAOP", stamp.now.time()).set("DOC", h.idDocTmp);
        q.execute();
        // The mark is set in the same transaction as the rows, so the header cannot point to a
        // note that was rolled back.
        platform::db::Query u(wTr);
        u.setSql(QStringLiteral("update INDOCTMP set ISNOTACONTSIMP = 1, IDJURNCONTSIMPLU = :NOTA where IDDOCTMP = :DOC"));
        u.set("NOTA", h.idJurnContSimplu).set("DOC", h.idDocTmp);
        u.execute();
    });
}

void removeNote(const Reception& r, platform::db::Transaction& wTr)
{
    const ReceptionHeader& h = r.header;
    inOwnTransaction(wTr, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from JURNALCONTSIMPLU where IDDOC = :NOTA"));
        q.set("NOTA", h.idJurnContSimplu);
        q.execute();
        // With notaContabila set, the header row keeps its note number. The number in `r` is
        // untouched either way, and writeNote draws a new one only when it finds 0, so a rewritten
        // note keeps its id.
        if (!h.notaContabila) {
            platform::db::Query u(wTr);
            u.setSql(QStringLiteral("update INDOCTMP set ISNOTACONTSIMP = 0, IDJURNCONTSIMPLU = 0 where IDDOCTMP = :DOC"));
            u.set("DOC", h.idDocTmp);
            u.execute();
        }
    });
}

void assignBarcodes(int idDocTmp, platform::db::Transaction& wTr, bool perItem,
                    const std::function<void(const std::exception&)>& failed)
{
    struct Item {
        QString idprod, unique, own;
    };
    // The items are read and committed first, because the updates below open further transactions
    // on the same `wTr`.
    QList<Item> items;
    try {
        inOwnTransaction(wTr, [&] {
            platform::db::Query q(wTr);
            // An item received on several lots is listed once, and a null barcode counts as an
            // empty one.
            q.setSql(QStringLiteral("select distinct i.IDPROD, p.ISCODBAREUNIC, p.CODBARE from INART i "
                                    "join PRODUSE p on p.IDPROD = i.IDPROD "
                                    "where i.IDDOCTMP = :DOC and coalesce(i.CODBARE, '') = ''"));
            q.set("DOC", idDocTmp);
            for (q.execute(); !q.eof(); q.next())
                items.append({q.field(0).asString(), q.field(1).asString().trimmed(), q.field(2).asString()});
        });
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    // Writes one code to all lots of the item in this reception that still lack one: three such
    // lots share a single new number. Repeating the empty test in the update leaves codes that are
    // already filled in alone. It must run inside a transaction opened by the caller.
    const auto give = [&](const Item& item) {
        const QString code = item.unique == QStringLiteral("T") ? item.own : QString::number(nextValue(wTr, "intrari"));
        platform::db::Query u(wTr);
        u.setSql(QStringLiteral("update INART set CODBARE = :C where IDDOCTMP = :DOC and IDPROD = :P "
                                "and coalesce(CODBARE, '') = ''"));
        u.set("C", code).set("DOC", idDocTmp).set("P", item.idprod);
        u.execute();
    };
    if (perItem) {
        for (const Item& item : items) {
            try {
                inOwnTransaction(wTr, [&] { give(item); });
            } catch (const std::exception& e) {
                failed(e);
            }
        }
        return;
    }
    // A single failing item undoes the codes of all the others here, and `failed` is called once.
    try {
        inOwnTransaction(wTr, [&] {
            for (const Item& item : items)
                give(item);
        });
    } catch (const std::exception& e) {
        failed(e);
    }
}

void makeReservations(const Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp,
                      const std::function<void(const std::exception&)>& failed)
{
    const ReceptionHeader& h = r.header;
    const QDate data = typedDate(h.dinData);
    // one reservation per order; lines of one order that differ in customer or work give the largest
    const QString customerOrders = QStringLiteral(
        "select c.IDCOMANDA, max(c.IDCLIENT), max(c.IDLUCRARE), max(c.NRCOMANDA) from INART i "
        "join COMENZICLIENTI c on c.ID = i.IDCOMCLIENT where i.IDDOCTMP = :DOC and i.IDCOMCLIENT > 0 "
        "group by c.IDCOMANDA order by c.IDCOMANDA");
    // A production order has no customer, so a constant 0 fills that position of Order.
    const QString productionOrders = QStringLiteral(
        "select o.IDCOMANDA, 0, max(o.IDLUCRARE), max(o.CODBARE) from INART i "
        "join COMENZI o on o.IDCOMANDA = i.IDCOMPRODUCTIE where i.IDDOCTMP = :DOC and i.IDCOMPRODUCTIE <> 0 "
        "group by o.IDCOMANDA order by o.IDCOMANDA");
    // Customer orders are handled first, then production orders; if reading one kind fails, the
    // other is still tried.
    for (const bool sale : {true, false}) {
        QList<Order> orders;
        try {
            orders = readOrders(wTr, sale ? customerOrders : productionOrders, h.idDocTmp);
        } catch (const std::exception& e) {
            failed(e);
            continue;
        }
        for (const Order& o : orders) {
            try {
                // This number becomes the reservation's ID and also the IDDOC, NRDOC and
                // IDREZERVARE of its OUTART rows, which ties the two inserts together.
                const int id = nextValue(wTr, "iddoc");
                inOwnTransaction(wTr, [&] {
                    platform::db::Query q(wTr);
                    q.setSql(QStringLiteral(
                        "insert into REZERVARI (ID, DATA, TIPREZERVARE, IDPARTENER, IDCOMANDA, IDLUCRARE, IDCOMCLIENT, "
                        "IDOFERTA, CODUIC, DATAMAXIMA, OBS, IDGESTIUNE, OPERATOR, DATAOP, ORAOP) values (:ID, :DATA, "
                        ":TIP, :PART, :CMD, :LUCRARE, 0, 0, '', :MAXIM, 'Rezervare din receptii', :GEST, :OP, :DATAOP, "
                        ":ORAOP)"));
                    q.set("ID", id).set("DATA", data).set("TIP", sale ? QStringLiteral("Vanzare") : QStringLiteral("Consum"));
                    // A sale stores the customer and leaves IDCOMANDA at 0; consumption does the
                    // reverse.
                    q.set("PART", sale ? o.idClient : 0).set("CMD", sale ? 0 : o.idComanda).set("LUCRARE", o.idLucrare);
                    // The reservation runs for 30 days from the document date: 10 March gives 9
                    // April.
                    q.set("MAXIM", data.addDays(30)).set("GEST", h.idGestionar);
                    q.set("OP", stamp.user).set("DATAOP", stamp.now.date()).set("ORAOP", stamp.now.time());
                    q.execute();
                    platform::db::Query lots(wTr);
                    // Copies each matching lot into one OUTART row with its full quantity, and
                    // IDINDEX points back to the lot. VAT is written as 0, so VALCTVA equals
                    // VALOARE. The iif tests on :SALE fill either the customer-order or the
                    // production-order columns and set the others to 0.
                    lots.setSql(QString(QStringLiteral(
                        "insert into OUTART (ID, IDDOC, NRDOC, IDINDEX, TIPDOC, TIPDOCSIR, POZITIA, DATA, DATAREZERVARE, "
                        "ANUL, LUNA, ZI, IDPROD, IDUM, UM, CANTITATE, CODBARE, PRETUNITAR, VALOARE, VALTVA, VALCTVA, "
                        "IDGESTIONAR, IDGESTCONT, IDLOCATIE, IDCLIENT, IDCONTCLIENT, IDCOMANDA, IDINDEXCOM, IDLUCRARE, "
                        "DENLUCRARE, DESTINATIE, IDINDEXCOMCLIENT, NRCOMCLIENT, TIPIESIRE, IDREZERVARE, OBS, OPERATOR, "
                        "DATAOP, ORAOP) "
                        "select gen_id(OUTARTG, 1), :ID, :NR, i.ID, :TIPDOC, :TIPSIR, 1, :DATA, :DATA, :ANUL, :LUNA, :ZI, "
                        "i.IDPROD, 0, u.DENUMIRE, i.CANTITATE, i.CODBARE, i.PRETUNITAR, i.VALOARE, 0, i.VALOARE, "
                        ":GEST, i.IDGESTCONT, i.IDLOCATIE, :PART, 0, iif(:SALE = 1, 0, i.IDCOMPRODUCTIE), "
                        "iif(:SALE = 1, 0, i.IDINDEXCOMPROD), :LUCRARE, '', :DEST, iif(:SALE = 1, i.IDCOMCLIENT, 0), "
                        ":NRCLIENT, 1, :ID, '', :OP, :DATAOP, :ORAOP "
                        "from INART i join UM u on u.IDUM = i.IDUM ")
                        + QString(sale ? QStringLiteral("join COMENZICLIENTI c on c.ID = i.IDCOMCLIENT "
                                                        "where i.IDDOCTMP = :DOC and i.IDCOMCLIENT > 0 and c.IDCOMANDA = :CMD")
                                       : QStringLiteral("where i.IDDOCTMP = :DOC and i.IDCOMPRODUCTIE = :CMD"))));
                    lots.set("ID", id).set("NR", QString::number(id)).set("TIPDOC", sale ? 11 : 10);
                    lots.set("TIPSIR", sale ? QStringLiteral("Rezervare vanzare") : QStringLiteral("Rezervare consum"));
                    lots.set("DATA", data).set("ANUL", data.year()).set("LUNA", data.month()).set("ZI", data.day());
                    lots.set("GEST", h.idGestionar).set("PART", sale ? o.idClient : 0).set("LUCRARE", o.idLucrare);
                    lots.set("SALE", sale ? 1 : 0);
                    lots.set("DEST", sale ? QStringLiteral("Vinzare") : QStringLiteral("Consum"));
                    // The order number is stored as an integer: " 45 " gives 45, and text that is
                    // not a whole number gives 0.
                    lots.setVariant("NRCLIENT", sale ? QVariant(o.nrComanda.trimmed().toInt()) : QVariant(0));
                    lots.set("OP", stamp.user).set("DATAOP", stamp.now.date()).set("ORAOP", stamp.now.time());
                    // Unlike the header row, the filter needs the order id for both kinds.
                    lots.set("DOC", h.idDocTmp).set("CMD", o.idComanda);
                    lots.execute();
                });
            } catch (const std::exception& e) {
                failed(e);
            }
        }
    }
}

} // namespace receptions
