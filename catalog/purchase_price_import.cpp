/*
 * Checks sheet rows against PRODUSE and loads purchase history or stock prices from them. Cells
 * are fetched by column index through celula, and amounts then go through numar, so a short row or
 * an unreadable amount does not stop the run. Both imports make one ScrieInBaza call per row,
 * count the calls that succeed and pass the running count to `progres`.
 */
#include "catalog/purchase_price_import.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace catalog {

namespace {

// Rows may differ in length: an index that is negative or past the end gives an empty text, as a
// blank cell does.
QString celula(const QStringList& rand, int coloana)
{
    return coloana >= 0 && coloana < rand.size() ? rand.at(coloana).trimmed() : QString();
}

// Text that is no number in the given locale, blank included, counts as 0. With a decimal comma
// "12,5" gives 12.5.
double numar(const QLocale& l, const QString& text)
{
    bool ok = false;
    const double v = l.toDouble(text, &ok);
    return ok ? v : 0;
}

} // namespace

std::vector<RandVerificare> VerificaArticole(const FoaieText& foaie, int coloanaCod, int coloanaDenumire,
                                             platform::db::Transaction& rTr)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select first 1 IDPROD, DENUMIRE from PRODUSE where IDPROD = :cod"));
    std::vector<RandVerificare> rezultat;
    for (const QStringList& rand : foaie) {
        RandVerificare v;
        v.cod = celula(rand, coloanaCod);
        v.denumireExcel = celula(rand, coloanaDenumire);
        q.set("cod", v.cod);
        q.open();
        if (q.eof()) {
            v.detaliu = QStringLiteral("Articol Lipsa");
        } else {
            // From here the table's own spelling of the code replaces the sheet's. The names are
            // compared exactly, so a difference in letter case alone is reported.
            v.cod = q["IDPROD"].asString();
            v.denumire = q["DENUMIRE"].asString();
            if (v.denumireExcel != v.denumire)
                v.detaliu = QStringLiteral("Denumire diferita");
        }
        q.close();
        rezultat.push_back(v);
    }
    return rezultat;
}

int ImportaIstoricAchizitii(const FoaieText& foaie, const ColoaneIstoricAchizitii& c, const ImportAchizitii& o,
                            platform::db::Transaction& rTr, platform::db::Transaction& wTr, shell::Mesaje& mesaje)
{
    platform::db::Query articol(rTr);
    articol.setSql(QStringLiteral("select count(*) from PRODUSE where IDPROD = :cod"));
    int importate = 0;
    for (const QStringList& rand : foaie) {
        const QString cod = celula(rand, c.cod);
        articol.set("cod", cod);
        articol.open();
        const bool exista = articol.field(0).asInt() > 0;
        articol.close();
        // Unknown codes are passed over without a message and are not counted.
        if (!exista)
            continue;
        const bool scris = shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("insert into ISTORICACHIZITII (DATA, IDPROD, CANTITATE, PRETACHIZITIE, FURNIZOR, "
                                    "OPERATOR, DATAOP, ORAOP) values (:data, :cod, :cant, :pret, :furn, :op, :azi, :ora)"));
            const QDate data = o.locala.toDate(celula(rand, c.data), QLocale::ShortFormat);
            // An unreadable date is stored as null and the row is still written.
            if (data.isValid())
                q.set("data", data);
            else
                q.setNull("data");
            q.set("cod", cod).set("cant", numar(o.locala, celula(rand, c.cantitate)));
            q.set("pret", numar(o.locala, celula(rand, c.pret))).set("furn", celula(rand, c.furnizor));
            q.set("op", o.operatorNume).set("azi", o.azi).set("ora", o.ora);
            q.execute();
        });
        if (scris) {
            ++importate;
            if (o.progres)
                o.progres(importate);
        }
    }
    return importate;
}

int ImportaPretStoc(const FoaieText& foaie, int coloanaCod, int coloanaPret, const ImportAchizitii& o,
                    platform::db::Transaction& wTr, shell::Mesaje& mesaje)
{
    int randuri = 0;
    for (const QStringList& rand : foaie) {
        const bool scris = shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
            platform::db::Query q(wTr);
            // Only lots priced 0 are touched, so once a row has given an item a nonzero price, a
            // later row with the same code changes nothing. A lot of 10 at 2.5 gets the value 25.
            q.setSql(QStringLiteral("update INART set PRETUNITAR = :p, PRETACHIZITIE = :p, VALOARE = CANTITATE * :p "
                                    "where IDPROD = :cod and PRETUNITAR = 0"));
            q.set("p", numar(o.locala, celula(rand, coloanaPret))).set("cod", celula(rand, coloanaCod));
            q.execute();
        });
        // The count is of successful writes, whether or not the code had a lot to price.
        if (scris) {
            ++randuri;
            if (o.progres)
                o.progres(randuri);
        }
    }
    return randuri;
}

} // namespace catalog
