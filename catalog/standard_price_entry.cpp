/*
 * Changes an item's standard purchase price in PRODUSE and can copy it into PRETCATALOG as the
 * default supplier price. A typed price passes through PretPrestabilit, which yields its lei, euro
 * and per-kg forms, and AplicaPretPrestabilit stores them once the old set has gone into
 * ISTORICPRETURI. The basis index written by AplicaBazaPretPrestabilit decides how the next typed
 * price is read, so an item needs a basis before it can take a price. Nothing here commits.
 */
#include "catalog/standard_price_entry.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"

#include <stdexcept>

namespace catalog {

// Puts p into the one form the basis names and lets DerivaPret work out the others from the rate
// and weight. With baza 2 and p 12.5, leiPeKg starts as 12.5 and the rest follow from it. An index
// outside 0..3 returns before the derivation, so p is dropped.
FormePret PretPrestabilit(int baza, double p, double r, std::optional<double> w)
{
    FormePret f;
    switch (baza) {
    case 0: f.lei = p; break;
    case 1: f.euro = p; break;
    case 2: f.leiPeKg = p; break;
    case 3: f.euroPeKg = p; break;
    default: return f;
    }
    DerivaPret(f, baza, r, w.value_or(0), false);
    return f;
}

void AplicaPretPrestabilit(platform::db::Transaction& w, const QString& idProd, const PretPrestabilitNou& nou,
                           const Stampila& st)
{
    platform::db::Query c(w);
    c.setSql(QStringLiteral("select IDPRETIMPLICIT, GREUTATE from PRODUSE where IDPROD = :p"));
    c.set("p", idProd);
    c.open();
    // A missing item and a null basis both end here, ahead of the first write, so the throw leaves
    // no history row behind.
    if (c.eof() || c.field(0).isNull())
        throw std::runtime_error("Articolul " + idProd.toStdString() + " nu are baza de pret prestabilit");
    const int baza = c.field(0).asInt();
    const std::optional<double> greutate = c.field(1).isNull() ? std::nullopt : std::optional<double>(c.field(1).asDouble());
    c.close();

    // The history row is copied from PRODUSE itself, so it must come before the update below,
    // which overwrites the old prices, rate, supplier, date and operator.
    platform::db::Query h(w);
    h.setSql(QStringLiteral("insert into ISTORICPRETURI (IDPROD, PRETPRESTABILIT, PRETACHIZITIERON, PRETACHIZITIEEURO, PRETPREKG, "
                            "PRETPERKGEURO, CURSVALUTAR, FURNIZOR, DATAPRET, OPERATORPRET) "
                            "select IDPROD, PRETIMPLICIT, COSTPRESTABILIT, COSTPRESTABILITEURO, PRETPERKG, PRETPERKGEURO, "
                            "CURSVALUTAR, FURNIZOR, DATAPRET, OPERATORPRET from PRODUSE where IDPROD = :p"));
    h.set("p", idProd);
    h.execute();

    const FormePret f = PretPrestabilit(baza, nou.pret, nou.curs, greutate);
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILIT = :lei, COSTPRESTABILITEURO = :euro, PRETPERKG = :leikg, "
                            "PRETPERKGEURO = :eurokg, CURSVALUTAR = :curs, FURNIZOR = :furn, DATAPRET = :d, OPERATORPRET = :op "
                            "where IDPROD = :p"));
    q.set("lei", f.lei).set("euro", f.euro).set("leikg", f.leiPeKg).set("eurokg", f.euroPeKg).set("curs", nou.curs);
    q.set("furn", nou.furnizor).set("d", st.data).set("op", st.operatorNume).set("p", idProd);
    q.execute();
}

void AplicaBazaPretPrestabilit(platform::db::Transaction& w, const QString& idProd, int baza)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSE set PRETIMPLICIT = :b, IDPRETIMPLICIT = :i where IDPROD = :p"));
    q.set("b", BazePret().value(baza)).set("i", baza).set("p", idProd);
    q.execute();
}

void BlocheazaPretPrestabilit(platform::db::Transaction& w, const QStringList& coduri, bool blocat)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSE set BLOCATPRET = :b where IDPROD = :p"));
    for (const QString& c : coduri) {
        // The unlocked state is stored as null, not as a second letter.
        if (blocat)
            q.set("b", "T");
        else
            q.setNull("b");
        q.set("p", c);
        q.execute();
    }
}

bool PretImplicitDinPrestabilit(platform::db::Database& db, platform::db::Transaction& w, const QString& idProd,
                                const Stampila& st)
{
    // The names are compared without regard to case, and the item's supplier text is trimmed
    // first. No match returns before a generator value is drawn.
    platform::db::Query c(w);
    c.setSql(QStringLiteral("select first 1 r.IDPARTENER from PRODUSE p join PARTENERI r "
                            "on lower(r.DENUMIRE) = lower(trim(p.FURNIZOR)) where p.IDPROD = :p"));
    c.set("p", idProd);
    c.open();
    if (c.eof())
        return false;
    const int partener = c.field(0).asInt();
    c.close();
    const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("GEN_PRETCATALOG_ID"), db, w, 1);
    platform::db::Query q(w);
    q.setSql(QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, EURO, PRETINLEI, PRETPERKGRON, "
                            "PRETPERKGEURO, BAZAPRET, IMPLICIT, NRZILELIV, CANTMIN, CANTMAX, OPERATOR, DATAOP, ORAOP) "
                            "select :id, :r, IDPROD, COSTPRESTABILITEURO, COSTPRESTABILIT, PRETPERKG, PRETPERKGEURO, PRETIMPLICIT, "
                            "'T', 0, 0, 0, :op, :d, :o from PRODUSE where IDPROD = :p"));
    q.set("id", id).set("r", partener).set("op", st.operatorNume).set("d", st.data).set("o", st.ora).set("p", idProd);
    q.execute();
    // Takes the mark off the item's other rows, whatever their supplier; leaving out the new id
    // keeps the row just inserted as the default.
    platform::db::Query n(w);
    n.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = null where IDPROD = :p and IDPRETCATALOG <> :id"));
    n.set("p", idProd).set("id", id);
    n.execute();
    return true;
}

} // namespace catalog
