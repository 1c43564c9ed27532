/*
 * Turns worksheet rows into price list lines by finding each row's item or service in the
 * database. A search text and one of three queries are chosen per row, and only a match goes on to
 * have its price read. A row without a match is passed over without a message, whatever its price
 * cell holds. A matched row with an unreadable price ends the run, and the lines gathered before
 * it are still returned with the error.
 */
#include "catalog/price_list_import.h"

#include "platform/db/query.h"
#include "platform/files/workbook.h"

#include <QRegularExpression>

namespace catalog {

namespace {

// A row ends at its last filled cell: the columns past it are empty.
QString celulaFoaie(platform::files::Worksheet& foaie, int rand, int coloana)
{
    const QStringList& r = foaie.row(rand);
    return coloana < r.size() ? r.at(coloana) : QString();
}

} // namespace

std::optional<double> numarRomanesc(const QString& text)
{
    static const QRegularExpression forma(QStringLiteral(R"(^[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?$)"));
    if (!forma.match(text).hasMatch())
        return std::nullopt;
    QString c = text;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);
    // Reached by text that fits the pattern but not a double, such as "1e999".
    if (!ok)
        return std::nullopt;
    return v;
}

RezultatImportLista ImportaLiniiLista(platform::files::Worksheet& foaie, const ColoaneImportLista& coloane,
                                      const QString& bazaPret, platform::db::Transaction& rTr, int liniiExistente,
                                      const std::function<void(int)>& progres)
{
    RezultatImportLista rezultat;
    platform::db::Query dupaNume(rTr), dupaCod(rTr), serviciu(rTr);
    // The ordering with "first 1" makes duplicates predictable: of two items with the same name
    // the lowest IDPROD wins. The inner join means an item without a matching UM row is not found.
    dupaNume.setSql(QStringLiteral("select first 1 p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM from PRODUSE p join UM u on u.IDUM = p.IDUM "
                                   "where upper(p.DENUMIRE) = upper(:t) order by p.IDPROD"));
    dupaCod.setSql(QStringLiteral("select first 1 p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM from PRODUSE p join UM u on u.IDUM = p.IDUM "
                                  "where upper(p.IDPROD) = upper(:t) order by p.IDPROD"));
    serviciu.setSql(QStringLiteral("select first 1 ID, DENUMIRE, UM from SERVICIIFACTURATE where upper(DENUMIRE) = upper(:t) order by ID"));

    for (int r = 0; r < foaie.rowCount(); ++r) {
        if (progres)
            progres(r + 1);
        const QString nume = celulaFoaie(foaie, r, coloane.denumire).trimmed();
        platform::db::Query* q = nullptr;
        // A service is searched by name even when the name is blank; the code column is used only
        // for goods.
        if (coloane.servicii)
            q = &serviciu;
        else if (!nume.isEmpty())
            q = &dupaNume;
        else
            q = &dupaCod;
        const QString cautat = (coloane.servicii || !nume.isEmpty()) ? nume : celulaFoaie(foaie, r, coloane.cod).trimmed();
        q->set("t", cautat);
        q->open();
        const bool gasit = !q->eof();
        LiniePret l;
        if (gasit) {
            l.serviciu = coloane.servicii;
            l.denumire = (*q)["DENUMIRE"].asString().trimmed();
            l.um = (*q)["UM"].asString().trimmed();
            if (l.serviciu)
                l.idServiciu = (*q)["ID"].asInt();
            else
                l.idProd = (*q)["IDPROD"].asString();
        }
        // The values were copied into `l` above, so the query can be closed here and used again
        // for a later row.
        q->close();
        if (!gasit)
            continue;
        const QString celula = celulaFoaie(foaie, r, coloane.pret);
        const auto pret = numarRomanesc(celula);
        if (!pret) {
            rezultat.eroare = QStringLiteral("'%1' nu este o valoare numerica valida").arg(celula);
            break;
        }
        l.pret = *pret;
        l.bazaPret = bazaPret;
        // Counts lines added, not sheet rows: with 4 existing lines and three rows of which the
        // second finds nothing, the new lines are 5 and 6.
        l.pozitia = liniiExistente + rezultat.linii.size() + 1;
        rezultat.linii.append(l);
    }
    return rezultat;
}

} // namespace catalog
