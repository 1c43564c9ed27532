/*
 * Keeps the records that follow an issued invoice: its goods lines allocated to the client's open
 * orders, put in custody, or entered in the guarantee file. Each operation adds rows to a table of
 * its own and sets a mark on the goods line or the invoice; the two undo functions delete the rows
 * and reset the marks in one transaction. All database work, reads included, goes through
 * ScrieInBazaServer on the caller's transaction, and its result decides whether the work goes on.
 * Allocation is split into many small transactions, so a failure part way leaves the earlier ones
 * in place.
 */
#include "sales/invoice_followups.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>

namespace sales {

namespace {

const QString kTitlu = QStringLiteral("Dosar facturi emise");

// The statement must have all three parameters. Date and time come from the workstation's clock,
// not from the database server.
void audit(platform::db::Query& q, const QString& utilizator)
{
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
}

// The statement's one parameter must be named :id; what it identifies (invoice or goods line)
// depends on the statement.
void executa(platform::db::Transaction& tr, const QString& sql, int id)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("id", id);
    q.execute();
}

// Goods lines are copied to memory so that the step reading them is over before the allocation's
// own write steps begin.
struct LinieDeRepartizat {
    int id = 0;
    QString idProd;
    double cantitate = 0;
};

// An order position with the quantity still open on it. The list is read afresh for each goods
// line.
struct Pozitie {
    int id = 0;
    double ramas = 0;
};

// One invoice's allocation, each row, line and state its own transaction.
void repartizeaza(platform::db::Transaction& tr, shell::Mesaje& mesaje, int idDoc, const QString& utilizator)
{
    QList<LinieDeRepartizat> linii;
    QString nrDoc;
    QDate data;
    int idClient = 0;
    // lines whose item, unit or stock account is missing are not allocated
    if (!shell::ScrieInBazaServer(tr, mesaje, QString(), [&] {
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("select a.ID, a.IDPROD, a.CANTITATE, d.NRDOC, d.DATA, d.IDCLIENT from OUTART a "
                                    "join DOCIES d on d.IDDOC = a.IDDOC join PRODUSE p on p.IDPROD = a.IDPROD "
                                    "join UM u on u.IDUM = p.IDUM join NCONT c on c.IDCONT = a.IDGESTCONT "
                                    "where a.IDDOC = :d order by a.POZITIA"));
            q.set("d", idDoc);
            for (q.open(); !q.eof(); q.next()) {
                linii << LinieDeRepartizat{q.field("ID").asInt(), q.field("IDPROD").asString(), q.field("CANTITATE").asDouble()};
                // The invoice's columns repeat on every row of the join, so each pass sets the
                // same values.
                nrDoc = q.field("NRDOC").asString();
                data = q.field("DATA").asDate();
                idClient = q.field("IDCLIENT").asInt();
            }
        }))
        return;
    for (const LinieDeRepartizat& l : linii) {
        QList<Pozitie> pozitii;
        shell::ScrieInBazaServer(tr, mesaje, QString(), [&] {
            platform::db::Query q(tr);
            // Takes positions of the same product and client that still have something open,
            // earliest delivery date first, which is the order in which they are filled.
            q.setSql(QStringLiteral("select a.ID, a.INTRARI - a.IESIRI as RAMAS from COMENZICLIRAMAS1 a, COMENZILUCRU b "
                                    "where a.ID = b.ID and a.INTRARI - a.IESIRI > 0 and b.IDPROD = :idprod "
                                    "and b.IDCLIENT = :idclient order by b.DATALIV"));
            q.set("idprod", l.idProd);
            q.set("idclient", idClient);
            for (q.open(); !q.eof(); q.next())
                pozitii << Pozitie{q.field("ID").asInt(), q.field("RAMAS").asDouble()};
        });
        // A line of 10 against positions with 4 and 8 open puts 4 on the first and 6 on the
        // second. With only 4 and 3 open, 7 is allocated and the rest stays unallocated. A
        // quantity of 0 or less skips the loop.
        double rest = l.cantitate, repartizat = 0;
        for (int i = 0; rest > 0 && i < pozitii.size(); ++i) {
            const double c = std::min(pozitii[i].ramas, rest);
            const bool scris = shell::ScrieInBazaServer(tr, mesaje, QString(), [&] {
                platform::db::Query q(tr);
                // AnuleazaRepartizarea finds these rows by IDDOC and IDTIPDOC 2, so the constant
                // here and the one in its delete must stay equal.
                q.setSql(QStringLiteral(
                    "insert into COMENZILIVRATE (ID, IDCOMLIV, IDPROD, CANTREZ, NRDOCLIV, DATALIV, TIPDOCUMENT, IDCLIENT, IDDOC, "
                    "IDTIPDOC, OPERATOR, DATAOP, ORAOP) values (gen_id(GCOMENZILIVRATE, 1), :IDCOMLIV, :IDPROD, :CANTREZ, "
                    ":NRDOCLIV, :DATALIV, 'Factura', :IDCLIENT, :IDDOC, 2, :OPERATOR, :DATAOP, :ORAOP)"));
                q.set("IDCOMLIV", pozitii[i].id);
                q.set("IDPROD", l.idProd);
                q.set("CANTREZ", c);
                q.set("NRDOCLIV", nrDoc);
                q.set("DATALIV", data);
                q.set("IDCLIENT", idClient);
                q.set("IDDOC", idDoc);
                audit(q, utilizator);
                q.execute();
            });
            // Counted only after the row is stored. If an insert fails, the remainder is unchanged
            // and the next position is offered the full quantity.
            if (scris) {
                rest -= c;
                repartizat += c;
            }
        }
        // Writes this run's sum even when it is 0, because the invoice state below is worked out
        // from the sums of CANTREP.
        shell::ScrieInBazaServer(tr, mesaje, QString(), [&] {
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("update OUTART set CANTREP = :cantrep where ID = :id"));
            q.set("cantrep", repartizat);
            q.set("id", l.id);
            q.execute();
        });
    }
    // 1 all, 2 part, 0 nothing; more than invoiced leaves the state as it was
    shell::ScrieInBazaServer(tr, mesaje, QString(), [&] {
        // For lines of 10 and 5 with 10 and 2 allocated, 12 is less than 15 and the state becomes
        // 2. Without goods lines the sums are null, the first test does not hold and the second
        // gives 0.
        executa(tr, QStringLiteral(
                        "update DOCIES d set d.ISREPARTIZAT = (select case when sum(a.CANTREP) = sum(a.CANTITATE) then 1 "
                        "when coalesce(sum(a.CANTREP), 0) = 0 then 0 when sum(a.CANTREP) < sum(a.CANTITATE) then 2 "
                        "else d.ISREPARTIZAT end from OUTART a where a.IDDOC = d.IDDOC) where d.IDDOC = :id"),
                idDoc);
    });
}

} // namespace

void RepartizeazaLivrari(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                         const QString& utilizator)
{
    for (int idDoc : idDocs) {
        // Stays false when the check itself fails, so that invoice is skipped. Only state 0 is
        // taken up: running again over a full or partial allocation would insert its rows a second
        // time.
        bool deRepartizat = false;
        shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("select count(*) N from DOCIES where IDDOC = :d and ISREPARTIZAT = 0"));
            q.set("d", idDoc);
            q.open();
            deRepartizat = q.field("N").asInt() > 0;
        });
        if (deRepartizat)
            repartizeaza(wTr, mesaje, idDoc, utilizator);
    }
}

void AnuleazaRepartizarea(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs)
{
    // The three statements of an invoice succeed or fail together. A state reset to 0 with the
    // delivery rows still there would let the next allocation book the same goods twice. One
    // invoice failing does not stop the others.
    for (int idDoc : idDocs)
        shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
            executa(wTr, QStringLiteral("delete from COMENZILIVRATE where IDDOC = :id and IDTIPDOC = 2"), idDoc);
            executa(wTr, QStringLiteral("update DOCIES set ISREPARTIZAT = 0 where IDDOC = :id"), idDoc);
            executa(wTr, QStringLiteral("update OUTART set CANTREP = 0 where IDDOC = :id"), idDoc);
        });
}

// Returns true only when the user agreed and every line was stored. It stops at the first failure
// and keeps what was done before: if the second of three lines fails, the first stays in custody
// and the third is not tried.
bool AdaugaInCustodie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idDoc, const QList<int>& idOutart,
                      const QString& utilizator)
{
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur adaug pozitiile selectate in custodie ???"), 4))
        return false;
    for (int id : idOutart) {
        const bool scris = shell::ScrieInBazaServer(wTr, mesaje, kTitlu, [&] {
            platform::db::Query q(wTr);
            // Copies the line and its invoice as stored in the database. a.ID goes into
            // IDINDEXOUT, the column by which StergeDinCustodie later finds the row, and :DATAOP
            // also serves as the date of entry.
            q.setSql(QStringLiteral(
                "insert into CUSTODIE (ID, IDDOCFACT, NRDOC, DATADOC, IDCLIENT, OBSERVATII, TIPDOC, OPERATOR, DATAOP, ORAOP, "
                "IDPROD, CANTITATE, IDINDEXOUT, DATAINTRARII, STATUSCUSTODIE) select gen_id(GCUSTODIE, 1), d.IDDOC, d.NRDOC, "
                "d.DATA, d.IDCLIENT, d.OBS, 'Factura', :OPERATOR, :DATAOP, :ORAOP, a.IDPROD, a.CANTITATE, a.ID, :DATAOP, "
                "'In custodie' from DOCIES d join OUTART a on a.IDDOC = d.IDDOC where d.IDDOC = :d and a.ID = :id"));
            q.set("d", idDoc);
            q.set("id", id);
            audit(q, utilizator);
            q.execute();
            executa(wTr, QStringLiteral("update OUTART set ISCUSTODIE = 1 where ID = :id"), id);
        });
        if (!scris)
            return false;
    }
    return true;
}

bool StergeDinCustodie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idOutart)
{
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur scot pozitiile selectate din custodie ???"), 4))
        return false;
    for (int id : idOutart) {
        // Deleting the custody row and clearing the line's mark form one step, so the mark does
        // not outlive the row. As when adding, lines already done stay done if a later one fails.
        const bool scris = shell::ScrieInBazaServer(wTr, mesaje, kTitlu, [&] {
            executa(wTr, QStringLiteral("delete from CUSTODIE where IDINDEXOUT = :id"), id);
            executa(wTr, QStringLiteral("update OUTART set ISCUSTODIE = 0 where ID = :id"), id);
        });
        if (!scris)
            return false;
    }
    return true;
}

// Works in two steps: the first only classifies the line, the second writes the guarantee row.
// Messages about a refused line are shown in between, after the first step has ended. Returns true
// only when the row was written.
bool AdaugaInGarantiiProduse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idDoc, int idOutart,
                             const QString& utilizator)
{
    const QString deja = QStringLiteral("Articolul selectat este deja in dosar garantii produse !!!");
    // Starts as Eroare, which remains when the read fails or the line does not exist; the function
    // then returns false without a message of its own.
    enum class Stare { Nou, Deja, FaraComanda, Eroare } stare = Stare::Eroare;
    shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("select coalesce(a.ISEVIDGARANTIE, 0) ISEVID, coalesce(a.IDINDEXCOMCLIENT, 0) IDCOM, "
                                "(select count(*) from GARANTIIPRODUSE g where g.IDOUTART = a.ID) N from OUTART a "
                                "where a.ID = :id"));
        q.set("id", idOutart);
        q.open();
        if (q.eof())
            return;
        // The order of the tests decides the message. The mark on the line comes first, then the
        // missing client order, then an existing guarantee row: a line with no mark, no order and
        // one guarantee row is reported as lacking an order.
        stare = q.field("ISEVID").asInt() == 1  ? Stare::Deja
                : q.field("IDCOM").asInt() == 0 ? Stare::FaraComanda
                : q.field("N").asInt() > 0      ? Stare::Deja
                                                : Stare::Nou;
    });
    if (stare == Stare::Deja || stare == Stare::FaraComanda)
        mesaje.eroare(kTitlu, stare == Stare::Deja ? deja
                                                   : QStringLiteral("Pozitia selectata nu este inchisa cu o comanda client !!! "
                                                                    "Nu pot continua prelucrarile !!! "));
    if (stare != Stare::Nou)
        return false;
    const bool scris = shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
        platform::db::Query q(wTr);
        // the customer-order position with its finished product, for the guarantee term
        q.setSql(QStringLiteral("select c.ID, c.NRCOMANDA, c.NRCOMCLIENT, c.IDART, f.DENUMIRE, c.TERMENGARANTIE, c.DATALIV "
                                "from OUTART a join COMENZICLIENTI c on c.ID = a.IDINDEXCOMCLIENT "
                                "left join PRODUSEFINITE f on f.IDART = c.IDART where a.ID = :id"));
        q.set("id", idOutart);
        q.open();
        // The line can hold an order id for which the join finds no row. The guarantee is then
        // still written, with 0 for the numbers and empty texts for the order's details.
        const bool areComanda = !q.eof();
        const int termen = areComanda ? q.field("TERMENGARANTIE").asInt() : 0;
        const QDate livrare = areComanda ? q.field("DATALIV").asDate() : QDate();
        bool numar = false;
        // The order number is stored as text but goes on as a number: "125" gives 125, while
        // "125/A" does not convert and gives 0.
        const int nrComanda = areComanda ? q.field("NRCOMANDA").asString().trimmed().toInt(&numar) : 0;
        // Copied out before the close, because the same query object is then reused for the
        // insert. The values are bound by index further down, so their order here must match.
        const QVariantList comanda{areComanda ? q.field("ID").asInt() : 0, numar ? nrComanda : 0,
                                   areComanda ? q.field("NRCOMCLIENT").asString() : QString(),
                                   areComanda ? q.field("IDART").asInt() : 0,
                                   areComanda ? q.field("DENUMIRE").asString() : QString()};
        q.close();
        // Left joins keep the row when the product, the production order or a guarantee phase is
        // missing. The production order is picked through first 1, so several orders with the same
        // bar code do not multiply the insert.
        q.setSql(QStringLiteral(
            "insert into GARANTIIPRODUSE (ID, IDDOC, NRFACT, SERIEFACT, DATAFACTURII, IDOUTART, PRETVANZARE, CANTITATE, VALVANZ, "
            "IDPROD, CODBARE, DENUMIREARTICOL, IDPARTENER, IDCONTRACT, NRCONTRACT, ISSGB, DATAEXPSGB, ADRESAINSTALARE, "
            "IDCOMANDAPROD, IDLUCRARE, IDINDEXCOMCLIENT, NRCOMANDACLIENT, NRCOMEXTERN, IDARTCOMERCIAL, DENARTCOMERCIAL, "
            "TERMENGARANTIE, DATAIESGARANTIE, IDGARANTIE, VALPIF, VALFIN, DATASCADPIF, DATASCADFIN, SERIA, OPERATOR, DATAOP, "
            "ORAOP) "
            "select gen_id(GGARANTIIPRODUSE, 1), d.IDDOC, d.NRDOC, d.SERIADOC, d.DATADOC, a.ID, a.PREVINZFTVA, a.CANTITATE, "
            "a.VALOAREVINZ, a.IDPROD, a.CODBARE, p.DENUMIRE, d.IDCLIENT, d.IDCONTRACT, d.NRCONTRACT, d.ISSGB, d.DATAEXPSGB, "
            "d.ADRESALIVRARE, coalesce(o.IDCOMANDA, 0), coalesce(o.IDLUCRARE, 0), :IDCOM, :NRCOM, :NREXT, :IDART, :DENART, "
            ":TERMEN, :DATAIES, coalesce(d.IDDOCGARANTIE, 0), coalesce(g1.SUMA, 0), coalesce(g2.SUMA, 0), g1.DATASCADENTA, "
            "g2.DATASCADENTA, (select first 1 s.SERIA from SERIIUNICE s where s.IDDOCFACT = d.IDDOC), :OPERATOR, :DATAOP, "
            ":ORAOP from OUTART a join DOCIES d on d.IDDOC = a.IDDOC left join PRODUSE p on p.IDPROD = a.IDPROD "
            "left join COMENZI o on o.IDCOMANDA = (select first 1 x.IDCOMANDA from COMENZI x "
            "where lower(x.CODBARE) = lower(trim(a.CODBARE))) "
            "left join GARANTIINEW g1 on g1.IDFACTURA = d.IDDOC and g1.FAZA = 1 "
            "left join GARANTIINEW g2 on g2.IDFACTURA = d.IDDOC and g2.FAZA = 2 where a.ID = :id and d.IDDOC = :d"));
        q.set("id", idOutart);
        q.set("d", idDoc);
        q.setVariant("IDCOM", comanda[0]);
        q.setVariant("NRCOM", comanda[1]);
        q.setVariant("NREXT", comanda[2]);
        q.setVariant("IDART", comanda[3]);
        q.setVariant("DENART", comanda[4]);
        q.set("TERMEN", termen);
        // The guarantee ends its term in months after delivery: 24 months from 2024-03-15 gives
        // 2026-03-15. addMonths falls back to the month's last day, so 2024-01-31 plus 1 gives
        // 2024-02-29. Without a delivery date the end is stored as null.
        if (livrare.isValid())
            q.set("DATAIES", livrare.addMonths(termen));
        else
            q.setNull("DATAIES");
        audit(q, utilizator);
        q.execute();
        // Set in the same step as the insert, so the mark and the guarantee row appear together;
        // the next call for this line then ends as Deja.
        executa(wTr, QStringLiteral("update OUTART a set a.ISEVIDGARANTIE = 1 where a.ID = :id"), idOutart);
    });
    return scris;
}

} // namespace sales
