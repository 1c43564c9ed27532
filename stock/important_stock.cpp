/*
 * Builds two stock reports over the configured items, each netting received minus issued
 * quantities from INTEROGARESTOCURI and pricing them at the lot's unit cost. The functions only
 * set the SQL text; running the query and reading its rows is left to the caller.
 */
#include "stock/important_stock.h"

namespace stock {

// Within one class, 6 left of a lot at 5 and 4 left of a lot at 10 give STOC 10 and VALOARESTOC
// 70.
void prepareImportantStockByClass(platform::db::Query& q)
{
    q.setSql(QStringLiteral(
        "select k.DENCLASIFICARE, k.ALTEDETALII, sum(s.INTRARI - s.IESIRI) as STOC, "
        "sum(i.PRETUNITAR * (s.INTRARI - s.IESIRI)) as VALOARESTOC, sum(p.GREUTATE * (s.INTRARI - s.IESIRI)) as GREUTATE "
        "from INTEROGARESTOCURI s join INART i on i.ID = s.ID join CONFIGARTICOLE k on k.IDPROD = i.IDPROD "
        "join PRODUSE p on p.IDPROD = i.IDPROD group by k.DENCLASIFICARE, k.ALTEDETALII "
        "having sum(s.INTRARI - s.IESIRI) <> 0"));
}

// The price is part of the grouping, so one item held at 5 and at 6 gives two rows, each tested
// for zero on its own. The inner joins to UM and PARTENERI drop lots without a unit or supplier
// row, which prepareImportantStockByClass still counts.
void prepareImportantStockByItem(platform::db::Query& q)
{
    q.setSql(QStringLiteral(
        "select i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.GRUPAMATPRIME, p.GRUPA, p.CODINTERN, p.CALITATEMATERIAL, "
        "f.DENUMIRE as PARTENER, k.DENCLASIFICARE, k.ALTEDETALII, i.PRETUNITAR, p.GREUTATE, "
        "sum(s.INTRARI - s.IESIRI) as STOC, sum(i.PRETUNITAR * (s.INTRARI - s.IESIRI)) as VALOARE, "
        "sum((s.INTRARI - s.IESIRI) * p.GREUTATE) as GREUTATETOTALA "
        "from INTEROGARESTOCURI s join INART i on i.ID = s.ID join CONFIGARTICOLE k on k.IDPROD = i.IDPROD "
        "join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM "
        "join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR "
        "group by i.IDPROD, p.DENUMIRE, u.DENUMIRE, p.GRUPAMATPRIME, p.GRUPA, p.CODINTERN, p.CALITATEMATERIAL, "
        "f.DENUMIRE, k.DENCLASIFICARE, k.ALTEDETALII, i.PRETUNITAR, p.GREUTATE having sum(s.INTRARI - s.IESIRI) <> 0"));
}

} // namespace stock
