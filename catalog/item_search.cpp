/*
 * Builds and opens the item list from a filter. The column choice picks one lower-cased
 * expression, used both to match and to sort; the typed text decides between a prefix test and a
 * LIKE pattern; an optional restriction adds a condition on the user's groups. The SQL and its
 * parameters are made in separate functions, which must agree on which parameters exist.
 */
#include "catalog/item_search.h"

#include "shell/core/settings_lookup.h"

namespace catalog {

namespace {

// UM is joined three times, for the main, secondary and delivery units; left joins keep items that
// lack one. The text ends in a space because the where clause is appended directly.
const QString kColoane = QStringLiteral(
    "select p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.IDUM, p.IDUMSEC, us.DENUMIRE as UMSEC, p.PARITATE, p.IDUMLIV, "
    "ul.DENUMIRE as UMLIV, u.CODEFACTURA, p.CODINTERN, p.CALITATEMATERIAL, p.CATEGORIE, p.PACHET, p.CALMATOBL, "
    "p.TIPARTICOL, p.CODARTFURN, p.DENUMIREENGLEZA, p.DENTIPARIBIL, p.OBSERVATII, p.GRUPA, p.IDGRUPAP, "
    "p.GRUPAMATPRIME, p.CODBARE, p.ISCODBAREUNIC, p.GREUTATE, p.AMBALAJ, p.NRBUC, p.GREUTATEABRUTAMBALAJ, "
    "p.MASANETA_LUNG, p.UMMSNETA, p.UMMSNETAKG, p.UMMSNETALG, p.UMLUNGIME, p.CODINTRASTAT, p.IDCODCPV, "
    "p.IDCODTAXINVERSA, p.TVA, p.CTC, p.ISREVIZIE, p.REVIZIE, p.STOCABIL, p.SEMIFABRICAT, p.BLOCATCONSUM, "
    "p.BLOCATPRET, p.VERIFICAT, p.CODARTICOLCORESPONDENT, p.IDPRODSERIE, p.DURATAAPROVIZ, p.STOCMINIM, "
    "p.STOCSIGURANTA, p.STOCMAXIM, p.PRETIMPLICIT, p.IDPRETIMPLICIT, p.COSTPRESTABILIT, p.COSTPRESTABILITEURO, "
    "p.PRETPERKG, p.PRETPERKGEURO, p.CURSVALUTAR, p.FURNIZOR, p.DATAPRET, p.OPERATORPRET, p.PRETBUGET, p.ARHIVAT "
    "from PRODUSE p "
    "left join UM u on u.IDUM = p.IDUM "
    "left join UM us on us.IDUM = p.IDUMSEC "
    "left join UM ul on ul.IDUM = p.IDUMLIV ");

QString searchedColumn(int column)
{
    switch (column) {
    case CautaDenumire:
        return QStringLiteral("p.DENUMIRE");
    case CautaCodIntern:
        return QStringLiteral("p.CODINTERN");
    default:
        return QStringLiteral("p.IDPROD");
    }
}

bool isPattern(const QString& text)
{
    return text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_'));
}

} // namespace

std::optional<ItemGroupRestriction> itemGroupRestriction(bool seesEveryGroup, platform::db::Database& db,
                                                         platform::db::Transaction& tr, const QString& setare,
                                                         int idUser)
{
    // No restriction is a different value from a restriction that grants nothing: the first adds
    // no condition, the second can empty the list.
    if (seesEveryGroup)
        return std::nullopt;
    return ItemGroupRestriction{shell::ConstantaDa(db, tr, setare), idUser};
}

QString itemListSql(const ItemListFilter& f)
{
    const QString col = QStringLiteral("lower(%1)").arg(searchedColumn(f.column));
    // The pattern test runs here on the trimmed text and again in openItemList on the lower-cased
    // one. Neither step adds or removes "%" or "_", so the operator and the value always match.
    QString sql = kColoane + QStringLiteral("where p.IDPROD <> '-' and ") + col
                  + (isPattern(f.text.trimmed()) ? QStringLiteral(" like :TEXT") : QStringLiteral(" starting with :TEXT"));
    // Items are matched by group name, so a user without granted groups gets an empty list, and an
    // item with no group is left out.
    if (f.groups) {
        sql += f.groups->byMainGroup
                   ? QStringLiteral(" and p.GRUPA in (select g.NUMEGRUPA from PERMISIUNIGRUPE g where g.IDUSER = :IDUSER)")
                   : QStringLiteral(" and p.GRUPAMATPRIME in (select g.NUMEGRUPA from PERMISIUNIGRUPEMATPRIME g "
                                    "where g.IDUSER = :IDUSER)");
    }
    return sql + QStringLiteral(" order by ") + col;
}

void openItemList(platform::db::Query& q, const ItemListFilter& f)
{
    const QString text = f.text.trimmed().toLower();
    q.setSql(itemListSql(f));
    // "Surub" is sent as "surub" for the prefix test, while " Ab%C " becomes "ab%c%", so a pattern
    // too may be followed by more text. An empty text is a prefix of every non-null value.
    q.set(QStringLiteral("TEXT"), isPattern(text) ? text + QLatin1Char('%') : text);
    if (f.groups)
        q.set(QStringLiteral("IDUSER"), f.groups->idUser);
    q.open();
}

} // namespace catalog
