/*
 * Describes the goods grid in one column table and uses that table both to build the grid and to
 * fill it. Each entry pairs a field name with a getter on the line record, so cell values come
 * from the record and column order is fixed in a single place. The grid is created from the table
 * first, after which rows are filled all together or rewritten one at a time. Nothing here writes
 * back to a line; a column only states which calculation an edited cell stands for.
 */
#include "sales/ui/invoice_grid.h"


namespace sales {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// ColoanaMarfa stores the kind as a plain int, so the enum values are converted here and cast back
// when the grid column is built.
constexpr int kText = int(ValueKind::Text);
constexpr int kInt = int(ValueKind::Integer);
constexpr int kNum = int(ValueKind::Number);

// Each macro makes a getter that turns one member into a QVariant. NUM and INT convert explicitly,
// so the cell holds a double or an int whatever numeric type the member has. A nested member such
// as tva.cota works too, because the argument is pasted after the dot.
#define TEXT(member) [](const LinieMarfa& l) { return QVariant(l.member); }
#define NUM(member) [](const LinieMarfa& l) { return QVariant(double(l.member)); }
#define INT(member) [](const LinieMarfa& l) { return QVariant(int(l.member)); }

} // namespace

// The table is built on the first call and shared from then on, so the returned reference stays
// valid and its order does not change while the program runs.
const QVector<ColoanaMarfa>& coloaneMarfa()
{
    using C = CelulaValoare;
    // An entry's place in this list is its data column number, from 0: lcPozitia is 0 and
    // lcPretUnitar is 1. Inserting an entry shifts the later ones for the grid and both fill
    // functions alike, but code that relies on fixed numbers would break. An empty {} in fifth
    // place means the column has no calculation and is there only so that a format can follow, as
    // with lcCantitate.
    static const QVector<ColoanaMarfa> c{
        {"lcPozitia", "Pozitia", kInt, INT(pozitia)},
        {"lcPretUnitar", nullptr, kNum, NUM(pretUnitar)},
        {"lcCodLista", "Cod Lista TVA", kText, TEXT(tva.codLista)},
        {"LCotaTVA", "Cota TVA", kNum, NUM(tva.cota), C::CotaTva, ",0. %"},
        {"lcCodEfact", "Simbol E-fact.", kText, TEXT(tva.codEfact)},
        {"lcMotivExceptie", "Motiv excep. TVA", kText, TEXT(tva.motivExceptie)},
        {"lcCodSAFT", "Cod SAF-T", kText, TEXT(tva.codSaft)},
        {"lcContGest", "Gestiunea contabila", kText, TEXT(contGest)},
        {"lcIdContGest", nullptr, kInt, INT(idContGest)},
        {"lcCodArticol", "Cod articol", kText, TEXT(codArticol)},
        {"lcDenumire", "Denumire articol", kText, TEXT(denumire)},
        {"lcUM", "U.M.", kText, TEXT(um)},
        {"lcCodBare", "Cod bare/Lot", kText, TEXT(codBare)},
        {"lcCantitate", "Cantitate", kNum, NUM(cantitate), {}, ",0.######", true},
        {"lcpretinvaluta", "Pret in valuta", kNum, NUM(pretInValuta), C::PretValuta, ",0.####"},
        {"lcvalInValuta", "Valoare in valuta", kNum, NUM(valInValuta), C::ValoareValuta, ",0.00##", true},
        {"lcvTVAValuta", "TVA in valuata", kNum, NUM(tvaValuta), C::TvaValuta, ",0.00", true},
        {"lcpretvinz", "Pret de vanzare fara TVA", kNum, NUM(pretVinz), C::PretFaraTva, ",0.####"},
        {"lcpretvinzCtva", "Pret de vanzare cu TVA", kNum, NUM(pretVinzCtva), C::PretCuTva, ",0.####"},
        {"lcvalvinzftva", "Valoare fara TVA", kNum, NUM(valVinzFtva), C::ValoareFaraTva, ",0.##", true},
        {"lcvalvinztva", "Valoare TVA", kNum, NUM(valVinzTva), C::ValoareTva, ",0.##", true},
        {"lcvalvinzctva", "Valoare cu TVA", kNum, NUM(valVinzCtva), C::ValoareCuTva, ",0.##", true},
        {"lcadaos", "Valoare adaos", kNum, NUM(adaos), {}, ",0.##", true},
        {"lcLocatia", "Locatia", kText, TEXT(locatia)},
        {"lcObservatii", "Observatii", kText, TEXT(observatii)},
        {"lcIdgestiune", nullptr, kInt, INT(idGestiune)},
        {"lcIdLocatie", nullptr, kInt, INT(idLocatie)},
        {"lcIdStocIn", nullptr, kInt, INT(idStocIn)},
        {"idIndexOut", nullptr, kInt, INT(idIndexOut)},
        {"lcIdUm", nullptr, kInt, INT(idUm)},
        {"IdIesTmp", nullptr, kInt, INT(idIesTmp)},
        {"lcvaloareftva", nullptr, kNum, NUM(valoareFtva)},
        {"lcvaloaretva", nullptr, kNum, NUM(valoareTva)},
        {"lcvaloarectva", nullptr, kNum, NUM(valoareCtva)},
        {"lcNrComClient", "Nr. com. clienti interna", kInt, INT(nrComClient)},
        {"lcIDINDEXCOMCLIENT", "Cod unic comanda client", kInt, INT(idIndexComClient)},
        {"lcatribut2", "Nr. com. client externa", kText, TEXT(atribut2)},
        {"lcSeria", "Seria", kText, TEXT(seria)},
        {"lcIdjurnbaza", nullptr, kInt, INT(tva.idJurnBaza)},
        {"lclcIdjurntva", nullptr, kInt, INT(tva.idJurnTva)},
        {"lcNrJurnBaza", "Nr. jurnal baza TVA", kText, TEXT(tva.nrJurnBaza)},
        {"lcNrJurnTVA", "Nr. jurnal TVA", kText, TEXT(tva.nrJurnTva)},
        {"lcIdLista", nullptr, kInt, INT(tva.idLista)},
        {"lcTAXTYPE", "Taxtype", kText, TEXT(tva.taxType)},
    };
    return c;
}

#undef TEXT
#undef NUM
#undef INT

GrilaLinii* grilaMarfa(QWidget* parent)
{
    QVector<GridColumn> out;
    for (const ColoanaMarfa& c : coloaneMarfa()) {
        // A column without a caption takes its field name as title and is then hidden, yet it
        // keeps its place in the data. Text columns are 110 wide and the others 90.
        GridColumn g(QString::fromLatin1(c.field), c.caption ? QString::fromUtf8(c.caption) : QString::fromLatin1(c.field),
                     ValueKind(c.kind), c.kind == kText ? 110 : 90);
        if (!c.caption)
            g.hidden(false);
        if (c.format)
            g.formatted(QString::fromLatin1(c.format));
        // Footer totals use two decimals whatever the cell format is, so a quantity shown with up
        // to six decimals is still totalled with two.
        if (c.suma)
            g.sum(QStringLiteral(",0.00"));
        if (QLatin1String(c.field) == QLatin1String("lcPozitia"))
            g.count(QStringLiteral("#"));
        // Editing is allowed where a typed number starts a calculation, and also in lcCodLista,
        // which is text and has none. Thus lcpretvinz can be edited, while lcCantitate and
        // lcDenumire cannot.
        g.editable = c.valoare.has_value() || QLatin1String(c.field) == QLatin1String("lcCodLista");
        out << g;
    }
    auto* grid = new GrilaLinii(parent, out);
    grid->setObjectName(QStringLiteral("lc"));
    grid->setMultiSelect(true);
    grid->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return grid;
}

void arataLinii(platform::ui::Grid& grid, const QList<LinieMarfa>& linii)
{
    const QVector<ColoanaMarfa>& cols = coloaneMarfa();
    // One value is appended per table entry, hidden ones included; skipping any would move the
    // following values into the wrong columns.
    grid.fillRows(int(linii.size()), [&](int i) {
        QVariantList v;
        for (const ColoanaMarfa& c : cols)
            v << c.get(linii[i]);
        return v;
    });
}

// The row is an index into the grid's data and must already exist, since nothing is inserted here.
// Cells are written in table order, and the model is told once at the end rather than after each
// cell.
void arataLinie(platform::ui::Grid& grid, int row, const LinieMarfa& l)
{
    int c = 0;
    for (const ColoanaMarfa& col : coloaneMarfa())
        grid.data().setValue(row, c++, col.get(l));
    grid.model().rowChanged(row);
}

} // namespace sales
