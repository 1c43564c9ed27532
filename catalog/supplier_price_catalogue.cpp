/*
 * Builds the SQL behind the supplier price screen: two filtered lists, one item's price history,
 * four bulk actions and a partner search. Both lists take their where clause from conditii and
 * their parameters from legaFiltru, so the two must follow the same FiltruPreturi flags and the
 * SQL must be set before the binding. The openers leave the caller's query open for reading. The
 * bulk actions prepare one statement and run it once per selected row, and they neither commit nor
 * roll back.
 */
#include "catalog/supplier_price_catalogue.h"

namespace catalog {

namespace {

// The item column each "Optiune filtru" entry filters on.
const char* const kColoaneFiltru[] = {"IDPROD", "DENUMIRE", "CODINTERN", "CALITATEMATERIAL", "GRUPA", "GRUPAMATPRIME"};

// The conditions both lists share on item p: the filter and, without right 1189,
// the user's secondary groups.
QString conditii(const FiltruPreturi& f)
{
    // An option outside 0 to 5 falls back to IDPROD, so the array is never read past its end.
    // Option 2 gives "lower(p.CODINTERN) like :f".
    const int i = f.optiune >= 0 && f.optiune < 6 ? f.optiune : 0;
    // the column comes from the fixed list above, never from typed text
    QString c = QStringLiteral("lower(p.%1) like :f").arg(QLatin1String(kColoaneFiltru[i]));
    // :u exists in the SQL only under this flag; legaFiltru tests the same flag before it sets
    // "u".
    if (!f.toateGrupele)
        c += QStringLiteral(" and p.GRUPAMATPRIME in (select g.NUMEGRUPA from PERMISIUNIGRUPEMATPRIME g where g.IDUSER = :u)");
    return c;
}

// Call it after setSql with the text of conditii. " Sur " becomes "sur%", matching the lower() on
// the column side; an empty text becomes "%", which matches every item whose filter column is not
// null.
void legaFiltru(platform::db::Query& q, const FiltruPreturi& f)
{
    q.set("f", f.text.trimmed().toLower() + QLatin1Char('%'));
    if (!f.toateGrupele)
        q.set("u", f.idUtilizator);
}

// Runs the prepared statement once per row, changing only :id. Other parameters are set once by
// the caller beforehand and hold for the whole batch; an empty selection executes nothing.
void pentruFiecare(platform::db::Query& q, const QVector<RandPretCatalog>& randuri)
{
    for (const RandPretCatalog& r : randuri) {
        q.set("id", r.idPretCatalog);
        q.execute();
    }
}

} // namespace

const QStringList& OptiuniFiltruPreturi()
{
    // The position of a text here is the index into kColoaneFiltru, so both lists must be changed
    // together and in the same order: position 3, "Calitate material", filters on
    // CALITATEMATERIAL.
    static const QStringList o{QStringLiteral("Cod articol"),       QStringLiteral("Denumire"),
                               QStringLiteral("Cod intern/Stas"),   QStringLiteral("Calitate material"),
                               QStringLiteral("Grupa principala"),  QStringLiteral("Grupa de materii prime semifabricate")};
    return o;
}

void DeschideArticolePreturi(platform::db::Query& q, const FiltruPreturi& f)
{
    // Yields "first 20000 " with its trailing space, placed straight before the column list, or
    // nothing at all for an unlimited list.
    const QString primele = f.toateArticolele ? QString() : QStringLiteral("first %1 ").arg(kLimitaArticole);
    q.setSql(QStringLiteral("select %1p.IDPROD, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, u.DENUMIRE as UM, p.GRUPA, "
                            "p.GRUPAMATPRIME, p.PRETIMPLICIT, p.COSTPRESTABILIT, p.COSTPRESTABILITEURO, p.PRETPERKG, "
                            "p.PRETPERKGEURO, p.GREUTATE, p.IDPRETIMPLICIT, p.CURSVALUTAR, p.BLOCATPRET, p.FURNIZOR, "
                            "p.DATAPRET, p.OPERATORPRET, p.OBSERVATII "
                            "from PRODUSE p join UM u on u.IDUM = p.IDUM where p.IDPROD <> '-' and %2")
                 .arg(primele, conditii(f)));
    legaFiltru(q, f);
    q.open();
}

void DeschidePreturiCatalog(platform::db::Query& q, const FiltruPreturi& f)
{
    // The alias p for PRODUSE is required here, as conditii names its columns through it. The
    // item, unit and partner names are all called DENUMIRE, hence the aliases UM and PARTENER.
    q.setSql(QStringLiteral("select c.*, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.OBSERVATII, u.DENUMIRE as UM, "
                            "r.DENUMIRE as PARTENER "
                            "from PRETCATALOG c join PRODUSE p on p.IDPROD = c.IDPROD join UM u on u.IDUM = p.IDUM "
                            "join PARTENERI r on r.IDPARTENER = c.IDPARTENER where %1")
                 .arg(conditii(f)));
    legaFiltru(q, f);
    q.open();
}

void DeschideIstoricPreturi(platform::db::Query& q, const QString& idProd)
{
    q.setSql(QStringLiteral("select * from ISTORICPRETURI where IDPROD = :p"));
    q.set("p", idProd);
    q.open();
}

void AplicaPretCatalogCaPrestabilit(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri)
{
    // Both queries run on the write transaction, so c also reads changes made earlier in the same
    // batch.
    platform::db::Query c(w), q(w);
    c.setSql(QStringLiteral("select c.IDPROD, c.PRETINLEI, c.EURO, c.PRETPERKGRON, c.PRETPERKGEURO, r.DENUMIRE from PRETCATALOG c "
                            "left join PARTENERI r on r.IDPARTENER = c.IDPARTENER where c.IDPRETCATALOG = :id"));
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = :lei, COSTPRESTABILITEURO = :euro, PRETPERKG = :leikg, "
                            "PRETPERKGEURO = :eurokg, FURNIZOR = :furn where IDPROD = :p"));
    // The item comes from the catalogue row itself, not from r.idProd. When two selected rows
    // belong to one item, the later one overwrites the earlier.
    for (const RandPretCatalog& r : randuri) {
        c.set("id", r.idPretCatalog);
        c.open();
        if (c.eof())
            continue;
        // an empty cell writes null
        q.setVariant("p", c.field(0).value()).setVariant("lei", c.field(1).value()).setVariant("euro", c.field(2).value());
        // The field numbers follow the select order above, so a column added there shifts them.
        // FURNIZOR becomes null when the left join finds no partner.
        q.setVariant("leikg", c.field(3).value()).setVariant("eurokg", c.field(4).value()).setVariant("furn", c.field(5).value());
        c.close();
        q.execute();
    }
}

void FaPretImplicitAchizitii(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri)
{
    platform::db::Query q(w);
    // One statement sets and clears: with rows 5, 6 and 7 of an item and :id = 6, row 6 gets 'T',
    // rows 5 and 7 get 'F'. If several rows of one item are selected, the last one ends up as 'T'.
    // An id that is gone matches no item and changes nothing.
    q.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = iif(IDPRETCATALOG = :id, 'T', 'F') where IDPROD = "
                            "(select IDPROD from PRETCATALOG where IDPRETCATALOG = :id)"));
    pentruFiecare(q, randuri);
}

void AplicaFurnizorPreturi(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri, int idPartener)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRETCATALOG set IDPARTENER = :p where IDPRETCATALOG = :id"));
    q.set("p", idPartener);
    pentruFiecare(q, randuri);
}

void StergePreturiCatalog(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("delete from PRETCATALOG where IDPRETCATALOG = :id"));
    pentruFiecare(q, randuri);
}

QVector<PartenerGasit> CautaParteneri(platform::db::Transaction& tr, const QString& text)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where lower(DENUMIRE) like :t"));
    q.set("t", text.trimmed().toLower() + QLatin1Char('%'));
    q.open();
    QVector<PartenerGasit> out;
    // The name is trimmed only on the way out; the like above compares it as stored.
    for (; !q.eof(); q.next())
        out.push_back({q.field(0).asInt(), q.field(1).asString().trimmed()});
    return out;
}

} // namespace catalog
