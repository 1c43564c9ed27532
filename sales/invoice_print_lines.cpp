/*
 * Composes the SQL text that yields an invoice's printable lines and passes it to a stored
 * procedure as a parameter. The print options first become two description expressions, which are
 * then placed in the goods select; that select is merged by grouping or left detailed, and the
 * service lines are appended. The expressions use the aliases a, b and d of the goods select, so
 * the two must change together.
 */
#include "sales/invoice_print_lines.h"

#include "platform/db/query.h"

namespace sales {

namespace {

// A null piece would blank the whole description in SQL concatenation.
QString piesa(const char* eticheta, const char* coloana) {
    // For " /Lot " and a.codbare this gives ||' /Lot '||coalesce(a.codbare,''), so the label
    // prints even when the value is null. The label goes between quotes unescaped and must not
    // contain an apostrophe.
    return QStringLiteral("||'%1'||coalesce(%2,'')").arg(QLatin1String(eticheta), QLatin1String(coloana));
}

}  // namespace

// The order of steps matters: base names first, then the pieces appended to them, and last the
// option that replaces everything.
DescrieriPozitie descrieriPozitie(const OptiuniTiparire& o) {
    // an item without a printable or English name prints its register name
    const QString ro = QStringLiteral("coalesce(b.dentiparibil,b.denumire)");
    const QString en = QStringLiteral("coalesce(b.DENUMIREENGLEZA,b.dentiparibil,b.denumire)");
    const QString cod = QStringLiteral("b.idprod||' '||");
    DescrieriPozitie d;
    d.romana = o.codArticol ? cod + ro : ro;
    if (o.denArtRomInvoice)
        d.engleza = d.romana;
    else
        d.engleza = o.codArticol ? cod + en : en;
    // Overrides the choices above for both languages. The item code is put once in front of the
    // pair, giving code, English name, " / ", Romanian name.
    if (o.denArtRomEngleza) {
        d.romana = (o.codArticol ? cod : QString()) + en + QStringLiteral("||' / '||") + ro;
        d.engleza = d.romana;
    }
    auto ambele = [&d](const QString& p) {
        d.romana += p;
        d.engleza += p;
    };
    if (o.obsPozitii) ambele(piesa(" ", "a.obs"));
    if (o.lotProduse) ambele(piesa(" /Lot ", "a.codbare"));
    if (o.comandaClient) {
        d.romana += piesa(" /Comanda ", "a.atribut2");
        d.engleza += piesa(" /From order ", "a.atribut2");
    }
    // An item may have several external codes for the client; one is taken, as a subquery used as
    // a value must return a single row.
    if (o.codExternClient) ambele(piesa(" / ", "(select first 1 x.codextern from CODURIEXTERNEC x where "
                                                "x.idprod=a.idprod and x.idpartener=d.idclient)"));
    // Must stay last: it discards the names, the code and the pieces added so far, and both
    // languages print the line's remark.
    if (o.obsCaArticol) d.romana = d.engleza = QStringLiteral("a.obs");
    return d;
}

QString instructiunePozitiiFactura(int idDoc, const OptiuniTiparire& o) {
    const DescrieriPozitie d = descrieriPozitie(o);
    const QString id = QString::number(idDoc);
    // one row per issue row; the merged form groups these rows by their printed values
    const QString marfuriDetaliate =
        QStringLiteral("select a.cantitate, a.PREVINZFTVA, a.VALOAREVINZ, a.VALTVAVINZ, a.VALCTVAVINZ, ") + d.romana +
        QStringLiteral(" as den, ") + d.engleza +
        QStringLiteral(" as deneng, b.idprod, c.denumire as um, a.pretinvaluta, a.VALINVALUTA, b.greutate, a.valtvavaluta, "
                       "d.obs as obsfact, a.obs, c.CODEFACTURA "
                       "from outart a join produse b on b.idprod=a.idprod left join um c on c.idum=b.idum, docies d "
                       "where 1=1 and a.iddoc=") +
        id + QStringLiteral(" and a.iddoc=d.iddoc ");
    // Rows merge only if all the grouped values match: 3 and 2 pieces with the same description,
    // price, unit, weight and remarks become one line of 5. An option that adds the lot to the
    // description therefore also keeps different lots on separate lines.
    const QString marfuri =
        o.detaliata ? marfuriDetaliate
                    : QStringLiteral("select sum(x.cantitate), x.PREVINZFTVA, sum(x.VALOAREVINZ), sum(x.VALTVAVINZ), "
                                     "sum(x.VALCTVAVINZ), x.den, x.deneng, x.idprod, x.um, x.pretinvaluta, sum(x.VALINVALUTA), "
                                     "x.greutate, sum(x.valtvavaluta), x.obsfact, x.obs, x.CODEFACTURA from (") +
                          marfuriDetaliate +
                          QStringLiteral(") x group by x.den, x.deneng, x.idprod, x.PREVINZFTVA, x.um, x.PRETINVALUTA, "
                                         "x.greutate, x.obsfact, x.obs, x.CODEFACTURA ");
    // UNION matches columns by position, so these 16 must keep the order of both goods forms. The
    // service name fills both descriptions and the remark, and ALL keeps identical service lines
    // apart.
    const QString servicii = QStringLiteral(
        " union all select a.cantitate, a.pretunitar, a.valoare, a.valtva, a.valctva, a.denumire, a.denumire, ' ', a.um, "
        "a.PRETINVALUTA, a.VALINVALUTA, 0, a.valtvavaluta, d.obs, a.denumire, a.CODUMEFACTURA "
        "from iesservicii a, docies d where 1=1 and a.iddoc=") + id + QStringLiteral(" and a.iddoc=d.iddoc");
    return marfuri + servicii;
}

void InterogarePozitiiFactura(platform::db::Query& q, int idDoc, const OptiuniTiparire& o) {
    q.setSql(QStringLiteral(" select * from POZFACTURA2024(:SQLString) "));
    // The whole statement travels as a bound value, so the apostrophes inside it need no doubling.
    q.set("SQLString", instructiunePozitiiFactura(idDoc, o));
}

}  // namespace sales
