/*
 * Defines the columns of the reception line grid in one table and derives from it both the grid's
 * column set and the cell values. lineColumns() holds the table, gridColumns() turns its entries
 * into grid columns, and showLine() writes a line's values into a row. The last two go through the
 * table in the same order, so a column's position there is also its index in the grid data. A grid
 * passed to showLine() therefore has to be built from gridColumns() without reordering its data
 * columns.
 */
#include "receptions/ui/reception_grid.h"

#include "platform/ui/grid.h"

#include <QLocale>

namespace receptions {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// LineColumn::kind is a plain int, which lets the header get by with a forward declaration of
// GridColumn instead of including the grid. gridColumns() casts the value back to ValueKind.
constexpr int kText = int(ValueKind::Text);
constexpr int kInt = int(ValueKind::Integer);
constexpr int kNum = int(ValueKind::Number);
constexpr int kDate = int(ValueKind::Date);
constexpr int kTick = int(ValueKind::Boolean);

// These macros produce the small functions stored in the table: the first four read a member into
// a QVariant, the last two write typed text back. They are undefined after the table.
#define TEXT(member) [](const ReceptionLine& l) { return QVariant(l.member); }
#define NUM(member) [](const ReceptionLine& l) { return QVariant(double(l.member)); }
// The tick columns use this too, so their cells hold an int and not a bool.
#define INT(member) [](const ReceptionLine& l) { return QVariant(int(l.member)); }
// An invalid date becomes an empty QVariant, which showLine() writes as a null cell.
#define DATE(member) [](const ReceptionLine& l) { return l.member.isValid() ? QVariant(l.member) : QVariant(); }
// The text is stored exactly as typed, without trimming.
#define TYPED(member) [](ReceptionLine& l, const QString& t) { l.member = t; }
// The text is trimmed and read in the short date format of the default locale. Empty or unreadable
// text gives an invalid QDate, so clearing the cell clears the date.
#define TYPEDDATE(member) \
    [](ReceptionLine& l, const QString& t) { l.member = QLocale().toDate(t.trimmed(), QLocale::ShortFormat); }

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers to its entries.
const QVector<LineColumn>& lineColumns()
{
    using C = LineCell;
    // Entries give field, caption, kind, reader, arithmetic cell, text setter and footer format.
    // For example, "cantitate" has LineCell::Cantitate, so a typed quantity goes to the line
    // arithmetic, while "obs" has a setter that only stores the text. "greutatereala" is the
    // exception among the numbers: it has no arithmetic cell, and its own setter parses the text,
    // giving 0 when it is not a number. Field names may differ from the member they show, as
    // "lav1Revizie" does from revizie, and in letter case, so look columns up by the exact field
    // text.
    static const QVector<LineColumn> columns{
        {"lav1Istoric", "Istoric", kText, [](const ReceptionLine&) { return QVariant(QStringLiteral("...")); }, {}, {}},
        {"dengestcont", "Gest. cont.", kText, TEXT(dengestcont), {}, {}},
        {"idgestcont", nullptr, kInt, INT(idgestcont), {}, {}},
        {"idprod", "Cod articol", kText, TEXT(idprod), {}, {}, "#"},
        {"denumire", "Denumire", kText, TEXT(denumire), {}, {}},
        {"lav1Revizie", "Revizie", kText, TEXT(revizie), {}, TYPED(revizie)},
        {"um", "UM", kText, TEXT(um), {}, {}},
        {"umrecept", "Um conform document", kText, TEXT(umrecept), {}, {}},
        {"paritate", nullptr, kNum, NUM(paritate), {}, {}},
        {"cantitate", "Cantitate", kNum, NUM(cantitate), C::Cantitate, {}, ",0.##"},
        {"cantumrecept", "Cant. din document (um)", kNum, NUM(cantumrecept), C::Cantumrecept, {}, ",0.##"},
        {"cantdoc", nullptr, kNum, NUM(cantdoc), C::Cantdoc, {}},
        {"pretunit", "Pret unitar in RON", kNum, NUM(pretunit), C::Pretunit, {}},
        {"valftva", "Valoare fara TVA in RON", kNum, NUM(valftva), C::Valftva, {}, ",0.00"},
        {"tvaunit", "Valoare TVA in RON", kNum, NUM(tvaunit), C::Tvaunit, {}, ",0.00"},
        {"valctva", "Valoare cu TVA in RON", kNum, NUM(valctva), C::Valctva, {}, ",0.00"},
        {"pretvanzftva", "Pret vanzare fara tva", kNum, NUM(pretvanzftva), C::Pretvanzftva, {}},
        {"Pretvanzctva", "Pret vanzare cu tva ", kNum, NUM(pretvanzctva), C::Pretvanzctva, {}},
        {"valvanzftva", "Valoare vanz. fara tva", kNum, NUM(valvanzftva), C::Valvanzftva, {}, ",0.##"},
        {"valvanzctva", "Valoare vanz. cu tva", kNum, NUM(valvanzctva), C::Valvanzctva, {}, ",0.##"},
        {"valadaos", "Valoare adaos", kNum, NUM(valadaos), C::Valadaos, {}, ",0.##"},
        {"valadaosp", "Adaos %", kNum, NUM(valadaosp), C::Valadaosp, {}},
        {"pretinvaluta", "Pret unitar in EUR", kNum, NUM(pretinvaluta), C::Pretinvaluta, {}},
        {"valinvaluta", "Valoare in EUR", kNum, NUM(valinvaluta), C::Valinvaluta, {}, ",0.00"},
        {"cursvalutar", "Curs valutar", kNum, NUM(cursvalutar), C::Cursvalutar, {}},
        {"pretpekg", "Pret RON per Kg.", kNum, NUM(pretpekg), C::Pretpekg, {}},
        {"pretpekgeuro", "Pret EUR per Kg.", kNum, NUM(pretpekgeuro), C::Pretpekgeuro, {}},
        {"greutatereala", "Greutatea reala / la cantar", kNum, NUM(greutatereala), {},
         [](ReceptionLine& l, const QString& t) { l.greutatereala = QLocale().toDouble(t.trimmed()); }},
        {"greutate", "Greutate specifica", kNum, NUM(greutate), {}, {}},
        {"bazapret", "Baza pret implicit", kText, TEXT(bazapret), {}, {}},
        {"denlucrare", "Obiectiv / Lucrare", kText, TEXT(denlucrare), {}, TYPED(denlucrare)},
        {"locatia", "Locatie", kText, TEXT(locatia), {}, {}},
        {"codbarec", "Cod de bare", kText, TEXT(codbarec), {}, TYPED(codbarec)},
        {"codbarefurn", "Cod bare furnizor", kText, TEXT(codbarefurn), {}, {}},
        {"lavdataexpirarii", "Data expirarii", kDate, DATE(dataExpirarii), {}, TYPEDDATE(dataExpirarii)},
        {"obs", "Observatii", kText, TEXT(obs), {}, TYPED(obs)},
        {"atribut1", "Atribut 1", kText, TEXT(atribut1), {}, TYPED(atribut1)},
        {"atribut2", "Atribut 2", kText, TEXT(atribut2), {}, TYPED(atribut2)},
        {"atribut3", "Serie", kText, TEXT(atribut3), {}, TYPED(atribut3)},
        {"stare", "Stare", kText, TEXT(stare), {}, {}},
        {"idumrecept", nullptr, kInt, INT(idumrecept), {}, {}},
        {"idum", nullptr, kInt, INT(idum), {}, {}},
        {"idlocatie", nullptr, kInt, INT(idlocatie), {}, {}},
        {"idstocuri", nullptr, kInt, INT(idstocuri), {}, {}},
        {"isctc", nullptr, kTick, INT(isctc), {}, {}},
        {"idindextmp", nullptr, kInt, INT(idindextmp), {}, {}},
        {"tvap", nullptr, kNum, NUM(tvap), {}, {}},
        {"idunic", nullptr, kInt, INT(idunic), {}, {}},
        {"idlucrare", nullptr, kInt, INT(idlucrare), {}, {}},
        {"nrfisacent", "Nr. necesar", kText, TEXT(nrfisacent), {}, TYPED(nrfisacent)},
        {"nrcomcent", "Nr. comanda", kText, TEXT(nrcomcent), {}, TYPED(nrcomcent)},
        {"respcent", nullptr, kText, TEXT(respcent), {}, {}},
        {"idindexfisA", nullptr, kInt, INT(idindexfisA), {}, {}},
        {"pretachizitie", nullptr, kNum, NUM(pretachizitie), {}, {}},
        {"codbarecom", "Cod bare comanda", kText, TEXT(codbarecom), {}, TYPED(codbarecom)},
        {"lav1IdReceptMobile", nullptr, kInt, INT(idReceptMobile), {}, {}},
        {"lavisrevizie", "Revizie obligatorie", kTick, INT(isRevizie), {}, {}},
        {"lav1TipAchizitie", "Tip achizitie", kText, TEXT(tipAchizitie), {}, TYPED(tipAchizitie)},
        {"lavIdComClient", nullptr, kInt, INT(idComClient), {}, {}},
        {"certcalitate", "Certificat de calitate", kText, TEXT(certcalitate), {}, TYPED(certcalitate)},
        {"DataCert", "Data certificat", kDate, DATE(dataCert), {}, TYPEDDATE(dataCert)},
        {"producator", "Producator", kText, TEXT(producator), {}, TYPED(producator)},
        {"nrraport", "Nr. raport incercari", kText, TEXT(nrraport), {}, TYPED(nrraport)},
        {"datarap", "Data raport", kDate, DATE(dataRap), {}, TYPEDDATE(dataRap)},
        {"conform", "Nr. declaratie conformitate", kText, TEXT(conform), {}, TYPED(conform)},
        {"dataconform", "Data decl. conform", kDate, DATE(dataConform), {}, TYPEDDATE(dataConform)},
        {"agrement", "Nr. agrement tehnic", kText, TEXT(agrement), {}, TYPED(agrement)},
        {"dataagrement", "Data agrement", kDate, DATE(dataAgrement), {}, TYPEDDATE(dataAgrement)},
        {"sarja", "Sarja/ Lot producator", kText, TEXT(sarja), {}, TYPED(sarja)},
        {"IDCOMPRODUCTIE", nullptr, kInt, INT(idComProductie), {}, {}},
        {"IDINDEXCOMPROD", nullptr, kInt, INT(idIndexComProd), {}, {}},
        {"IDCategcost", nullptr, kInt, INT(idCategCost), {}, {}},
        {"IDPOZDEVIZ", nullptr, kInt, INT(idPozDeviz), {}, {}},
        {"IDPOZPROIECT", nullptr, kInt, INT(idPozProiect), {}, {}},
        {"CODWBS", "Cod WBS deviz", kText, TEXT(codwbs), {}, {}},
        {"IDPROIECT", nullptr, kInt, INT(idProiect), {}, {}},
    };
    return columns;
}

#undef TEXT
#undef NUM
#undef INT
#undef DATE
#undef TYPED
#undef TYPEDDATE

QVector<GridColumn> gridColumns()
{
    QVector<GridColumn> out;
    for (const LineColumn& c : lineColumns()) {
        // A column without a caption takes its field name as the title. Captions are read as
        // UTF-8, so they may hold letters outside ASCII; field names are Latin-1.
        GridColumn g(QString::fromLatin1(c.field), c.caption ? QString::fromUtf8(c.caption) : QString::fromLatin1(c.field),
                     ValueKind(c.kind), c.kind == kText ? 110 : 90);
        if (!c.caption)
            g.hidden(false);
        // Only "idprod" is counted; the other columns with a footer are summed, using their total
        // text as the format. A new counted column needs a change here, not just "#" in the table.
        if (c.total)
            QString::fromLatin1(c.field) == QStringLiteral("idprod") ? g.count(QStringLiteral("#"))
                                                                     : g.sum(QString::fromLatin1(c.total));
        // This has to come after the footer step because it tests g.total. "pretunit" has no
        // footer and gets the four-decimal format, while "cantitate" already has a sum and is
        // passed over.
        if (c.kind == kNum && g.total == platform::ui::Total::None)
            g.formatted(QStringLiteral(",0.####"));
        // the item, name, account, works, unit, location and state cells: typed or
        // chosen through their pickers (Enter / double click)
        static const QStringList typedLookups{QStringLiteral("idprod"), QStringLiteral("denumire"),
                                              QStringLiteral("dengestcont")};
        // A cell can be edited for one of three reasons: it feeds the arithmetic, as "cantitate"
        // does, it has a text setter, as "obs" does, or it is in the lookup list, as "denumire"
        // is. "um" meets none of these and stays read-only.
        g.editable = c.number.has_value() || static_cast<bool>(c.text) || typedLookups.contains(g.field);
        out << g;
    }
    return out;
}

// Copies the line into a row that must already exist; no row is added here. Call it again after
// changing a line, since the grid holds copies of the values and does not follow the line by
// itself.
void showLine(platform::ui::Grid& grid, int row, const ReceptionLine& line)
{
    platform::ui::GridData& d = grid.data();
    const QVector<LineColumn>& cols = lineColumns();
    // The index c serves both the table and the grid data, which is why the two orders must agree.
    for (int c = 0; c < cols.size(); ++c) {
        const QVariant v = cols[c].get(line);
        if (v.isNull())
            d.setNull(row, c);
        else
            d.setValue(row, c, v);
    }
    // The cells were written straight into the grid's data, so the model is told once, after the
    // whole row is complete.
    grid.model().rowChanged(row);
}

} // namespace receptions
