/*
 * Loads an item into an import row and works out its prices. IncarcaArticol must come first, as it
 * sets the item id, the price base and the mass that the rest depends on. CelMaiBunPret,
 * PretImplicit and CautaPretPart each find one price with its base and hand it to DerivaPretRand,
 * which fills in the other forms. The lookups only read the database; their results stay in the
 * row.
 */
#include "catalog/partner_item_code_pricing.h"

#include "catalog/item_card_prices.h"
#include "platform/db/query.h"
#include "shell/text/rounding.h"

namespace catalog {

namespace {

double rz2(double x)
{
    return shell::RotunjireZecimale(2, x);
}

double rz4(double x)
{
    return shell::RotunjireZecimale(4, x);
}

// The catalogue price in the catalogue row's own base; nullopt for another base.
std::optional<std::pair<int, double>> pretCatalog(const platform::db::Query& q)
{
    // Indexed by the base number, so the order must agree with PozitieBazaPret and with the cases
    // in DerivaPretRand.
    static const char* const coloane[] = {"PRETINLEI", "EURO", "PRETPERKGRON", "PRETPERKGEURO"};
    const int baza = PozitieBazaPret(q["BAZAPRET"].asString());
    if (baza < 0)
        return std::nullopt;
    const platform::db::Field f = q[QLatin1String(coloane[baza])];
    // A null price counts as 0 and is still returned, so the row is priced at 0; only an unknown
    // base gives no price.
    return std::pair<int, double>(baza, f.isNull() ? 0 : f.asDouble());
}

void codFurnizor(RandCodImport& r, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select first 1 CODEXTERN from CODURIEXTERNE where IDPARTENER = :part and IDPROD = :prod"));
    q.set("part", r.idPartener).set("prod", r.idProd);
    q.open();
    // Without a match the row keeps the supplier code it had.
    if (!q.eof())
        r.codArticolFurnizor = q["CODEXTERN"].asString();
}

} // namespace

// R is lei per euro and must not be 0, since bases 0 and 2 divide by it. With base 0, price 10,
// quantity 3, mass 4 and R 5, the row gets valRon 30, pretRonKg 2.5, pretEur 2, valEur 6 and
// pretEurKg 0.5.
void DerivaPretRand(RandCodImport& r, int baza, double pret, double R)
{
    const double M = r.masa;
    const auto valoare = [&r](double& v, double p) {
        // Tests whether a quantity is present, not whether it is zero: a quantity of 0 gives a
        // value of 0 and the derivation goes on.
        if (!r.cantitate)
            return false;
        v = rz2(p * *r.cantitate);
        return true;
    };
    const auto peKg = [M](double& v, double p) {
        if (M != 0)
            v = rz4(p / M);
    };
    switch (baza) {
    case 0:
        r.pretRon = pret;
        // Stopping here leaves just pretRon changed; the euro and per-kg prices still hold what
        // they had before.
        if (!valoare(r.valRon, r.pretRon))
            return;
        peKg(r.pretRonKg, r.pretRon);
        r.pretEur = rz4(r.pretRon / R);
        // The result can be ignored, as the check above has already shown that a quantity is
        // present.
        valoare(r.valEur, r.pretEur);
        peKg(r.pretEurKg, r.pretEur);
        break;
    // The mirror of base 0, multiplying by the rate: 2 euro at R 5 gives 10 lei.
    case 1:
        r.pretEur = pret;
        if (!valoare(r.valEur, r.pretEur))
            return;
        peKg(r.pretEurKg, r.pretEur);
        r.pretRon = rz4(r.pretEur * R);
        valoare(r.valRon, r.pretRon);
        peKg(r.pretRonKg, r.pretRon);
        break;
    case 2:
        r.pretRonKg = pret;
        // The unit price comes from the mass, so 2.5 lei/kg at mass 4 gives 10, and a mass of 0
        // gives 0. The per-kg price in lei stays exactly as given and is not recomputed.
        r.pretRon = rz4(r.pretRonKg * M);
        if (!valoare(r.valRon, r.pretRon))
            return;
        r.pretEur = rz4(r.pretRon / R);
        valoare(r.valEur, r.pretEur);
        peKg(r.pretEurKg, r.pretEur);
        break;
    case 3:
        r.pretEurKg = pret;
        r.pretEur = rz4(r.pretEurKg * M);
        if (!valoare(r.valEur, r.pretEur))
            return;
        r.pretRon = rz4(r.pretEur * R);
        valoare(r.valRon, r.pretRon);
        peKg(r.pretRonKg, r.pretRon);
        break;
    default:
        break;
    }
}

bool CelMaiBunPret(RandCodImport& r, double curs, platform::db::Transaction& rTr)
{
    static const char* const dupa[] = {"PRETINLEI", "EURO", "PRETPERKGRON", "PRETPERKGEURO"};
    const int baza = PozitieBazaPret(r.bazaPret);
    QString sql = QStringLiteral("select c.IDPARTENER, c.PRETINLEI, c.EURO, c.PRETPERKGRON, c.PRETPERKGEURO, c.BAZAPRET, "
                                 "p.DENUMIRE from PRETCATALOG c join PARTENERI p on p.IDPARTENER = c.IDPARTENER "
                                 "where c.IDPROD = :prod");
    // Zero prices are excluded, and null ones with them since null <> 0 is not true; otherwise a
    // supplier without a price would sort as the cheapest. With an unknown base there is no order,
    // and the first record returned is used.
    if (baza >= 0)
        sql += QStringLiteral(" and c.%1 <> 0 order by c.%1").arg(QLatin1String(dupa[baza]));
    platform::db::Query q(rTr);
    q.setSql(sql);
    q.set("prod", r.idProd);
    q.open();
    if (q.eof())
        return false;
    r.idPartener = q["IDPARTENER"].asInt();
    r.furnizor = q["DENUMIRE"].asString();
    // The row's base chose the record, but the price is read in the record's own base: picked by
    // its EURO column, a record kept in lei gives PRETINLEI, and the euro price is derived again.
    // It must be read before close().
    const auto pret = pretCatalog(q);
    q.close();
    if (pret)
        DerivaPretRand(r, pret->first, pret->second, curs);
    codFurnizor(r, rTr);
    return true;
}

void PretImplicit(RandCodImport& r, double curs, bool cautaPartener, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select FURNIZOR, PRETIMPLICIT, COSTPRESTABILIT, COSTPRESTABILITEURO, PRETPERKG, PRETPERKGEURO "
                            "from PRODUSE where IDPROD = :prod"));
    q.set("prod", r.idProd);
    q.open();
    if (q.eof())
        return;
    r.furnizor = q["FURNIZOR"].asString();
    const int baza = PozitieBazaPret(q["PRETIMPLICIT"].asString());
    // The same four bases in the same order as in the catalogue, but under the column names of
    // PRODUSE.
    static const char* const coloane[] = {"COSTPRESTABILIT", "COSTPRESTABILITEURO", "PRETPERKG", "PRETPERKGEURO"};
    const double pret = baza >= 0 && !q[QLatin1String(coloane[baza])].isNull() ? q[QLatin1String(coloane[baza])].asDouble() : 0;
    // Closed because the same query object takes the partner lookup next; everything needed from
    // the item has been copied by now.
    q.close();
    // The item holds its supplier only as a name, so the id has to be searched for, ignoring case.
    // With no match idPartener stays as it was.
    if (cautaPartener) {
        q.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(DENUMIRE) = lower(:den)"));
        q.set("den", r.furnizor.trimmed());
        q.open();
        if (!q.eof())
            r.idPartener = q["IDPARTENER"].asInt();
        q.close();
    }
    if (baza >= 0)
        DerivaPretRand(r, baza, pret, curs);
}

void AplicaPret(RandCodImport& r, bool celMaiBun, double curs, platform::db::Transaction& rTr)
{
    if (celMaiBun)
        CelMaiBunPret(r, curs, rTr);
    else
        PretImplicit(r, curs, false, rTr);
}

void CautaPretPart(RandCodImport& r, double curs, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select first 1 PRETINLEI, EURO, PRETPERKGRON, PRETPERKGEURO, BAZAPRET from PRETCATALOG "
                            "where IDPROD = :prod and IDPARTENER = :part"));
    q.set("prod", r.idProd).set("part", r.idPartener);
    q.open();
    // Leaves before the code lookup, so without a catalogue record both the prices and the
    // supplier code remain.
    if (q.eof())
        return;
    const auto pret = pretCatalog(q);
    q.close();
    if (pret)
        DerivaPretRand(r, pret->first, pret->second, curs);
    codFurnizor(r, rTr);
}

void GolesteArticol(RandCodImport& r)
{
    // A new text field describing the item must be added to this list, or it survives from the
    // previous item.
    for (QString* t : {&r.idProd, &r.denumire, &r.um, &r.codIntern, &r.calitate, &r.tipArticol, &r.codProducator,
                       &r.furnizor, &r.bazaPret, &r.grupa})
        t->clear();
    r.pretRon = r.pretEur = r.pretRonKg = r.pretEurKg = r.valRon = r.valEur = r.masa = 0;
    r.idPartener = 0;
}

bool IncarcaArticol(RandCodImport& r, const QString& idProd, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    // The inner join on UM means an item whose unit is not found there is reported as missing too.
    q.setSql(QStringLiteral("select p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.CODINTERN, p.CALITATEMATERIAL, p.TIPARTICOL, "
                            "p.CODARTFURN, p.PRETIMPLICIT, p.GREUTATE, p.GRUPA from PRODUSE p join UM u on u.IDUM = p.IDUM "
                            "where p.IDPROD = :prod"));
    q.set("prod", idProd);
    q.open();
    if (q.eof())
        return false;
    r.idProd = q["IDPROD"].asString().trimmed();
    r.denumire = q["DENUMIRE"].asString();
    r.um = q["UM"].asString();
    r.codIntern = q["CODINTERN"].asString();
    r.calitate = q["CALITATEMATERIAL"].asString();
    r.tipArticol = q["TIPARTICOL"].asString();
    r.codProducator = q["CODARTFURN"].asString();
    r.bazaPret = q["PRETIMPLICIT"].asString();
    // A null weight becomes 0, which DerivaPretRand takes as unknown and so skips dividing by it.
    r.masa = q["GREUTATE"].isNull() ? 0 : q["GREUTATE"].asDouble();
    r.grupa = q["GRUPA"].asString();
    return true;
}

} // namespace catalog
