/*
 * Carries out price actions on a batch of items: clearing prices, taking supplier prices over as
 * standard ones, swapping the two, and setting either by hand. CitestePreturiArticole reads the
 * rows first, and the actions then work from that snapshot without reading the prices again.
 * Missing amounts stay apart from zero, through numar when read and seteaza when written. Nothing
 * here commits or catches an error, so the caller must undo the transaction when an action throws,
 * or the items already done stay changed in it.
 */
#include "catalog/standard_price_actions.h"

#include "platform/db/query.h"

#include <stdexcept>

namespace catalog {

namespace {

// Null becomes nullopt, so that "no price" is not mistaken for a price of 0.
std::optional<double> numar(const platform::db::Query& q, const char* camp)
{
    if (q[camp].isNull())
        return std::nullopt;
    return q[camp].asDouble();
}

// The reverse of numar: a missing amount is written back as null.
void seteaza(platform::db::Query& q, const char* nume, const std::optional<double>& v)
{
    if (v)
        q.set(nume, *v);
    else
        q.setNull(nume);
}

// A value the action cannot do without: the whole batch fails on it.
double necesar(const std::optional<double>& v, const QString& idProd)
{
    // Only a missing value fails; a stored 0 passes.
    if (!v)
        throw std::runtime_error(QStringLiteral("Articolul %1 nu are pretul necesar operatiei.").arg(idProd).toStdString());
    return *v;
}

// The one rounding used for each converted amount, so that all forms of a price are rounded alike.
double rz(double x)
{
    return RotunjesteLa4(x, ModRotunjire::DeparteDeZero);
}

} // namespace

// The result follows the order of `idProd`, but codes that are not found are left out, so it can
// be shorter than the list and must not be matched to it by index. A code given twice is returned
// twice.
QVector<RandPreturiArticol> CitestePreturiArticole(platform::db::Transaction& rTr, const QStringList& idProd)
{
    QVector<RandPreturiArticol> out;
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select * from PRETURIARTICOLE where IDPROD = :p"));
    for (const QString& p : idProd) {
        q.set("p", p);
        q.open();
        // At most one row is taken per item, even if the query returned more.
        if (!q.eof()) {
            RandPreturiArticol r;
            r.idProd = q["IDPROD"].asString();
            r.pretImplicit = q["PRETIMPLICIT"].asString();
            r.costPrestabilit = numar(q, "COSTPRESTABILIT");
            r.costPrestabilitEuro = numar(q, "COSTPRESTABILITEURO");
            r.pretPerKg = numar(q, "PRETPERKG");
            r.pretPerKgEuro = numar(q, "PRETPERKGEURO");
            r.furnizor = q["FURNIZOR"].asString();
            r.arePret = q["ISPRET"].asInt() == 1;
            r.idPretCatalog = q["IDPRETCATALOG"].asInt();
            r.bazaPretFurn = q["BAZAPRETFURN"].asString();
            r.pronFurn = numar(q, "PRONFURN");
            r.peurFurn = numar(q, "PEURFURN");
            r.pronKgFurn = numar(q, "PRONKGFURN");
            r.peurKgFurn = numar(q, "PEURKGFURN");
            r.furnPret = q["FURNPRET"].asString();
            r.greutate = numar(q, "GREUTATE");
            out.append(r);
        }
        q.close();
    }
    return out;
}

void StergePreturiImplicite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri)
{
    platform::db::Query q(wTr);
    // Only rows marked as default go; the item's other catalogue prices stay.
    q.setSql(QStringLiteral("delete from PRETCATALOG where IDPROD = :p and IMPLICIT = 'T'"));
    for (const auto& r : randuri) {
        q.set("p", r.idProd);
        q.execute();
    }
}

void StergePreturiPrestabilite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri)
{
    platform::db::Query q(wTr);
    // The amounts become 0 and the supplier an empty text, not null. PRETIMPLICIT keeps its value.
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = 0, COSTPRESTABILITEURO = 0, PRETPERKG = 0, "
                            "PRETPERKGEURO = 0, FURNIZOR = '' where IDPROD = :p"));
    for (const auto& r : randuri) {
        q.set("p", r.idProd);
        q.execute();
    }
}

namespace {

// The item's standard set from the row's default supplier price.
void prestabilitDinAchizitie(platform::db::Query& q, const RandPreturiArticol& r)
{
    // Set on each call because SchimbaPreturile runs other statements on the same query in
    // between.
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = :lei, COSTPRESTABILITEURO = :euro, PRETPERKG = :leikg, "
                            "PRETPERKGEURO = :eurokg, FURNIZOR = :furn, PRETIMPLICIT = :baza where IDPROD = :p"));
    // The price in lei is the one amount that must exist; the other three may be missing and are
    // then written as null.
    q.set("lei", necesar(r.pronFurn, r.idProd));
    seteaza(q, "euro", r.peurFurn);
    seteaza(q, "leikg", r.pronKgFurn);
    seteaza(q, "eurokg", r.peurKgFurn);
    q.set("furn", r.furnPret).set("baza", r.bazaPretFurn).set("p", r.idProd);
    q.execute();
}

} // namespace

void AplicaAchizitiiCaPrestabilite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri)
{
    platform::db::Query q(wTr);
    for (const auto& r : randuri)
        if (r.arePret)
            prestabilitDinAchizitie(q, r);
}

// Swaps the two prices of an item: its standard price becomes the default catalogue price of its
// supplier, and its former default supplier price becomes the standard one. Both come from the
// snapshot in `r`, so writing the first does not spoil the second.
void SchimbaPreturile(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, const Stampila& st)
{
    platform::db::Query partener(wTr), q(wTr);
    partener.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(DENUMIRE) like :d"));
    for (const auto& r : randuri) {
        if (!r.arePret)
            continue;
        partener.set("d", r.furnizor.trimmed().toLower() + QLatin1Char('%'));
        partener.open();
        const std::optional<int> idPartener = partener.eof() ? std::nullopt : std::optional<int>(partener["IDPARTENER"].asInt());
        partener.close();
        // Without a partner to hold the new catalogue price the item is skipped, before anything
        // is written for it.
        if (!idPartener)
            continue;
        // Checked ahead of the item's first write; the standard price in euro is required here,
        // while the other forms may be null.
        const double euro = necesar(r.costPrestabilitEuro, r.idProd);
        // The old default mark is removed first, so the row inserted next is the item's only
        // default.
        q.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = null where IDPROD = :p"));
        q.set("p", r.idProd);
        q.execute();
        q.setSql(QStringLiteral("insert into PRETCATALOG (IDPARTENER, IDPROD, EURO, PRETINLEI, PRETPERKGRON, PRETPERKGEURO, "
                                "BAZAPRET, IMPLICIT, NRZILELIV, OPERATOR, DATAOP, ORAOP) values (:part, :p, :euro, :lei, "
                                ":leikg, :eurokg, :baza, 'T', 0, :op, :data, :ora)"));
        q.set("part", *idPartener).set("p", r.idProd).set("euro", euro);
        seteaza(q, "lei", r.costPrestabilit);
        seteaza(q, "leikg", r.pretPerKg);
        seteaza(q, "eurokg", r.pretPerKgEuro);
        q.set("baza", r.pretImplicit).set("op", st.operatorNume).set("data", st.data).set("ora", st.ora);
        q.execute();
        prestabilitDinAchizitie(q, r);
    }
}

// Works out all four forms of a price from one typed amount `p`: `baza` 0 is lei, 1 euro, 2 lei
// per kg, 3 euro per kg; `r` is lei per euro and `w` the item's weight. With baza 2, p 10, r 5 and
// w 2 the result is 20 lei, 4 euro, 10 lei per kg and 2 euro per kg.
FormePret PretManual(int baza, double p, double r, std::optional<double> w)
{
    // A missing weight and a weight of 0 are treated alike: forms that need the weight come out as
    // 0 instead of dividing by zero. For baza 2 and 3 this makes the lei and euro prices 0 too.
    const bool areW = w && *w != 0;
    const double g = areW ? *w : 0;
    FormePret f;
    switch (baza) {
    case 0:
        f.lei = p;
        // A rate of 0 gives 0 euro rather than a division by zero.
        f.euro = r != 0 ? rz(f.lei / r) : 0;
        break;
    case 1:
        f.euro = p;
        f.lei = rz(r * f.euro);
        break;
    case 2:
        f.leiPeKg = p;
        f.lei = areW ? rz(p * g) : 0;
        f.euro = r != 0 ? rz(f.lei / r) : 0;
        break;
    case 3:
        f.euroPeKg = p;
        f.euro = areW ? rz(p * g) : 0;
        f.lei = rz(r * f.euro);
        break;
    default:
        // An unknown base returns before the per-kg step, with no form worked out.
        return f;
    }
    // The typed per-kg form is left as typed; deriving it again from the rounded unit price could
    // shift it.
    if (baza != 2)
        f.leiPeKg = areW ? rz(f.lei / g) : 0;
    if (baza != 3)
        f.euroPeKg = areW ? rz(f.euro / g) : 0;
    return f;
}

void AplicaPretPrestabilitManual(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, int baza,
                                 double p, double r, const Stampila& st)
{
    platform::db::Query istoric(wTr), q(wTr);
    istoric.setSql(QStringLiteral("insert into ISTORICPRETURI (IDPROD, PRETPRESTABILIT, PRETACHIZITIERON, PRETACHIZITIEEURO, "
                                  "PRETPREKG, PRETPERKGEURO, FURNIZOR) values (:p, :baza, :lei, :euro, :leikg, :eurokg, :furn)"));
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = :lei, COSTPRESTABILITEURO = :euro, PRETPERKG = :leikg, "
                            "PRETPERKGEURO = :eurokg, CURSVALUTAR = :curs, DATAPRET = :data, OPERATORPRET = :op where IDPROD = :p"));
    for (const auto& rand : randuri) {
        // The outgoing prices are written to the history before the update replaces them, taken
        // from the snapshot and not from the table.
        istoric.set("p", rand.idProd);
        if (rand.pretImplicit.isEmpty())
            istoric.setNull("baza");
        else
            istoric.set("baza", rand.pretImplicit);
        seteaza(istoric, "lei", rand.costPrestabilit);
        seteaza(istoric, "euro", rand.costPrestabilitEuro);
        seteaza(istoric, "leikg", rand.pretPerKg);
        seteaza(istoric, "eurokg", rand.pretPerKgEuro);
        if (rand.furnizor.isEmpty())
            istoric.setNull("furn");
        else
            istoric.set("furn", rand.furnizor);
        istoric.execute();
        // The typed amount is the same for the whole batch but the weight is each item's own: 10
        // lei per kg gives 20 lei for an item of 2 kg and 30 lei for one of 3 kg.
        const FormePret f = PretManual(baza, p, r, rand.greutate);
        q.set("lei", f.lei).set("euro", f.euro).set("leikg", f.leiPeKg).set("eurokg", f.euroPeKg).set("curs", r);
        q.set("data", st.data).set("op", st.operatorNume).set("p", rand.idProd);
        q.execute();
    }
}

// Changes the catalogue row in place, found by its own id; no history row is written and the
// item's standard price is not touched.
void AplicaPretAchizitieManual(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, int baza,
                               double p, double r, const Stampila& st)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update PRETCATALOG set PRETINLEI = :lei, EURO = :euro, PRETPERKGRON = :leikg, PRETPERKGEURO = :eurokg, "
                            "OPERATOR = :op, DATAOP = :data, ORAOP = :ora where IDPRETCATALOG = :id"));
    for (const auto& rand : randuri) {
        // Id 0 stands for no catalogue row, so there is nothing to change.
        if (rand.idPretCatalog == 0)
            continue;
        const FormePret f = PretManual(baza, p, r, rand.greutate);
        q.set("lei", f.lei).set("euro", f.euro).set("leikg", f.leiPeKg).set("eurokg", f.euroPeKg);
        q.set("op", st.operatorNume).set("data", st.data).set("ora", st.ora).set("id", rand.idPretCatalog);
        q.execute();
    }
}

} // namespace catalog
