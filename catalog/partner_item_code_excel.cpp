/*
 * Reads a sheet of codes into priced rows and writes chosen results back to the database.
 * CitesteCoduriImport finds each row's item, loads it, then prices it; the status it leaves
 * decides which rows the two price write-backs accept. The write-backs work on the same row list
 * and neither start nor commit a transaction, which is left to the caller.
 */
#include "catalog/partner_item_code_excel.h"

#include "catalog/item_card_prices.h"
#include "catalog/item_import_read.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"

namespace catalog {

namespace {

// Only the column is checked here, so a short row gives empty text; the row index must already be
// below rowCount().
QString celula(platform::files::Worksheet& foaie, int rand, int coloana)
{
    const QStringList& r = foaie.row(rand);
    return coloana >= 0 && coloana < r.size() ? r.at(coloana) : QString();
}

// Each variant takes one parameter, :k, which must be lower-cased to match the lower() on the
// column. The first three need the whole code to match, while the name search accepts a part:
// "surub" finds "Surub M8". No order is set, so among several matches the database picks which one
// comes first.
QString cautare(ImportDupa dupa)
{
    switch (dupa) {
    case ImportDupa::CodClient:
        return QStringLiteral("select first 1 IDPROD from CODURIEXTERNEC where lower(CODEXTERN) = :k");
    case ImportDupa::CodFurnizor:
        return QStringLiteral("select first 1 IDPROD from CODURIEXTERNE where lower(CODEXTERN) = :k");
    case ImportDupa::CodKorvane:
        return QStringLiteral("select first 1 IDPROD from PRODUSE where lower(IDPROD) = :k");
    case ImportDupa::DenumireKorvane:
        break;
    }
    return QStringLiteral("select first 1 IDPROD from PRODUSE where lower(DENUMIRE) like '%' || :k || '%'");
}

} // namespace

const QStringList& VariantaImportDupa()
{
    // The order follows the ImportDupa values 0 to 3; change both together, or a position in this
    // list no longer names its variant.
    static const QStringList v{QStringLiteral("Cod articol client"), QStringLiteral("Cod articol furnizor"),
                               QStringLiteral("Cod articol Korvane"), QStringLiteral("Denumire articol Korvane")};
    return v;
}

std::vector<RandCodImport> CitesteCoduriImport(platform::files::Worksheet& foaie, const SetariImportCoduri& s,
                                               platform::db::Transaction& rTr, const std::function<void(int)>& progres)
{
    platform::db::Query potrivire(rTr);
    potrivire.setSql(cautare(s.dupa));
    std::vector<RandCodImport> randuri;
    // dePeLa counts from 1 and the sheet index from 0: the default 2 starts at index 1, leaving
    // out one row, and 0 or less starts at the top.
    const int primul = std::max(0, s.dePeLa - 1);
    for (int i = primul; i < foaie.rowCount(); ++i) {
        // Appended before anything can throw, so the result has one entry per sheet row read, in
        // sheet order, even where reading fails. A row that fails before its item is settled keeps
        // an empty status.
        randuri.emplace_back();
        RandCodImport& r = randuri.back();
        try {
            r.codImport = celula(foaie, i, s.coloanaCod).trimmed();
            r.cantitate = numarCelula(celula(foaie, i, s.coloanaCantitate));
            potrivire.set("k", r.codImport.toLower());
            potrivire.open();
            // The id and the found flag are taken before close(), because both depend on the open
            // cursor.
            const QString idProd = potrivire.eof() ? QString() : potrivire["IDPROD"].asString();
            const bool gasit = !potrivire.eof();
            potrivire.close();
            // A code may match and still end as LipsaArticol, when IncarcaArticol finds no item
            // with its unit for that id.
            if (!gasit || !IncarcaArticol(r, idProd, rTr)) {
                r.status = StatusCodImport::LipsaArticol;
            } else {
                // Set before pricing, so a row without a price, or whose pricing throws, still
                // counts as Succes.
                r.status = StatusCodImport::Succes;
                if (s.celMaiBunPret)
                    CelMaiBunPret(r, s.curs, rTr);
                else
                    PretImplicit(r, s.curs, true, rTr);
            }
        } catch (const std::exception&) {
            // the row stays as far as it was filled
            if (potrivire.isOpen())
                potrivire.close();
        }
        // Reached after a failed row as well, and counted from the first row read, not from the
        // top of the sheet.
        if (progres)
            progres(i - primul + 1);
    }
    return randuri;
}

void AplicaCorespondentaClient(std::vector<RandCodImport>& randuri, int idClient, platform::db::Transaction& wTr)
{
    platform::db::Query q(wTr);
    // The partner is not part of the match: where the item and code already exist, that record is
    // overwritten, its IDPARTENER included.
    q.setSql(QStringLiteral("update or insert into CODURIEXTERNEC (IDPROD, POZITIA, IDPARTENER, CODBARE, CODEXTERN, IDUM, "
                            "PARITATE, CANTITATE, DENPROD) values (:prod, :poz, :part, '', :cod, 0, 1, 0, :den) "
                            "matching (IDPROD, CODEXTERN)"));
    for (size_t i = 0; i < randuri.size(); ++i) {
        RandCodImport& r = randuri[i];
        if (r.idProd.isEmpty() || r.codImport.isEmpty())
            continue;
        // The position is the row's place in the whole list, so skipped rows leave gaps: if the
        // second of three rows has no item, 1 and 3 are written.
        q.set("prod", r.idProd).set("poz", static_cast<int>(i) + 1).set("part", idClient).set("cod", r.codImport);
        q.set("den", r.denumire);
        q.execute();
        r.status = StatusCodImport::Succes;
    }
}

int RandFaraFurnizor(const std::vector<RandCodImport>& randuri)
{
    // Looks at the partner id and not the supplier's name: a row whose name matched no partner
    // counts as lacking one, whatever its status.
    for (size_t i = 0; i < randuri.size(); ++i)
        if (randuri[i].idPartener == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

void AdaugaPreturiAchizitii(const std::vector<RandCodImport>& randuri, const Operator& op, platform::db::Transaction& wTr)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update or insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, EURO, PRETPERKGRON, "
                            "PRETPERKGEURO, BAZAPRET, OPERATOR, DATAOP, ORAOP) values (:part, :prod, :lei, :euro, :leikg, "
                            ":eurokg, :baza, :op, :data, :ora) matching (IDPARTENER, IDPROD)"));
    for (const RandCodImport& r : randuri) {
        // An empty status compares unequal to Succes, so rows that were never settled are skipped
        // along with LipsaArticol and Alocat.
        if (r.status != StatusCodImport::Succes)
            continue;
        q.set("part", r.idPartener).set("prod", r.idProd).set("lei", r.pretRon).set("euro", r.pretEur);
        q.set("leikg", r.pretRonKg).set("eurokg", r.pretEurKg).set("baza", r.bazaPret);
        q.set("op", op.nume).set("data", op.azi).set("ora", op.ora);
        q.execute();
    }
}

void AplicaPreturiImplicite(const std::vector<RandCodImport>& randuri, double curs, const Operator& op,
                            platform::db::Transaction& wTr)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update PRODUSE set COSTPRESTABILITEURO = :euro, COSTPRESTABILIT = :lei, PRETPERKG = :leikg, "
                            "PRETPERKGEURO = :eurokg, PRETIMPLICIT = :baza, IDPRETIMPLICIT = :idbaza, CURSVALUTAR = :curs, "
                            "DATAPRET = :data, OPERATORPRET = :op, FURNIZOR = :furn where IDPROD = :prod"));
    for (const RandCodImport& r : randuri) {
        if (r.status != StatusCodImport::Succes || r.idProd.isEmpty())
            continue;
        const int baza = PozitieBazaPret(r.bazaPret);
        q.set("euro", r.pretEur).set("lei", r.pretRon).set("leikg", r.pretRonKg).set("eurokg", r.pretEurKg);
        q.set("baza", r.bazaPret);
        // Null marks a base text outside the four known ones; 0 could not, being the position of
        // the first base.
        if (baza >= 0)
            q.set("idbaza", baza);
        else
            q.setNull("idbaza");
        // The supplier is stored by name, which is what PretImplicit later reads back and looks up
        // among the partners.
        q.set("curs", curs).set("data", op.azi).set("op", op.nume).set("furn", r.furnizor).set("prod", r.idProd);
        q.execute();
    }
}

} // namespace catalog
