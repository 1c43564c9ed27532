/*
 * Describes the columns of the four line grids as tables and turns those tables into grid columns
 * and rows. A table entry joins a field name and caption with a getter and, where the cell can be
 * typed in, a function that parses the text and changes the line. The column set and the rows are
 * built from the same table, so the index of an entry is also its column number in the grid. An
 * edit function changes only the line it is given; the grid shows the result after the lines are
 * drawn again. The tables are built on first use and hold no line data, so the lines stay with the
 * caller.
 */
#include "receptions/ui/accounting_reception_grids.h"

#include "platform/ui/grid.h"
#include "receptions/accounting_reception_payments.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/ui/reception_grid.h"

#include <QLocale>

namespace receptions {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// The kinds are plain ints because ColoanaGrila stores them so, which lets the header do with
// forward declarations of the grid types. construieste casts them back to ValueKind.
constexpr int kText = int(ValueKind::Text);
constexpr int kInt = int(ValueKind::Integer);
constexpr int kNum = int(ValueKind::Number);
constexpr int kDate = int(ValueKind::Date);

// A generic lambda, so one macro serves all four line types. A number equal to 0 is a real value
// here and shows as 0, not as an empty cell.
#define GET(member) [](const auto& l) { return QVariant(l.member); }
// An invalid date becomes an empty QVariant, which arata writes as a null cell.
#define DATE(member) [](const auto& l) { return l.member.isValid() ? QVariant(l.member) : QVariant(); }

// A goods cell handled by the line arithmetic.
auto marfa(CelulaMarfa c)
{
    return [c](LinieMarfa& l, const QString& t, double curs) {
        std::optional<double> v;
        // Text that is not a number stops at typedNumber, so the line is not touched. Past that,
        // editeazaMarfa has the last word and can still refuse the value.
        return typedNumber(t, v) && editeazaMarfa(l, c, v, curs);
    };
}

// Stores the typed text as it is, without trimming, and refuses nothing. Nothing is looked up
// here: an account or item code typed into such a cell leaves the ids of the line unchanged.
template <typename T>
auto text(QString T::*member)
{
    // The member pointer is captured by value, as the lambda lives on in the static table long
    // after this call.
    return [member](T& l, const QString& t, double) {
        l.*member = t;
        return true;
    };
}

// A cell of "Plati efectuate": the lei and currency amounts follow each other.
auto plata(CelulaPlata c)
{
    // The header rate is ignored, because a payment row carries its own rate in curs.
    return [c](RandPlata& p, const QString& t, double) {
        std::optional<double> v;
        if (!typedNumber(t, v))
            return false;
        // editeazaRandPlata reports nothing back, so a text that parses is accepted.
        editeazaRandPlata(p, c, v);
        return true;
    };
}

// A services or discharge number that recomputes the line.
template <typename T>
auto numar(double T::*member)
{
    return [member](T& l, const QString& t, double curs) {
        std::optional<double> v;
        if (!typedNumber(t, v))
            return false;
        // An emptied cell parses without a value and counts as 0. The member is written before the
        // calculation, which is handed only the line and has to find the new number there.
        l.*member = v.value_or(0);
        // The choice is made at compile time by line type. A type that is neither of the two would
        // get its number stored and nothing recomputed, so a new line type needs its own branch
        // here.
        if constexpr (std::is_same_v<T, LinieServiciu>)
            calculServiciu(l, curs);
        else if constexpr (std::is_same_v<T, LinieDescarcare>)
            calculDescarcare(l);
        return true;
    };
}

// Makes the grid's columns from a table, one for each entry and in the same order. Hidden entries
// are included too; leaving one out would shift the cells that arata writes by index.
template <typename T>
QVector<GridColumn> construieste(const QVector<ColoanaGrila<T>>& coloane)
{
    QVector<GridColumn> out;
    for (const ColoanaGrila<T>& c : coloane) {
        // A hidden column has no caption, so its field name is used in place of one. Text columns
        // are 120 wide, the other kinds 85.
        GridColumn g(QString::fromLatin1(c.field), c.caption ? QString::fromUtf8(c.caption) : QString::fromLatin1(c.field),
                     ValueKind(c.kind), c.kind == kText ? 120 : 85);
        if (!c.caption)
            g.hidden(false);
        // The same total field means two things: on a text column it is the format of a row count,
        // on other kinds that of a sum. The "#" on tipdocument thus counts the payments, while
        // ",0.00" on valftva adds them up.
        if (c.total && c.kind == kText)
            g.count(QString::fromLatin1(c.total));
        else if (c.total)
            g.sum(QString::fromLatin1(c.total));
        // Numbers without a footer get up to four decimals. This has to follow the footer setup
        // above, because it tests the total that sum() may just have set.
        if (c.kind == kNum && g.total == platform::ui::Total::None)
            g.formatted(QStringLiteral(",0.####"));
        // An entry with no edit function, or with {} in its place, gives a read-only column. The
        // {} is needed wherever a total format follows, since the fields are filled by position.
        g.editable = static_cast<bool>(c.edit);
        out << g;
    }
    return out;
}

// Rebuilds the whole grid from the lines. Old rows are dropped first, so grid row i shows linii[i]
// and a row number can be used as a line index.
template <typename T>
void arata(platform::ui::Grid& g, const QList<T>& linii, const QVector<ColoanaGrila<T>>& coloane)
{
    platform::ui::GridData& d = g.data();
    d.clearRows();
    for (const T& l : linii) {
        const int row = d.appendRow();
        // c is both the index in the table and the grid column, so the grid must have been given
        // the columns of this same table.
        for (int c = 0; c < coloane.size(); ++c) {
            const QVariant v = coloane[c].get(l);
            // Empty values go in as null and not as a default, so a missing date or VAT rate stays
            // blank.
            if (v.isNull())
                d.setNull(row, c);
            else
                d.setValue(row, c, v);
        }
    }
    // One refresh at the end, after all cells are in place.
    g.refresh();
}

// Keeps a missing VAT rate apart from a rate of 0: the first gives a null cell, the second shows
// 0.
QVariant cota(const CodTvaLinie& t)
{
    return t.cota ? QVariant(*t.cota) : QVariant();
}

} // namespace

// The goods table. Its number cells name a CelulaMarfa, so the line arithmetic knows which amount
// was typed and which ones must follow it.
const QVector<ColoanaGrila<LinieMarfa>>& coloaneMarfa()
{
    using C = CelulaMarfa;
    // Some cells go round the arithmetic. taxinversa takes "1" as ticked and any other text as 0,
    // without refusing. rCodLista stores only the trimmed list code; the rate, SAF-T code and
    // journal numbers beside it are read from l.tva and are not updated by the typing.
    // receptiiIstoric shows the same "..." on each row and holds nothing of the line. idcontd,
    // idstoc and idindextmp have no caption and stay hidden.
    static const QVector<ColoanaGrila<LinieMarfa>> c{
        {"gestcont", "Gestiunea contabila", kText, GET(gestcont), text(&LinieMarfa::gestcont)},
        {"idcontd", nullptr, kInt, GET(idcontd)},
        {"receptiiIstoric", "Istoric", kText, [](const LinieMarfa&) { return QVariant(QStringLiteral("...")); }},
        {"idprod", "Cod Articol", kText, GET(idprod), text(&LinieMarfa::idprod)},
        {"denumirearticol", "Denumire articol", kText, GET(denumirearticol), text(&LinieMarfa::denumirearticol)},
        {"um", "U.M.", kText, GET(um)},
        {"cantitate", "Cantitate receptionata", kNum, GET(cantitate), marfa(C::Cantitate), ",0.##"},
        {"pretinregum", "Pret de achizitie", kNum, GET(pretinregum), marfa(C::Pretinregum)},
        {"valftva", "Valoare fara tva", kNum, GET(valftva), marfa(C::Valftva), ",0.00"},
        {"valtva", "Valoare  tva", kNum, GET(valtva), marfa(C::Valtva), ",0.00"},
        {"valctva", "Valoare cu tva", kNum, GET(valctva), marfa(C::Valctva), ",0.00"},
        {"pretinvaluta", "Pret in valuta", kNum, GET(pretinvaluta), marfa(C::Pretinvaluta)},
        {"valoareinvaluta", "Valoare in valuta", kNum, GET(valoareinvaluta), marfa(C::Valoareinvaluta), ",0.00"},
        {"taxinversa", "Taxare inversa", kInt, GET(taxinversa),
         [](LinieMarfa& l, const QString& t, double) { l.taxinversa = t.trimmed() == QLatin1String("1") ? 1 : 0; return true; }},
        {"rtiplista", "Tip lista achizitii", kText, [](const LinieMarfa& l) { return QVariant(l.tva.tipLista); }},
        {"rCodLista", "Cod Lista TVA", kText, [](const LinieMarfa& l) { return QVariant(l.tva.codLista); },
         [](LinieMarfa& l, const QString& t, double) { l.tva.codLista = t.trimmed(); return true; }},
        {"rcotatva", "Cota TVA", kInt, [](const LinieMarfa& l) { return cota(l.tva); }},
        {"rcodsaft", "Cod SAF-T", kText, [](const LinieMarfa& l) { return QVariant(l.tva.codSaft); }},
        {"pretvanzftva", "Pret vanzare fara tva", kNum, GET(pretvanzftva), marfa(C::Pretvanzftva)},
        {"Pretvanzctva", "Pret vanzare cu tva ", kNum, GET(Pretvanzctva), marfa(C::Pretvanzctva)},
        {"valvanzftva", "Valoare vanz. fara tva", kNum, GET(valvanzftva), marfa(C::Valvanzftva), ",0.00"},
        {"valvanzctva", "Valoare vanz. cu tva", kNum, GET(valvanzctva), marfa(C::Valvanzctva), ",0.00"},
        {"valadaos", "Valoare adaos", kNum, GET(valadaos), marfa(C::Valadaos), ",0.00"},
        {"valadaosp", "Adaos %", kNum, GET(valadaosp), marfa(C::Valadaosp)},
        {"nrjurnbazaR", "Nr. jurnal baza TVA", kText, [](const LinieMarfa& l) { return QVariant(l.tva.nrJurnalBaza); }},
        {"nrjurntvaR", "Nr. jurnal TVA", kText, [](const LinieMarfa& l) { return QVariant(l.tva.nrJurnalTva); }},
        {"lavExpirare", "Data expirarii", kDate, DATE(expirare)},
        {"lav2LOCATIA", "Locatia", kText, GET(locatia)},
        {"lav2STARE", "Stare", kText, GET(stare)},
        {"lav2ATR3", "Serie", kText, GET(serie), text(&LinieMarfa::serie)},
        {"lav2OBS", "Observatii", kText, GET(obs), text(&LinieMarfa::obs)},
        {"serielot", "Serie Lot/Cod bare", kText, GET(serielot)},
        {"idstoc", nullptr, kInt, GET(idstoc)},
        {"idindextmp", nullptr, kInt, GET(idindextmp)},
    };
    return c;
}

// The services table. Only the quantity and the unit price are typed as numbers; both go through
// numar, which recomputes the line at the header rate. The three lei values are therefore
// read-only.
const QVector<ColoanaGrila<LinieServiciu>>& coloaneServiciu()
{
    static const QVector<ColoanaGrila<LinieServiciu>> c{
        {"lavSERVICIU", "Denumire serviciu /alte operatii", kText, GET(serviciu), text(&LinieServiciu::serviciu)},
        {"lavum", "U.M.", kText, GET(um), text(&LinieServiciu::um)},
        {"lavCANTITATE", "Cantitate", kNum, GET(cantitate), numar(&LinieServiciu::cantitate)},
        {"lavPRETUNITAR", "Pret unitar", kNum, GET(pretunitar), numar(&LinieServiciu::pretunitar)},
        {"lavVALFTVA", "Valoare fara TVA", kNum, GET(valftva), {}, ",0.00"},
        {"lavVALTVA", "Valoare TVA", kNum, GET(valtva), {}, ",0.00"},
        {"lavVALCTVA", "Valoare cu TVA", kNum, GET(valctva), {}, ",0.00"},
        {"servpretvaluta", "Pret in valuta", kNum, GET(pretvaluta)},
        {"servvalvaluta", "Valoare in valuta", kNum, GET(valvaluta), {}, ",0.00"},
        {"contconsum", "Cont contabil", kText, GET(contconsum), text(&LinieServiciu::contconsum)},
        {"contgest", "Contul de gestiune", kText, GET(contgest), text(&LinieServiciu::contgest)},
        {"clasificare", "Clasificarea ", kText, GET(clasificare), text(&LinieServiciu::clasificare)},
        {"centrucost", "Centru de cost", kText, GET(centrucost), text(&LinieServiciu::centrucost)},
        {"lavCodLista", "Cod Lista TVA", kText, [](const LinieServiciu& l) { return QVariant(l.tva.codLista); },
         [](LinieServiciu& l, const QString& t, double) { l.tva.codLista = t.trimmed(); return true; }},
        {"lavCotaTVA", "Cota TVA", kInt, [](const LinieServiciu& l) { return cota(l.tva); }},
        {"lavnrjurnalbaza", "Nr. jurnal baza TVA", kText, [](const LinieServiciu& l) { return QVariant(l.tva.nrJurnalBaza); }},
        {"lavnrjurnaltva", "Nr. jurnal TVA", kText, [](const LinieServiciu& l) { return QVariant(l.tva.nrJurnalTva); }},
        {"lavavans", "Avans", kText, GET(avans),
         [](LinieServiciu& l, const QString& t, double) {
             // Only these three words are accepted, whatever their case or outer spaces. The line
             // gets the spelling of the list, so " avans " is stored as "Avans".
             static const QStringList feluri{QStringLiteral("Nespecificat"), QStringLiteral("Avans"), QStringLiteral("Storno avans")};
             for (const QString& f : feluri)
                 if (f.compare(t.trimmed(), Qt::CaseInsensitive) == 0) {
                     l.avans = f;
                     return true;
                 }
             // Any other text, an empty one included, is refused and the line keeps its former
             // value.
             return false;
         }},
        {"lavPosAvans", "Storno Avans", kText, GET(posAvans)},
        {"lavValIn", "Valoare incorporata", kInt, GET(valIncorporata)},
        {"lavOBS", "Observatii", kText, GET(obs), text(&LinieServiciu::obs)},
        {"codbare", "Cod bare comanda", kText, GET(codbare)},
        {"articolprod", "Articolul/Produsul finit", kText, GET(articolprod)},
        {"idcontconsum", nullptr, kInt, GET(idcontconsum)},
        {"lavidunic", nullptr, kInt, GET(idunic)},
    };
    return c;
}

// The discharge table. Quantity and unit price recompute the line through calculDescarcare,
// without a rate; the value and its VAT can only be read.
const QVector<ColoanaGrila<LinieDescarcare>>& coloaneDescarcare()
{
    static const QVector<ColoanaGrila<LinieDescarcare>> c{
        {"dsIDPROD", "Cod articol", kText, GET(idprod)},
        {"dsdenart", "Denumire articol", kText, GET(denart)},
        {"dsUM", "U.M.", kText, GET(um)},
        {"dsCANTITATE", "Cantitate", kNum, GET(cantitate), numar(&LinieDescarcare::cantitate), ",0.##"},
        {"dsPRETUNITAR", "Pret unitar", kNum, GET(pretunitar), numar(&LinieDescarcare::pretunitar)},
        {"dsVALOARE", "Valoare", kNum, GET(valoare), {}, ",0.00"},
        {"dsVALTVA", "Valoare TVA", kNum, GET(valtva), {}, ",0.00"},
        {"dsGESTSURSA", "Gestiunea sursa", kText, GET(gestsursa)},
        {"dsDEST", "Destinatie (Nota contabila)", kText, GET(dest), text(&LinieDescarcare::dest)},
        {"dsNRDOCTRANS", "Nr. doc", kText, GET(nrdoctrans)},
        {"dsOBS", "Observatii", kText, GET(obs), text(&LinieDescarcare::obs)},
        {"dsIDSTOC", nullptr, kInt, GET(idstocSursa)},
        {"dsIDCONTDEST", nullptr, kInt, GET(idcontdest)},
    };
    return c;
}

// The payments table. The lei amount, the currency amount and the rate are the cells that can be
// typed, and each passes through editeazaRandPlata so that the other amounts follow.
const QVector<ColoanaGrila<RandPlata>>& coloanePlata()
{
    // justificat and ramasdejustificat have no caption and so are hidden, yet they still carry a
    // sum format like the visible amounts.
    static const QVector<ColoanaGrila<RandPlata>> c{
        {"tipdocument", "Tip plata", kText, GET(tipdocument), {}, "#"},
        {"nrdocPlati", "Nr. doc", kText, GET(nrdoc)},
        {"dataDoc", "Data document", kDate, DATE(data)},
        {"totaldoc", "Total document RON", kNum, GET(totaldoc), {}, ",0.00"},
        {"justificat", nullptr, kNum, GET(justificat), {}, ",0.00"},
        {"ramasdejustificat", nullptr, kNum, GET(ramasdejustificat), {}, ",0.00"},
        {"opercurenta", "Operatiunea curenta in RON", kNum, GET(opercurenta), plata(CelulaPlata::Ron), ",0.00"},
        {"plativalinvaluta", "Operatiunea curenta in valuta", kNum, GET(valinvaluta), plata(CelulaPlata::Valuta)},
        {"platicursvalutar", "Curs valutar", kNum, GET(curs), plata(CelulaPlata::Curs)},
        {"platisimbolmoneda", "Simbol moneda", kText, GET(simbolMoneda)},
        {"beneficiar", "Beneficiar", kText, GET(beneficiar)},
        {"platiDebit", "Cont debitor", kText, GET(debit)},
        {"platiCredit", "Cont creditor", kText, GET(credit)},
        {"iddocPlata", nullptr, kInt, GET(iddocPlata)},
    };
    return c;
}

#undef GET
#undef DATE

// Plain overloads for the four line types, so the template and its use of the grid types stay
// inside this file.
QVector<GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieMarfa>>& c) { return construieste(c); }
QVector<GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieServiciu>>& c) { return construieste(c); }
QVector<GridColumn> coloaneGrila(const QVector<ColoanaGrila<LinieDescarcare>>& c) { return construieste(c); }
QVector<GridColumn> coloaneGrila(const QVector<ColoanaGrila<RandPlata>>& c) { return construieste(c); }

// Each overload picks the table that belongs to its line type, so a caller cannot pair lines with
// the wrong columns. The grid must have been set up with coloaneGrila on that same table.
void arataLinii(platform::ui::Grid& g, const QList<LinieMarfa>& l) { arata(g, l, coloaneMarfa()); }
void arataLinii(platform::ui::Grid& g, const QList<LinieServiciu>& l) { arata(g, l, coloaneServiciu()); }
void arataLinii(platform::ui::Grid& g, const QList<LinieDescarcare>& l) { arata(g, l, coloaneDescarcare()); }
void arataLinii(platform::ui::Grid& g, const QList<RandPlata>& l) { arata(g, l, coloanePlata()); }

} // namespace receptions
