/*
 * Lets goods sold earlier be reversed, within what is left of the sale. Two queries list the
 * earlier sales, a chosen sale and its accepted quantity become a negative invoice line, and that
 * line gets a work row in IESTMP. At save the negative lines are added up by lot and prices and
 * compared with what STORNARIVANZARI reports. The lot and the three sale prices copied onto the
 * line are what tie it back to its sale, so changing one of them later breaks the match.
 */
#include "sales/invoice_reversal.h"

#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"
#include "shell/text/rounding.h"

#include <QLocale>

#include <map>
#include <tuple>

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }

// The column "Optiune filtru" searches in, per list; fixed texts only.
QString coloanaFiltru(const QString& optiune, bool centralizat)
{
    if (optiune == QLatin1String("Denumire articol"))
        return QStringLiteral("p.DENUMIRE");
    // The barcode comes from the procedure's rows in the centralized list and from the issue row
    // in the detailed one; the aliases r and o exist in just one query each.
    if (optiune == QLatin1String("Cod bare"))
        return centralizat ? QStringLiteral("r.CODBARE") : QStringLiteral("o.CODBARE");
    if (optiune == QLatin1String("Client"))
        return QStringLiteral("pa.DENUMIRE");
    // An unknown or empty option falls back to the product code, so the SQL gets a valid column in
    // every case.
    return centralizat ? QStringLiteral("i.IDPROD") : QStringLiteral("o.IDPROD");
}

// Binds what both lists share. The text is a prefix search in lower case, matching the lower() in
// the SQL: " Sur" becomes "sur%". An empty text becomes "%", and as the SQL turns null into '' the
// rows without a value in the searched column are listed too.
void parametri(platform::db::Query& q, const CautareStornari& c)
{
    q.set("toti", c.totiClientii ? 1 : 0).set("idclient", c.idClient);
    q.set("text", c.text.trimmed().toLower() + u'%');
}

// A sale's lot and its three prices, 4 decimals as the tables keep them.
using CheieVanzare = std::tuple<int, qint64, qint64, qint64>;

// A price or quantity as a whole number of ten-thousandths, so values can be compared exactly:
// 12.3456 gives 123456. The cast cuts towards zero, so half a unit is added in the direction of
// the sign; without it a product of 123455.9999 would become 123455.
qint64 zecimi4(double x) { return qint64(shell::RotunjireZecimale(4, x) * 10000.0 + (x < 0 ? -0.5 : 0.5)); }

// Whole numbers in the key keep two doubles that differ in the last bits from being taken as two
// sales.
CheieVanzare cheie(int lot, double ftva, double ctva, double valuta)
{
    return {lot, zecimi4(ftva), zecimi4(ctva), zecimi4(valuta)};
}

} // namespace

void interogareIesiriCentralizate(platform::db::Query& q, const CautareStornari& c)
{
    // The quantities are summed per lot, prices and client, and the having clause drops a group
    // with nothing left to reverse. The column name is joined into the text because a parameter
    // cannot stand for a column; it comes from coloanaFiltru, while the typed text is bound.
    q.setSql(QStringLiteral(
        "select c.DENCONT as CONTGEST, i.IDPROD, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, r.CODBARE, u.DENUMIRE as UM, "
        "sum(r.IESIRI + r.IESIRITMP) as CANTITATE, r.PRETVANZAREFTVA, r.PRETVANZARECTVA, r.PRETINVALUTA, "
        "sum(r.IESIRI + r.IESIRITMP) * r.PRETVANZAREFTVA as VANZFTVA, "
        "sum(r.IESIRI + r.IESIRITMP) * r.PRETVANZARECTVA as VANZCTVA, i.PRETUNITAR, pa.DENUMIRE as CLIENT, "
        "r.IDINTRARE, i.IDGESTIONAR, r.IDCLIENT, i.IDGESTCONT "
        "from RETURNEAZACANTSTORNOVANZARI(:iddoc, :iddoctmp) r join INART i on i.ID = r.IDINTRARE "
        "join PARTENERI pa on pa.IDPARTENER = r.IDCLIENT join PRODUSE p on p.IDPROD = i.IDPROD "
        "left join UM u on u.IDUM = i.IDUM join NCONT c on c.IDCONT = i.IDGESTCONT "
        "where (:toti = 1 or r.IDCLIENT = :idclient) and lower(coalesce(") +
             coloanaFiltru(c.optiune, true) +
             QStringLiteral(", '')) like :text "
                            "group by r.IDINTRARE, r.PRETVANZAREFTVA, r.PRETVANZARECTVA, r.PRETINVALUTA, i.PRETUNITAR, "
                            "r.IDCLIENT, pa.DENUMIRE, i.IDPROD, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, u.DENUMIRE, "
                            "r.CODBARE, i.IDGESTIONAR, i.IDGESTCONT, c.DENCONT "
                            "having sum(r.IESIRI + r.IESIRITMP) > 0 order by p.DENUMIRE, r.IDINTRARE"));
    q.set("iddoc", c.idDoc).set("iddoctmp", c.idDocTmp);
    parametri(q, c);
}

void interogareIesiriDetaliate(platform::db::Query& q, const CautareStornari& c)
{
    // The condition CANTITATE > 0 keeps out the reversal rows, whose quantity is negative, so a
    // reversal cannot itself be chosen as a sale.
    q.setSql(QStringLiteral(
        "select extract(year from d.DATA) as ANUL, extract(month from d.DATA) as LUNA1, c.DENCONT as CONTGEST, d.NRDOC, "
        "d.DATA, o.IDPROD, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.DENTIPARIBIL, o.UM, o.CODBARE, o.CANTITATE, "
        "o.PREVINZFTVA, o.PRETVINZCTVA, o.VALOAREVINZ, o.VALTVAVINZ as VALTVA, o.VALCTVAVINZ, o.PRETINVALUTA, "
        "o.PRETUNITAR, o.CURSVALUTAR, pa.DENUMIRE as CLIENT, d.CUMPARATOR, i.ATRIBUT3, i.ATRIBUT1, i.ATRIBUT2, "
        "o.IDINDEX, o.ID, o.IDGESTCONT, o.IDCLIENT, i.IDGESTIONAR "
        "from OUTART o join DOCIES d on d.IDDOC = o.IDDOC join INART i on i.ID = o.IDINDEX "
        "join PRODUSE p on p.IDPROD = o.IDPROD left join PARTENERI pa on pa.IDPARTENER = o.IDCLIENT "
        "left join NCONT c on c.IDCONT = o.IDGESTCONT "
        "where o.TIPDOC = 7 and o.CANTITATE > 0 and (:toti = 1 or o.IDCLIENT = :idclient) and lower(coalesce(") +
             coloanaFiltru(c.optiune, false) + QStringLiteral(", '')) like :text order by d.DATA, d.NRDOC, o.POZITIA"));
    parametri(q, c);
}

std::optional<double> cantitateStornoAcceptata(std::optional<double> tastat, double limita)
{
    // An emptied cell counts as 0 and is accepted. The limit itself is allowed: with a limit of 5,
    // 5 passes and 5.01 is refused.
    const double v = tastat.value_or(0);
    if (v < 0 || v > limita)
        return std::nullopt;
    return v;
}

LinieMarfa linieStorno(LinieMarfa l, const VanzareAleasa& v, double cantitate)
{
    const double q = -cantitate;
    const double c = l.tva.cota / 100.0;
    l.cantitate = q;
    l.codArticol = v.idProd;
    l.codBare = v.codBare;
    l.denumire = v.denumire;
    l.um = v.um;
    l.pretUnitar = v.pretUnitar;
    l.idGestiune = v.idGestionar;
    l.idLocatie = 0;
    l.idStocIn = v.idIntrare;
    l.idContGest = v.idGestCont;
    l.contGest = v.contGest;
    l.valoareFtva = l.pretUnitar * q;
    l.valoareTva = r2(l.valoareFtva * c);
    l.valoareCtva = l.valoareFtva + l.valoareTva;
    l.pretVinz = v.pretVanzFtva;
    l.pretInValuta = v.pretInValuta;
    l.pretVinzCtva = v.pretVanzCtva;
    l.valInValuta = r2(l.pretInValuta * q);
    l.valVinzFtva = r2(l.pretVinz * q);
    l.valVinzTva = r2(l.valVinzFtva * c);
    // Added from its two parts, not taken as `pretVinzCtva` times the quantity, so that net and
    // VAT give exactly the gross value.
    l.valVinzCtva = l.valVinzFtva + l.valVinzTva;
    l.adaos = l.valVinzFtva - l.valoareFtva;
    // Makes verificaStornari check this line even when no remaining sale has its key.
    l.stornoVanzare = true;
    return l;
}

// The generator value, the insert and the commit form one unit, so the work row is stored before
// its id is returned.
int scrieRandStorno(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia,
                    int idClient, shell::Mesaje& mesaje)
{
    try {
        shell::IncepeTranzactie(wTr, true);
        const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("giestmp"), wTr.database(), wTr, 1);
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral(
            "INSERT INTO IESTMP(IDDOCTMP,IDPROD,CANTITATE,CODBARE,POZITIA,ID,idunic,PRETVANZAREFTVA,PRETVANZARECTVA,"
            "PRETINVALUTA,idclient) values (:IDDOCTMP,:IDPROD,:CANTITATE,:CODBARE,:POZITIA,:ID,:idunic,:PRETVANZAREFTVA,"
            ":PRETVANZARECTVA,:PRETINVALUTA,:idclient) "));
        q.set("IDDOCTMP", idDocTmp).set("IDPROD", l.codArticol).set("CANTITATE", l.cantitate).set("CODBARE", l.codBare);
        // The column ID receives the lot the goods came from; the row's own identity is `idunic`,
        // which is the value returned.
        q.set("POZITIA", pozitia).set("ID", l.idStocIn).set("idunic", id).set("PRETVANZAREFTVA", l.pretVinz);
        q.set("PRETVANZARECTVA", l.pretVinzCtva).set("PRETINVALUTA", l.pretInValuta).set("idclient", idClient);
        q.execute();
        shell::CommitTranzactie(wTr, false);
        return id;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr, false);
        // Shown after the rollback, so the transaction is not held open while the user reads the
        // message.
        mesaje.eroare(QStringLiteral("Stocuri"), text);
        return 0;
    }
}

// Builds two maps on the same key, what may still be reversed and what this invoice reverses so
// far, and compares them line by line in the invoice's order.
std::optional<QString> verificaStornari(platform::db::Transaction& rTr, const Factura& f)
{
    bool areStornari = false;
    for (const LinieMarfa& l : f.linii)
        areStornari = areStornari || l.cantitate < 0;
    // An invoice without negative lines is accepted without asking the database.
    if (!areStornari)
        return std::nullopt;
    // what the other invoices leave of each sale; this invoice's own work rows are its lines
    std::map<CheieVanzare, double> ramas;
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDINTRARE, PRETVANZAREFTVA, PRETVANZARECTVA, PRETINVALUTA, sum(IESIRI + ALTE) as RAMAS "
                            "from STORNARIVANZARI(:iddoc, :iddoctmp) group by 1, 2, 3, 4"));
    q.set("iddoc", f.idDoc).set("iddoctmp", f.idDocTmp);
    // Added with += because the query groups on the stored prices, and two of its rows may fall on
    // one key after rounding to 4 decimals.
    for (q.open(); !q.eof(); q.next())
        ramas[cheie(q.field("IDINTRARE").asInt(), q.field("PRETVANZAREFTVA").asDouble(),
                    q.field("PRETVANZARECTVA").asDouble(), q.field("PRETINVALUTA").asDouble())] += q.field("RAMAS").asDouble();
    q.close();
    std::map<CheieVanzare, double> stornat;
    for (int i = 0; i < f.linii.size(); ++i) {
        const LinieMarfa& l = f.linii[i];
        if (l.cantitate >= 0)
            continue;
        const CheieVanzare k = cheie(l.idStocIn, l.pretVinz, l.pretVinzCtva, l.pretInValuta);
        // a barcode return priced apart from any sale is bounded by its lot's issues when scanned
        if (!l.stornoVanzare && !ramas.count(k))
            continue;
        // Lines on the same sale are added together: with 5 left, a line of -3 passes, and a
        // following line of -4 brings the total to 7 and is the one reported.
        stornat[k] += -l.cantitate;
        // A line marked `stornoVanzare` without a matching sale has 0 allowed and is refused.
        const double permis = ramas.count(k) ? ramas.at(k) : 0;
        // Compared in ten-thousandths, so that 0.1 + 0.2 against 0.3 is not refused for a floating
        // point remainder.
        if (zecimi4(stornat[k]) > zecimi4(permis))
            return QStringLiteral("Cantitatea stornata la pozitia ") + QString::number(i + 1) +
                   QStringLiteral(" depaseste cantitatea vanduta care mai poate fi stornata (") +
                   QLocale().toString(std::max(0.0, permis), 'f', 4) + QStringLiteral(") !!! ");
    }
    return std::nullopt;
}

} // namespace sales
