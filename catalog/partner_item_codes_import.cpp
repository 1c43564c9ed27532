/*
 * Turns a partner's price-list style sheet into item pairings and writes them to that partner's
 * code table. The reader makes one record per sheet row and fills in the item where the partner's
 * code is already registered. For rows still unpaired, the lookups by code or by prefix offer
 * items, and a row needs its idProd set before the save, which passes over rows without one. The
 * same TipCoduriPartener must go to the reader and the save, since it selects the table both work
 * on. Reading swallows database errors row by row, while the save lets them out to the caller.
 */
#include "catalog/partner_item_codes_import.h"

#include "platform/db/query.h"
#include "platform/files/workbook.h"

namespace catalog {

namespace {

// A table name cannot be bound as a parameter, so it is spliced into the SQL; it comes only from
// these two constants. Each value other than Clienti selects the supplier table.
QString tabela(TipCoduriPartener tip)
{
    return tip == TipCoduriPartener::Clienti ? QStringLiteral("CODURIEXTERNEC") : QStringLiteral("CODURIEXTERNE");
}

QString celula(platform::files::Worksheet& foaie, int rand, int coloana)
{
    const QStringList& r = foaie.row(rand);
    // A short row or a negative column gives empty text: with three cells, columns 0 to 2 are read
    // and 3 or -1 is empty.
    return coloana >= 0 && coloana < r.size() ? r.at(coloana).trimmed() : QString();
}

// Items with both units in UM.
const QString kArticoleCuUm = QStringLiteral(
    "select p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM from PRODUSE p join UM u on u.IDUM = p.IDUM "
    "join UM s on s.IDUM = p.IDUMSEC where ");

// Needs a query standing on a row whose select exposes IDPROD, DENUMIRE and UM; the unit's name
// carries the alias UM because both tables have a DENUMIRE.
ArticolCuUm articol(const platform::db::Query& q)
{
    return {q["IDPROD"].asString().trimmed(), q["DENUMIRE"].asString().trimmed(), q["UM"].asString().trimmed()};
}

} // namespace

std::vector<RandCodPartener> CitesteCoduriPartener(platform::files::Worksheet& foaie, const ColoaneCoduriPartener& c,
                                                   TipCoduriPartener tip, int idPartener, platform::db::Transaction& rTr,
                                                   const std::function<void(int)>& progres)
{
    platform::db::Query q(rTr);
    // One code may be registered for several items, so only one row is taken, with no order
    // requested. Only the main unit is joined here, so an item without a secondary unit is still
    // paired, unlike in the lookups below.
    q.setSql(QStringLiteral("select first 1 p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM from %1 c "
                            "join PRODUSE p on p.IDPROD = c.IDPROD join UM u on u.IDUM = p.IDUM "
                            "where c.IDPARTENER = :part and c.CODEXTERN = :cod")
                 .arg(tabela(tip)));
    std::vector<RandCodPartener> randuri;
    // dePeLa counts from 1: the default 2 starts at index 1, below a heading row, and 0 or less
    // starts at the first row.
    const int primul = std::max(0, c.dePeLa - 1);
    for (int i = primul; i < foaie.rowCount(); ++i) {
        // The record is added before the query runs, so a row whose lookup fails still keeps its
        // sheet texts.
        randuri.emplace_back();
        RandCodPartener& r = randuri.back();
        r.codPartener = celula(foaie, i, c.cod);
        r.denumirePartener = celula(foaie, i, c.denumire);
        r.cantitate = celula(foaie, i, c.cantitate);
        r.codProducator = celula(foaie, i, c.codProducator);
        r.codKorvaneImport = celula(foaie, i, c.codKorvane);
        r.producator = celula(foaie, i, c.producator);
        try {
            q.set("part", idPartener).set("cod", r.codPartener);
            q.open();
            if (!q.eof()) {
                r.inregistrat = true;
                const ArticolCuUm a = articol(q);
                r.idProd = a.idProd;
                r.denumire = a.denumire;
                r.um = a.um;
            }
            // The query is reused for the next row, so it is closed here and, after an error, in
            // the handler.
            q.close();
        } catch (const std::exception&) {
            // the row stays as far as it was read
            if (q.isOpen())
                q.close();
        }
        // Also called for rows whose lookup failed; the count starts at 1 whatever the starting
        // row.
        if (progres)
            progres(i - primul + 1);
    }
    return randuri;
}

std::optional<ArticolCuUm> ArticolDupaCod(const QString& cod, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(kArticoleCuUm + QStringLiteral("lower(p.IDPROD) = lower(:cod)"));
    q.set("cod", cod.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return articol(q);
}

QList<ArticolCuUm> ArticoleCuPrefix(const QString& text, bool dupaDenumire, int cate, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(kArticoleCuUm + (dupaDenumire ? QStringLiteral("lower(p.DENUMIRE) starting with lower(:t)")
                                           : QStringLiteral("lower(p.IDPROD) starting with lower(:t)")));
    q.set("t", text);
    QList<ArticolCuUm> gasite;
    // The limit is tested before a row is read, so a `cate` of 0 returns nothing. An empty text is
    // a prefix of every code, which leaves only this limit to bound the list.
    for (q.open(); !q.eof() && gasite.size() < cate; q.next())
        gasite << articol(q);
    return gasite;
}

QList<PartenerGasit> ParteneriCuPrefix(const QString& text, int cate, platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where IDPARTENER <> 0 and "
                            "lower(DENUMIRE) starting with lower(:t)"));
    q.set("t", text);
    QList<PartenerGasit> gasiti;
    for (q.open(); !q.eof() && gasiti.size() < cate; q.next())
        gasiti.append({q["IDPARTENER"].asInt(), q["DENUMIRE"].asString()});
    return gasiti;
}

void SalveazaCoduriPartener(const std::vector<RandCodPartener>& randuri, TipCoduriPartener tip, int idPartener,
                            platform::db::Transaction& wTr)
{
    platform::db::Query cod(wTr), produs(wTr);
    // When the item and code pair exists, its row is updated in all listed columns, so the
    // constants for bar code, unit, parity and quantity replace what was stored.
    cod.setSql(QStringLiteral("update or insert into %1 (IDPROD, POZITIA, IDPARTENER, CODBARE, CODEXTERN, IDUM, PARITATE, "
                              "CANTITATE, DENPROD) values (:prod, :poz, :part, '', :cod, 0, 1, 0, :den) "
                              "matching (IDPROD, CODEXTERN)")
                   .arg(tabela(tip)));
    produs.setSql(QStringLiteral("update PRODUSE set CODARTFURN = :codp, OBSERVATII = :obs where IDPROD = :prod"));
    for (size_t i = 0; i < randuri.size(); ++i) {
        const RandCodPartener& r = randuri[i];
        if (r.idProd.isEmpty())
            continue;
        // The position is the row's place in the whole list, so skipped rows leave gaps: if rows 1
        // and 3 are paired, they get 1 and 3.
        cod.set("prod", r.idProd).set("poz", static_cast<int>(i) + 1).set("part", idPartener);
        cod.set("cod", r.codPartener).set("den", r.denumirePartener);
        cod.execute();
        if (r.aplicaCodProducator) {
            produs.set("codp", r.codProducator).set("obs", r.producator).set("prod", r.idProd);
            produs.execute();
        }
    }
}

} // namespace catalog
