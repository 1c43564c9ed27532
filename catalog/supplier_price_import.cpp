/*
 * Imports a price sheet into PRETCATALOG row by row. ImportaPreturiFurnizori looks up the item and
 * partner through rTr, turns the price cell into a number with pretCelula, lets PretImportat
 * derive the other price forms, and inserts the result through wTr. Each insert has its own
 * transaction, begun and ended inside the loop, so wTr must not carry other pending work of the
 * caller. The result counts the rows read and committed and lists those whose write was refused.
 */
#include "catalog/supplier_price_import.h"

#include "catalog/price_list_import.h"
#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "shell/core/transactions.h"

namespace catalog {

namespace {

// A row may hold fewer cells than the configured column; such a cell reads as empty, the same as a
// blank one.
QString celulaRand(platform::files::Worksheet& foaie, int rand, int coloana)
{
    const QStringList& r = foaie.row(rand);
    return coloana < r.size() ? r.at(coloana).trimmed() : QString();
}

// Used for derived amounts only; the price that was typed in is stored unrounded.
double rz(double x)
{
    return RotunjesteLa4(x, ModRotunjire::DeparteDeZero);
}

// greutate stays empty when GREUTATE is null; PretImportat then treats it like a weight of 0.
struct ArticolGasit {
    QString idProd, denumire;
    std::optional<double> greutate;
};

} // namespace

double pretCelula(const QString& text)
{
    if (const auto v = numarRomanesc(text))
        return *v;
    bool ok = false;
    const double v = text.toDouble(&ok);   // the neutral form of a number cell
    return ok ? v : 0;
}

FormePret PretImportat(int baza, double p, double r, std::optional<double> w)
{
    FormePret f;
    if (p == 0)
        return f;
    // Without a weight the per-piece bases leave the per-kg forms unset, while the per-kg bases
    // give 0 per piece, since the price is multiplied by 0.
    const double g = w.value_or(0);
    switch (baza) {
    case 1:   // "Pret in EURO"
        // With p = 10, r = 5 and a weight of 4: lei 50, lei per kg 12.5, euro per kg 2.5.
        f.euro = p;
        f.lei = rz(p * r);
        if (g > 0) {
            f.leiPeKg = rz(f.lei / g);
            f.euroPeKg = rz(p / g);
        }
        break;
    case 0:   // "Pret in RON"
        // The same item from the lei side: p = 50, r = 5, weight 4 gives euro 10, lei per kg 12.5,
        // euro per kg 2.5. The rate is a divisor here, so 0 has to be skipped.
        f.lei = p;
        if (r != 0)
            f.euro = rz(p / r);
        if (g > 0) {
            f.leiPeKg = rz(p / g);
            f.euroPeKg = rz(f.euro / g);
        }
        break;
    case 2:   // "Pret in RON/kg"
        // Goes from kg to piece first: p = 12.5 and weight 4 give lei 50, then at rate 5 euro 10
        // and euro per kg 2.5. Each step starts from the already rounded value before it.
        f.leiPeKg = p;
        f.lei = rz(p * g);
        if (r != 0)
            f.euro = rz(f.lei / r);
        if (g != 0)
            f.euroPeKg = rz(f.euro / g);
        break;
    case 3:   // "Pret in EURO/kg"
        // p = 2.5 with weight 4 gives euro 10, at rate 5 lei 50, and from that lei per kg 12.5.
        f.euroPeKg = p;
        f.euro = rz(p * g);
        f.lei = rz(r * f.euro);
        if (g != 0)
            f.leiPeKg = rz(f.lei / g);
        break;
    default:
        break;
    }
    return f;
}

QString RezultatImportPreturi::mesaj() const
{
    return QStringLiteral("S-au importat %1 articole din %2").arg(importate).arg(randuri);
}

RezultatImportPreturi ImportaPreturiFurnizori(platform::files::Worksheet& foaie, const SetariImportPreturi& s,
                                              platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                                              const std::function<void(int)>& progres)
{
    RezultatImportPreturi rez;
    platform::db::Query dupaCod(rTr), dupaNume(rTr), dupaCodExtern(rTr), partener(rTr);
    dupaCod.setSql(QStringLiteral("select first 1 IDPROD, DENUMIRE, GREUTATE from PRODUSE where lower(IDPROD) = lower(:t)"));
    dupaNume.setSql(QStringLiteral("select first 1 IDPROD, DENUMIRE, GREUTATE from PRODUSE where lower(DENUMIRE) = lower(:t)"));
    dupaCodExtern.setSql(QStringLiteral("select first 1 IDPROD, DENUMIRE, GREUTATE from PRODUSE where lower(CODARTFURN) = lower(:t)"));
    partener.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(DENUMIRE) = lower(:t)"));
    // An empty cell finds nothing without asking the database, so the next key is tried. The query
    // is closed after each lookup because the next row sets and opens it again.
    const auto cauta = [](platform::db::Query& q, const QString& t) -> std::optional<ArticolGasit> {
        if (t.isEmpty())
            return std::nullopt;
        q.set("t", t);
        q.open();
        std::optional<ArticolGasit> a;
        if (!q.eof())
            a = ArticolGasit{q["IDPROD"].asString(), q["DENUMIRE"].asString(),
                             q["GREUTATE"].isNull() ? std::nullopt : std::optional<double>(q["GREUTATE"].asDouble())};
        q.close();
        return a;
    };

    platform::db::Query insereaza(wTr), curataImplicit(wTr);
    insereaza.setSql(QStringLiteral(
        "insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, EURO, PRETINLEI, PRETPERKGRON, PRETPERKGEURO, BAZAPRET, "
        "IMPLICIT, NRZILELIV, CANTMIN, CANTMAX, OPERATOR, DATAOP, ORAOP) values (:id, :part, :prod, :euro, :lei, :leikg, "
        ":eurokg, :baza, :impl, 0, 0, 0, :op, :data, :ora)"));
    curataImplicit.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = null where IDPROD = :prod and IDPRETCATALOG <> :id"));
    // BAZAPRET stores the text of the basis, not its position.
    const QString baza = BazePret().value(s.baza);

    // Starts at the first sheet row, so a heading row is counted too. Progress is reported from 1
    // and also for rows that are then skipped.
    for (int r = 0; r < foaie.rowCount(); ++r) {
        ++rez.randuri;
        if (progres)
            progres(r + 1);
        const QString cod = celulaRand(foaie, r, s.cod);
        const QString nume = celulaRand(foaie, r, s.denumire);
        const QString furnizor = celulaRand(foaie, r, s.furnizor);
        std::optional<ArticolGasit> articol = cauta(dupaCod, cod);
        if (!articol)
            articol = cauta(dupaNume, nume);
        if (!articol)
            articol = cauta(dupaCodExtern, celulaRand(foaie, r, s.codExtern));
        // Such a row is in randuri but in neither importate nor neimportate; only rows with a
        // known item and a supplier text can be listed as refused.
        if (!articol || furnizor.isEmpty())
            continue;
        partener.set("t", furnizor);
        partener.open();
        const std::optional<int> idPartener = partener.eof() ? std::nullopt : std::optional<int>(partener["IDPARTENER"].asInt());
        partener.close();

        const FormePret f = PretImportat(s.baza, pretCelula(celulaRand(foaie, r, s.pret)), s.curs, articol->greutate);
        try {
            // a supplier that names no partner is refused like a failed write
            if (!idPartener)
                throw std::runtime_error("furnizor necunoscut");
            shell::IncepeTranzactie(wTr, true);
            const qint64 id = platform::db::generatorValue(wTr.database(), wTr, QStringLiteral("GEN_PRETCATALOG_ID"));
            insereaza.set("id", id).set("part", *idPartener).set("prod", articol->idProd);
            insereaza.set("euro", f.euro).set("lei", f.lei).set("leikg", f.leiPeKg).set("eurokg", f.euroPeKg).set("baza", baza);
            if (s.implicite)
                insereaza.set("impl", QStringLiteral("T"));
            else
                insereaza.setNull("impl");
            insereaza.set("op", s.operatorNume).set("data", s.data).set("ora", s.ora);
            insereaza.execute();
            // Runs in the transaction of the insert, so the new default and the clearing of the
            // old ones are kept or lost together. If the sheet names an item twice, the later row
            // ends up as the default.
            if (s.implicite) {
                curataImplicit.set("prod", articol->idProd).set("id", id);
                curataImplicit.execute();
            }
            // Counted only once the commit has returned; a commit that throws puts the row among
            // the refused ones.
            shell::CommitTranzactie(wTr, false);
            ++rez.importate;
        } catch (const std::exception&) {
            shell::RollbackTranzactie(wTr, false);
            rez.neimportate << articol->idProd + u' ' + articol->denumire + u' ' + furnizor;
        }
    }
    return rez;
}

} // namespace catalog
