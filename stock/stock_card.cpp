/*
 * Copies an item's receipts and issues into the work table FISAMAG under the caller's key, then
 * reads them back as a card with the stock after each line. buildStockCard has to run before
 * readStockCard for the same key, and deleteStockCard removes that key's rows when they are no
 * longer wanted. The key is all that separates one card from another in the table. The build
 * commits its own steps, while the deletion leaves the commit to the caller.
 */
#include "stock/stock_card.h"
#include "platform/db/query.h"

namespace stock {

using platform::db::Query;

namespace {

// Runs one statement as a unit of its own: a success is committed at once, a failure undoes only
// this statement and goes to `failed`. The function then returns normally, so only the callback
// tells the caller that the card is incomplete.
void step(platform::db::Transaction& wTr, const std::function<void(const std::exception&)>& failed,
          const QString& sql, const QString& key, const QString& idprod)
{
    try {
        if (!wTr.inTransaction())
            wTr.start();
        Query q(wTr);
        q.setSql(sql);
        q.set("IDDOCTMP", key);
        // The delete statement names no :IDPROD, so the item is set only where the SQL asks for
        // it.
        if (q.hasParam("IDPROD"))
            q.set("IDPROD", idprod);
        q.execute();
        wTr.commitRetaining();
    } catch (const std::exception& e) {
        // start() can itself throw, in which case there may be no transaction to roll back.
        if (wTr.inTransaction())
            wTr.rollBackOrDrop();
        failed(e);
    }
}

} // namespace

void buildStockCard(platform::db::Transaction& wTr, const QString& key, const QString& idprod,
                    const std::function<void(const std::exception&)>& failed)
{
    // Clears an earlier build under this key; otherwise a rebuild would add the same receipts and
    // issues a second time and double the stock.
    step(wTr, failed, QStringLiteral("delete from FISAMAG where IDDOCTMP = :IDDOCTMP"), key, idprod);
    step(wTr, failed, QStringLiteral(
        "insert into FISAMAG (IDDOCTMP, NRDOC, TIPDOC, DATA, DATARECEPTIEI, INTRARI, PRETUNITAR, CODBARE, "
        "IDGESTIUNE, GESTIONAR, LOCATIE, IDCONTGEST, IDPART, DENPART, IDINTRARE) "
        "select :IDDOCTMP, a.NRDOC, a.TIPDOCSIR, a.DATA, a.DATARECEPTIEI, a.CANTITATE, a.PRETUNITAR, a.CODBARE, "
        "a.IDGESTIONAR, g.DENUMIRE, a.LOCATIA, a.IDGESTCONT, a.IDFURNIZOR, p.DENUMIRE, a.ID "
        "from INART a join GESTIONAR g on g.IDGESTIONAR = a.IDGESTIONAR "
        "join PARTENERI p on p.IDPARTENER = a.IDFURNIZOR where a.IDPROD = :IDPROD"), key, idprod);
    // An issue has no reception date of its own, so its DATA fills both date columns and the card
    // can be filtered on either. IDINTRARE takes the lot the issue was drawn from, where the
    // receipts above store their own ID.
    step(wTr, failed, QStringLiteral(
        "insert into FISAMAG (IDDOCTMP, NRDOC, TIPDOC, DATA, DATARECEPTIEI, IESIRI, PRETUNITAR, CODBARE, "
        "IDGESTIUNE, GESTIONAR, LOCATIE, IDCONTGEST, IDPART, DENPART, IDINTRARE, ALTEDETALII) "
        "select :IDDOCTMP, o.NRDOC, o.TIPDOCSIR, o.DATA, o.DATA, o.CANTITATE, o.PRETUNITAR, o.CODBARE, "
        "o.IDGESTIONAR, g.DENUMIRE, l.AMPRENTA, o.IDGESTCONT, o.IDCLIENT, p.DENUMIRE, o.IDINDEX, o.DESTINATIE "
        "from OUTART o join GESTIONAR g on g.IDGESTIONAR = o.IDGESTIONAR "
        "join PARTENERI p on p.IDPARTENER = o.IDCLIENT join LOCATII l on l.IDLOCATIE = o.IDLOCATIE "
        "where o.IDPROD = :IDPROD"), key, idprod);
    // Ends the transaction that the retaining commits kept open; after a failed last step there
    // may be none left.
    if (wTr.inTransaction())
        wTr.commit();
}

void deleteStockCard(platform::db::Transaction& wTr, const QString& key)
{
    Query q(wTr);
    q.setSql(QStringLiteral("delete from FISAMAG where IDDOCTMP = :IDDOCTMP"));
    q.set("IDDOCTMP", key);
    q.execute();
}

QList<StockCardLine> readStockCard(platform::db::Transaction& rTr, const QString& key, const StockCardFilter& f)
{
    // One of two fixed column names, so it can go straight into the SQL text; it also picks the
    // date shown on each line.
    const QString data = f.byReceptionDate ? QStringLiteral("DATARECEPTIEI") : QStringLiteral("DATA");
    QString filtre;
    if (!f.warehouse.trimmed().isEmpty())
        filtre += QStringLiteral(" and GESTIONAR = :GESTIONAR");
    if (!f.barcode.trimmed().isEmpty())
        filtre += QStringLiteral(" and CODBARE = :CODBARE");
    auto params = [&](Query& q) {
        q.set("IDDOCTMP", key);
        if (q.hasParam("GESTIONAR"))
            q.set("GESTIONAR", f.warehouse.trimmed());
        if (q.hasParam("CODBARE"))
            q.set("CODBARE", f.barcode.trimmed());
    };

    Query initial(rTr);
    // Strictly before `from`, so a movement dated on that day belongs to the period and is not
    // counted twice. The coalesce turns the null sum of an empty set, or of a column no row fills,
    // into 0.
    initial.setSql(QStringLiteral("select coalesce(sum(INTRARI), 0) - coalesce(sum(IESIRI), 0) from FISAMAG "
                                  "where IDDOCTMP = :IDDOCTMP and %1 < :DELA%2").arg(data, filtre));
    params(initial);
    initial.set("DELA", f.from);
    initial.execute();
    const double opening = initial.eof() ? 0 : initial.field(0).asDouble();
    initial.close();

    QList<StockCardLine> out;
    // A zero opening stock gets no line, so the list may start directly with a movement or be
    // empty.
    if (opening != 0) {
        StockCardLine l;
        l.nrDoc = l.tipDoc = QStringLiteral("Stoc initial");
        l.data = f.from;
        l.stoc = opening;
        l.gestionar = f.warehouse.trimmed();
        l.codBare = f.barcode.trimmed();
        l.opening = true;
        out << l;
    }
    Query q(rTr);
    q.setSql(QStringLiteral("select * from FISAMAG where IDDOCTMP = :IDDOCTMP and %1 between :DELA and :PANALA%2 "
                            "order by %1, INTRARI").arg(data, filtre));
    params(q);
    q.set("DELA", f.from).set("PANALA", f.to);
    // Each line shows the stock after it: an opening of 10, a receipt of 5 and an issue of 3 show
    // 15 and then 12. The result therefore depends on the query's date order.
    double stoc = opening;
    for (q.execute(); !q.eof(); q.next()) {
        StockCardLine l;
        l.nrDoc = q["NRDOC"].asString().trimmed();
        l.tipDoc = q["TIPDOC"].asString().trimmed();
        l.data = q[data].asDate();
        l.codBare = q["CODBARE"].asString().trimmed();
        l.intrari = q["INTRARI"].asDouble();
        l.iesiri = q["IESIRI"].asDouble();
        stoc += l.intrari - l.iesiri;
        l.stoc = stoc;
        l.pretUnitar = q["PRETUNITAR"].asDouble();
        l.gestionar = q["GESTIONAR"].asString().trimmed();
        l.partener = q["DENPART"].asString().trimmed();
        l.locatie = q["LOCATIE"].asString().trimmed();
        l.alteDetalii = q["ALTEDETALII"].asString().trimmed();
        out << l;
    }
    return out;
}

} // namespace stock
