/*
 * Rebuilds the sales history table for one month or a whole year by deleting its rows and
 * refilling them from issued documents, and works out the cost and profit of service lines. Both
 * rebuilds first refuse a closed month, then do their work through ScrieInBazaServer, in one call
 * for a month and in two for a year. The service calculation takes the invoices one by one: it
 * reads their service lines, writes a unit cost for each line that finds an issue row, then the
 * totals that depend on those costs. A failed database step ends the run with false.
 */
#include "sales/sales_history.h"

#include "platform/db/query.h"
#include "shell/text/rounding.h"
#include "shell/core/write_pattern.h"

#include <QDate>

namespace sales {

namespace {

const QString kTitlu = QStringLiteral("Dosar facturi emise");

// The selects in kSurse are matched to these columns by position alone, so a column added or moved
// here needs the same change in all three of them. In the goods select the sale price and value go
// to PRETUNITAR and VALOARE, while the row's own PRETUNITAR and VALOARE go to PRETINREGISTRARE and
// VALOAREINREG.
const QString kColoane = QStringLiteral(
    "insert into ISTORICVANZARIPRODUSE (CODBARE, IDPROD, CLIENT, DENUMIRE_PRODUS, NRDOC, DATADOC, LUNA, ANUL, CANTITATE, "
    "PRETUNITAR, VALOARE, DENUMIRECOMERCIALA, PRETINREGISTRARE, VALOAREINREG, GRUPA, TIPARTICOL, DENCONT, CALCCOST, "
    "NRCONTRACT, PRETINVALUTA, VALINVALUTA, CURSVALUTAR, MONEDA, TARA, IDCONTRACT, IDIESIRE) ");

// Goods lines, service lines and invoice discounts dated in [dela, panala).
const char* const kSurse[] = {
    "select a.CODBARE, a.IDPROD, p.DENUMIRE, pr.DENUMIRE, a.NRDOC, a.DATA, extract(month from a.DATA), "
    "extract(year from a.DATA), a.CANTITATE, a.PREVINZFTVA, a.VALOAREVINZ, pr.DENTIPARIBIL, a.PRETUNITAR, a.VALOARE, "
    "pr.GRUPA, 'Articol stocabil', c.DENCONT, 1, d.NRCONTRACT, a.PRETINVALUTA, a.VALINVALUTA, d.CURSVAL, d.MONEDA, p.TARA, "
    "d.IDCONTRACT, a.IDINDEX from OUTART a join DOCIES d on d.IDDOC = a.IDDOC join PRODUSE pr on pr.IDPROD = a.IDPROD "
    "join PARTENERI p on p.IDPARTENER = d.IDCLIENT join NCONT c on c.IDCONT = a.IDGESTCONT "
    "where a.TIPDOC = 7 and a.DATA >= :dela and a.DATA < :panala",
    "select a.CODBARE, null, p.DENUMIRE, a.DENUMIRE, a.NRDOC, a.DATA, extract(month from a.DATA), extract(year from a.DATA), "
    "a.CANTITATE, a.PRETUNITAR, a.VALOARE, a.DENUMIRE, 0, 0, 'Prestari servicii', 'Servicii', c.DENCONT, a.CALCCOST, "
    "d.NRCONTRACT, a.PRETINVALUTA, a.VALINVALUTA, d.CURSVAL, d.MONEDA, p.TARA, d.IDCONTRACT, null from IESSERVICII a "
    "join DOCIES d on d.IDDOC = a.IDDOC join PARTENERI p on p.IDPARTENER = d.IDCLIENT "
    "join NCONT c on c.IDCONT = a.IDCONTCORESP where a.DATA >= :dela and a.DATA < :panala",
    "select null, null, p.DENUMIRE, 'DISCOUNT', d.NRDOC, d.DATA, extract(month from d.DATA), extract(year from d.DATA), -1, "
    "d.DISCOUNT, -d.DISCOUNT, 'DISCOUNT', 0, 0, 'Prestari servicii', 'Servicii', '667', null, d.NRCONTRACT, null, null, null, "
    "null, null, null, null from DOCIES d join PARTENERI p on p.IDPARTENER = d.IDCLIENT "
    "where d.DISCOUNT <> 0 and d.DATA >= :dela and d.DATA < :panala"};

// Only adds rows, so the period has to be emptied by sterge first or its sales would count twice.
// The joins are inner: a line without its partner or account row is left out with no error. A
// discount of 50 arrives as quantity -1, price 50 and value -50, so a sum over VALOARE already
// subtracts it.
void insereaza(platform::db::Transaction& tr, const QDate& dela, const QDate& panala)
{
    platform::db::Query q(tr);
    for (const char* sursa : kSurse) {
        q.setSql(kColoane + QString::fromLatin1(sursa));
        q.set("dela", dela);
        q.set("panala", panala);
        q.execute();
    }
}

// A month of 0 means the whole year. ANUL and LUNA were filled from the document date, so the rows
// deleted here are the ones insereaza brings back for the same period.
void sterge(platform::db::Transaction& tr, int an, int luna)
{
    platform::db::Query q(tr);
    q.setSql(luna == 0 ? QStringLiteral("delete from ISTORICVANZARIPRODUSE where ANUL = :anul")
                       : QStringLiteral("delete from ISTORICVANZARIPRODUSE where ANUL = :anul and LUNA = :luna"));
    q.set("anul", an);
    // The statement for the year has no :luna parameter to fill.
    if (luna != 0)
        q.set("luna", luna);
    q.execute();
}

bool lunaDeschisa(MediuIstoric& m)
{
    if (m.lunaInchisa)
        m.mesaje.eroare(QStringLiteral("Vanzari"), QStringLiteral(" Luna este inchisa nu puteti actualiza istoricul !!!"));
    return !m.lunaInchisa;
}

} // namespace

// Delete and insert share one write call, so the old rows and the new ones are handled as one
// piece of work.
bool Actualizeazaistoricvanzari(MediuIstoric& m)
{
    if (!lunaDeschisa(m))
        return false;
    // The end date is exclusive: for December 2024 the range runs from 2024-12-01 up to, but not
    // including, 2025-01-01.
    const QDate dela(m.an, m.luna, 1);
    if (!shell::ScrieInBazaServer(m.wTr, m.mesaje, kTitlu, [&] {
            sterge(m.wTr, m.an, m.luna);
            insereaza(m.wTr, dela, dela.addMonths(1));
        }))
        return false;
    m.mesaje.eroare(kTitlu, QStringLiteral("Actualizare finalizata"));
    return true;
}

// Takes two writes, the insert being tried only after the delete has succeeded. The month in
// m.luna plays no part in the range.
bool Actualizeazaistoricvanzaritotanul(MediuIstoric& m)
{
    if (!lunaDeschisa(m))
        return false;
    if (!shell::ScrieInBazaServer(m.wTr, m.mesaje, kTitlu, [&] { sterge(m.wTr, m.an, 0); }))
        return false;
    const QDate dela(m.an, 1, 1);
    if (!shell::ScrieInBazaServer(m.wTr, m.mesaje, kTitlu, [&] { insereaza(m.wTr, dela, dela.addYears(1)); }))
        return false;
    m.mesaje.eroare(kTitlu, QStringLiteral("Actualizare finalizata"));
    return true;
}

bool CalculProfitabilitateServicii(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                                   PotrivireServiciu potrivire, const std::function<void(int)>& progres)
{
    // Decides both the join condition in the query below and the value later bound to :cheie; the
    // two must stay in step.
    const bool dupaCod = potrivire == PotrivireServiciu::DupaCodArticol;
    // the issue row of a disposition the invoice covers; its technical-offer line is its lot's
    const QString emisa = QStringLiteral(
        "select first 1 a.VALOARE, b.CANTITATE CANTFACT, a.IDPROD, coalesce(i.IDOFTEHNICA, 0) IDOFTEHNICA from OUTART a "
        "join PDISPLIV b on b.IDINDEXOUT = a.ID join DISPLIV d on d.IDDISP = b.IDDISP left join INART i on i.ID = a.IDINDEX ")
        + (dupaCod ? QStringLiteral("where d.IDDOCFACT = :f and a.IDPROD = :cheie")
                   : QStringLiteral("join PRODUSE c on c.IDPROD = a.IDPROD where d.IDDOCFACT = :f and c.DENUMIRE = :cheie"));
    for (int i = 0; i < idDocs.size(); ++i) {
        const int idDoc = idDocs[i];
        struct Serviciu {
            int id;
            QString cod, denumire;
        };
        // The lines are collected first, so the updates below do not run while this query is still
        // being read.
        QList<Serviciu> servicii;
        const bool citite = shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("select ID, CODARTICOL, DENUMIRE from IESSERVICII where IDDOC = :d"));
            q.set("d", idDoc);
            for (q.open(); !q.eof(); q.next())
                servicii << Serviciu{q.field("ID").asInt(), q.field("CODARTICOL").asString(), q.field("DENUMIRE").asString()};
        });
        if (!citite)
            return false;
        for (const Serviciu& s : servicii) {
            const bool scris = shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
                platform::db::Query q(wTr);
                q.setSql(emisa);
                q.set("f", idDoc);
                q.set("cheie", dupaCod ? s.cod : s.denumire);
                q.open();
                if (q.eof())
                    return;   // no match: the old discharge cost stays
                const double cant = q.field("CANTFACT").asDouble();
                // The issued value is spread over the invoiced quantity: 100 over 3 gives 33.3333.
                // A quantity of 0 gives cost 0 instead of a division by zero.
                const double cost = cant == 0 ? 0 : shell::RotunjireZecimale(4, q.field("VALOARE").asDouble() / cant);
                // Everything needed from the row is copied out before close, because the same
                // query object then carries the updates.
                const QString idProd = q.field("IDPROD").asString();
                const int oferta = q.field("IDOFTEHNICA").asInt();
                q.close();
                // A match by name also stores the product found in CODARTICOL; in a match by code
                // the column already holds it.
                q.setSql(dupaCod ? QStringLiteral("update IESSERVICII set PRETDESCARCARE = :c where ID = :id")
                                 : QStringLiteral("update IESSERVICII set PRETDESCARCARE = :c, CODARTICOL = :p where ID = :id"));
                q.set("c", cost);
                q.set("id", s.id);
                if (!dupaCod)
                    q.set("p", idProd);
                q.execute();
                // 0 is what the coalesce returns for a lot without an offer line. With MASANETA 2,
                // VALOARE 100 and cost 33.3333, VALCOST becomes 66.6666 and PROFIT 33.3334.
                if (oferta != 0) {
                    q.setSql(QStringLiteral("update PREGISTRUOFTEHNIC set COSTUNITAR = :c, VALCOST = MASANETA * :c, "
                                            "PROFIT = VALOARE - (MASANETA * :c) where ID = :id"));
                    q.set("c", cost);
                    q.set("id", oferta);
                    q.execute();
                }
            });
            if (!scris)
                return false;
        }
        const bool totaluri = shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
            platform::db::Query q(wTr);
            // The order matters, as the second statement reads the VALOAREDESC written by the
            // first. A cost of 12.5 for 4 units gives 50, and a line value of 80 then leaves a
            // gross profit of 30.
            for (const char* sql : {"update IESSERVICII set VALOAREDESC = PRETDESCARCARE * CANTITATE where IDDOC = :d",
                                    "update IESSERVICII set PROFITBRUT = VALOARE - VALOAREDESC where IDDOC = :d"}) {
                q.setSql(QString::fromLatin1(sql));
                q.set("d", idDoc);
                q.execute();
            }
        });
        if (!totaluri)
            return false;
        // The callback is optional, and calling an empty std::function would throw. It receives
        // the zero-based position of the invoice just finished.
        if (progres)
            progres(i);
    }
    return true;
}

} // namespace sales
