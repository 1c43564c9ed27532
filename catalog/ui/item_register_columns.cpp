/*
 * Builds, as plain values, the column layouts and captions that the item register's grids are made
 * from. The list and the detail captions depend on the working context, since both pass the four
 * attribute captions through one helper that picks the company's text or a built-in one; the
 * detail grid and the links grid have fixed layouts. Nothing is cached or shared between calls, so
 * a changed attribute caption shows up only in a layout built afterwards.
 */
#include "catalog/ui/item_register_columns.h"

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// Picks the caption of one item attribute. The text is trimmed before it is tested, so a setting
// made only of spaces counts as not set: "   " gives the fallback, while "  Desen " gives "Desen".
// This keeps a blank setting from producing a column without a readable heading.
QString atribut(const QString& setat, const char* implicit)
{
    // The fallback is decoded as UTF-8, so a built-in caption may hold diacritics as long as the
    // source is saved in that encoding.
    return setat.trimmed().isEmpty() ? QString::fromUtf8(implicit) : setat.trimmed();
}

} // namespace

// The context is read only while the list is built. The captions are QString values of their own,
// so the result stays valid after the context changes or goes away, but it does not follow later
// changes either.
QVector<GridColumn> itemListColumns(const shell::WorkingContext& ctx)
{
    // The order here is the order of the returned columns. The first eleven, IDPROD to FURNIZOR,
    // are left visible and the thirteen after them are marked hidden, so attributes 1 and 2 start
    // out visible while 3 and 4 do not. The mass and the two prices share one number mask; a new
    // amount column needs the same mask to line up with them.
    return {
        GridColumn(QStringLiteral("IDPROD"), QStringLiteral("Cod articol"), ValueKind::Text, 120).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire articol"), ValueKind::Text, 300),
        GridColumn(QStringLiteral("UM"), QStringLiteral("U.M."), ValueKind::Text, 60),
        GridColumn(QStringLiteral("CODINTERN"), atribut(ctx.AtributArticol1, "Cod intern/STAS"), ValueKind::Text, 130),
        GridColumn(QStringLiteral("CALITATEMATERIAL"), atribut(ctx.AtributArticol2, "Calitate material"), ValueKind::Text, 130),
        GridColumn(QStringLiteral("GRUPA"), QStringLiteral("Grupa principala"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("GRUPAMATPRIME"), QStringLiteral("Grupa secundara"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("CODBARE"), QStringLiteral("Cod bare"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("GREUTATE"), QStringLiteral("Masa neta"), ValueKind::Number, 90).formatted(QStringLiteral(",0.0000")),
        GridColumn(QStringLiteral("PRETIMPLICIT"), QStringLiteral("Baza pret"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("FURNIZOR"), QStringLiteral("Furnizor"), ValueKind::Text, 160),
        GridColumn(QStringLiteral("CATEGORIE"), atribut(ctx.AtributArticol3, "Atribut 3"), ValueKind::Text, 110).hidden(),
        GridColumn(QStringLiteral("PACHET"), atribut(ctx.AtributArticol4, "Atribut 4"), ValueKind::Text, 110).hidden(),
        GridColumn(QStringLiteral("TIPARTICOL"), QStringLiteral("Tip articol"), ValueKind::Text, 110).hidden(),
        GridColumn(QStringLiteral("CODARTFURN"), QStringLiteral("Cod articol furnizor/producator"), ValueKind::Text, 200).hidden(),
        GridColumn(QStringLiteral("DENUMIREENGLEZA"), QStringLiteral("Denumire articol (engleza)"), ValueKind::Text, 200).hidden(),
        GridColumn(QStringLiteral("DENTIPARIBIL"), QStringLiteral("Denumire la vanzare"), ValueKind::Text, 200).hidden(),
        GridColumn(QStringLiteral("UMLIV"), QStringLiteral("UM livrari"), ValueKind::Text, 90).hidden(),
        GridColumn(QStringLiteral("CODINTRASTAT"), QStringLiteral("Cod INTRASTAT / TARIC3"), ValueKind::Text, 160).hidden(),
        GridColumn(QStringLiteral("REVIZIE"), QStringLiteral("Rev. curenta"), ValueKind::Text, 100).hidden(),
        GridColumn(QStringLiteral("COSTPRESTABILIT"), QStringLiteral("Pret (RON)"), ValueKind::Number, 100)
            .formatted(QStringLiteral(",0.0000"))
            .hidden(),
        GridColumn(QStringLiteral("COSTPRESTABILITEURO"), QStringLiteral("Pret (EUR)"), ValueKind::Number, 100)
            .formatted(QStringLiteral(",0.0000"))
            .hidden(),
        GridColumn(QStringLiteral("OBSERVATII"), QStringLiteral("Producator / Alte observatii"), ValueKind::Text, 200).hidden(),
        GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 70).hidden(),
    };
}

// Pairs each field name with its caption. A list of pairs is used rather than a map because a map
// sorted by key would lose the order written here. The field name is the key to the value and must
// stay exactly as the item's row spells it; the caption is display text and can be reworded
// freely.
QList<std::pair<QString, QString>> itemDetailCaptions(const shell::WorkingContext& ctx)
{
    // Every field of the list layout except ARHIVAT appears here too, next to many that only the
    // detail has. The captions are kept separately and differ in places: with attribute 1 unset,
    // CODINTERN reads "Cod intern/STAS" in the list and "Cod intern (desen)/STAS" here, while a
    // company caption such as "Desen" appears in both. Rename a field in both places, but check
    // the captions one by one.
    return {
        {QStringLiteral("IDPROD"), QStringLiteral("Cod articol")},
        {QStringLiteral("DENUMIRE"), QStringLiteral("Denumire articol / produs")},
        {QStringLiteral("DENUMIREENGLEZA"), QStringLiteral("Denumire articol (engleza)")},
        {QStringLiteral("DENTIPARIBIL"), QStringLiteral("Denumire articol la vanzare/procese verbale")},
        {QStringLiteral("UM"), QStringLiteral("UM stoc")},
        {QStringLiteral("UMSEC"), QStringLiteral("Um secundara")},
        {QStringLiteral("PARITATE"), QStringLiteral("Paritate")},
        {QStringLiteral("UMLIV"), QStringLiteral("UM livrari")},
        {QStringLiteral("CODINTERN"), atribut(ctx.AtributArticol1, "Cod intern (desen)/STAS")},
        {QStringLiteral("CALITATEMATERIAL"), atribut(ctx.AtributArticol2, "Calitate material")},
        {QStringLiteral("CATEGORIE"), atribut(ctx.AtributArticol3, "Atribut 3")},
        {QStringLiteral("PACHET"), atribut(ctx.AtributArticol4, "Atribut 4")},
        {QStringLiteral("TIPARTICOL"), QStringLiteral("Tip articol")},
        {QStringLiteral("GRUPA"), QStringLiteral("Grupa principala")},
        {QStringLiteral("GRUPAMATPRIME"), QStringLiteral("Grupa secundara")},
        {QStringLiteral("CODBARE"), QStringLiteral("Cod de bare")},
        {QStringLiteral("CODARTFURN"), QStringLiteral("Cod articol furnizor/producator")},
        {QStringLiteral("CODARTEAN"), QStringLiteral("Cod articol EAN")},
        {QStringLiteral("CODINTRASTAT"), QStringLiteral("Cod INTRASTAT / TARIC3")},
        {QStringLiteral("CODIMPORT"), QStringLiteral("Cod import (alte aplicatii)")},
        {QStringLiteral("CODARTICOLCORESPONDENT"), QStringLiteral("Cod articol corespondent in productie")},
        {QStringLiteral("OBSERVATII"), QStringLiteral("Producator / Alte observatii")},
        {QStringLiteral("REVIZIE"), QStringLiteral("Rev. curenta")},
        {QStringLiteral("GREUTATE"), QStringLiteral("Masa neta")},
        {QStringLiteral("MASABRUTA"), QStringLiteral("Masa bruta")},
        {QStringLiteral("MASANETA_LUNG"), QStringLiteral("Masa neta / lungime")},
        {QStringLiteral("AMBALAJ"), QStringLiteral("Ambalaj la vanz.")},
        {QStringLiteral("GREUTATEABRUTAMBALAJ"), QStringLiteral("Greutate ambalaj")},
        {QStringLiteral("NRBUC"), QStringLiteral("Nr. minim achizitii")},
        {QStringLiteral("LUNGIME"), QStringLiteral("Lungime")},
        {QStringLiteral("LATIME"), QStringLiteral("Latime")},
        {QStringLiteral("INALTIME"), QStringLiteral("Inaltime")},
        {QStringLiteral("DIAMETRU"), QStringLiteral("Diametru")},
        {QStringLiteral("DIAMETRU_INT"), QStringLiteral("Diametru interior")},
        {QStringLiteral("GROSIME"), QStringLiteral("Grosime")},
        {QStringLiteral("VOLUM"), QStringLiteral("Volum")},
        {QStringLiteral("SUPRAFATA"), QStringLiteral("Suprafata")},
        {QStringLiteral("STOCMINIM"), QStringLiteral("Stoc minim")},
        {QStringLiteral("STOCSIGURANTA"), QStringLiteral("Stoc siguranta")},
        {QStringLiteral("STOCMAXIM"), QStringLiteral("Stoc maxim")},
        {QStringLiteral("DURATAAPROVIZ"), QStringLiteral("Durata achizitii")},
        {QStringLiteral("PRETIMPLICIT"), QStringLiteral("Baza pret")},
        {QStringLiteral("COSTPRESTABILIT"), QStringLiteral("Pret (RON)")},
        {QStringLiteral("COSTPRESTABILITEURO"), QStringLiteral("Pret (EUR)")},
        {QStringLiteral("PRETPERKG"), QStringLiteral("Pret RON/Kg.")},
        {QStringLiteral("PRETPERKGEURO"), QStringLiteral("Pret EUR/Kg.")},
        {QStringLiteral("CURSVALUTAR"), QStringLiteral("Curs valutar")},
        {QStringLiteral("FURNIZOR"), QStringLiteral("Furnizor")},
        {QStringLiteral("DESCRIERE"), QStringLiteral("Descriere articol")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Operator")},
        {QStringLiteral("DATAOP"), QStringLiteral("Data op.")},
        {QStringLiteral("OPERATORMOD"), QStringLiteral("Operator modificare")},
        {QStringLiteral("DATAOPMOD"), QStringLiteral("Data modificare")},
    };
}

// The detail grid is turned on its side: one row per characteristic, with the name on the left and
// the value on the right, instead of one column per field.
QVector<GridColumn> itemDetailColumns()
{
    // VALOARE is typed as text because the one column has to hold names, quantities, prices and
    // dates alike. No number mask applies here, so a value has to be turned into its final text
    // before it reaches the grid.
    return {GridColumn(QStringLiteral("CARACTERISTICA"), QStringLiteral("Caracteristica"), ValueKind::Text, 300),
            GridColumn(QStringLiteral("VALOARE"), QStringLiteral("Valoare"), ValueKind::Text, 600)};
}

QVector<GridColumn> itemLinkColumns()
{
    // Some field names, such as UM, DESCRIERE, OPERATOR and DATAOP, also occur in the detail
    // captions, but the two lists are independent and a change in one does not reach the other.
    // The date and the time of the operation are separate columns with their own value kinds, so
    // each is shown as its own type.
    return {
        GridColumn(QStringLiteral("SIMBOLARTICOL"), QStringLiteral("Simbol articol deviz"), ValueKind::Text, 160).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("CODTIP"), QStringLiteral("Tip"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Descriere"), ValueKind::Text, 320),
        GridColumn(QStringLiteral("UM"), QStringLiteral("U.M."), ValueKind::Text, 60),
        GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
        GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
        GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
        GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(false),
    };
}

} // namespace catalog
