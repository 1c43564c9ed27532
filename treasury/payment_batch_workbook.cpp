/*
 * Builds the spreadsheet of a payment batch in two steps. ordineleFoii reads the orders into plain
 * rows, and scrieFoaiaBorderoului lays those rows out without touching the database; the caller
 * fills the other fields of FoaieBorderou. Rows and columns are 0-based in the sheet calls, but
 * the total's formula uses the spreadsheet's own 1-based rows. The layout hangs on kRandCapete for
 * the vertical position and on kColoane for the columns.
 */
#include "treasury/payment_batch_workbook.h"

#include "platform/db/query.h"
#include "platform/files/styled_sheet.h"
#include "treasury/payment_batch.h"

#include <QLocale>

namespace treasury {

namespace {

using platform::files::CellStyle;

constexpr int kAntetFill = 0x1F497D;
constexpr int kAlb = 0xFFFFFF;
// Orders start one row lower, at index 16, which the spreadsheet shows as row 17. The total's
// formula has 17 and 16 written out, so it must change together with this constant.
constexpr int kRandCapete = 15;   // row 16, 0-based

QString dataText(const QDate& d)
{
    return QLocale().toString(d, QLocale::ShortFormat);
}

struct Coloana {
    const char* titlu;
    int latimePx;
    bool titluIncadrat;   // the caption wraps
    bool valoareIncadrata;
};

// The index here is the sheet column. The first four columns are written one by one and the others
// from `texte`, so adding or moving an entry needs the matching change in scrieFoaiaBorderoului;
// the total also expects "Suma" to stay in column D.
const Coloana kColoane[] = {
    {"Nr.", 50, false, false},
    {"Nr. op.", 65, false, false},
    {"Data op", 110, false, false},
    {"Suma", 110, false, false},
    {"Beneficiar", 180, false, true},
    {"Cont beneficiar", 180, false, true},
    {"Banca beneficiar", 100, true, true},
    {"Lucrare/Obiectiv", 230, false, true},
    {"Ordonator", 90, false, false},
    {"Explicatii op", 150, false, false},
    {"Explicatii borderou", 150, false, false},
    {"Operator necesare", 150, false, false},
    {"Aprobare director general", 100, true, false},
    {"Aprobare administrator special", 100, true, false},
    {"Aprobare Administrator judiciar", 100, true, false},
};

} // namespace

QList<RandFoaieBorderou> ordineleFoii(platform::db::Transaction& tr, int idBorderou)
{
    platform::db::Query q(tr);
    InterogarePozBorderou(q, idBorderou);
    QList<RandFoaieBorderou> r;
    const auto text = [&](const char* c) { return q.field(c).asString().trimmed(); };
    // The values fill RandFoaieBorderou by position: ten texts, then the date and the two amounts.
    // Two swapped texts would still compile and end up under the wrong captions.
    for (; !q.eof(); q.next())
        r.append({text("NROP"), text("SIMBOLMONEDA"), text("BENEFICIAR"), text("CONTBENEFICIAR"), text("BANCABENEFICIAR"),
                  text("LUCRARE"), text("ORDONATOR"), text("EXPLICATII"), text("OBSBORDEROU"), text("OPERATORINECESARE"),
                  q.field("DATA").asDate(), q.field("VALOARE").asDouble(), q.field("VALINVALUTA").asDouble()});
    return r;
}

void scrieFoaiaBorderoului(const QString& cale, const FoaieBorderou& f)
{
    platform::files::StyledSheet s(cale, QStringLiteral("Borderou nr.") + QString::number(f.idBorderou));
    CellStyle antet;
    antet.bold = antet.centred = antet.border = antet.wrap = true;
    s.merge(1, 0, 7, 3, f.antet, antet);

    CellStyle titlu;
    titlu.bold = titlu.centred = titlu.border = true;
    titlu.fill = kAntetFill;
    titlu.fontColour = kAlb;
    titlu.fontSize = 11;
    s.merge(11, 0, 11, 11,
            QStringLiteral("Borderou de plati nr. ") + QString::number(f.idBorderou) + QStringLiteral(" din data ")
                + dataText(f.data) + QStringLiteral(" cu plati in  ") + f.moneda + QStringLiteral(" din contul ") + f.cont
                + QStringLiteral(" de la banca ") + f.banca,
            titlu);
    s.setRowHeight(11, platform::files::pixelsToPoints(32));

    CellStyle capat;
    capat.border = true;
    capat.fill = kAntetFill;
    capat.fontColour = kAlb;
    for (int c = 0; c < int(std::size(kColoane)); ++c) {
        CellStyle st = capat;
        st.wrap = kColoane[c].titluIncadrat;
        s.text(kRandCapete, c, QString::fromUtf8(kColoane[c].titlu), st);
        s.setColumnWidth(c, platform::files::pixelsToCharacters(kColoane[c].latimePx));
    }

    CellStyle celula;
    celula.border = true;
    const int n = int(f.ordine.size());
    for (int i = 0; i < n; ++i) {
        const RandFoaieBorderou& o = f.ordine[i];
        const int r = kRandCapete + 1 + i;
        // Separate copies of the bordered style, so that the decimals or wrapping of one column do
        // not reach the others.
        CellStyle intreg = celula, suma = celula, incadrat = celula;
        intreg.decimals = 0;
        suma.decimals = 2;
        incadrat.wrap = true;
        s.number(r, 0, i + 1, intreg);
        s.text(r, 1, o.nrOp, celula);
        s.text(r, 2, dataText(o.data), celula);
        s.number(r, 3, sumaInBorderou(o.simbolMoneda, o.valoare, o.valInValuta), suma);
        // Entry k goes to column 4 + k, so the 11 entries end at column 14, the last of kColoane;
        // a twelfth would index past that table. The final empty text still gets a bordered cell.
        const QString texte[] = {o.beneficiar, o.contBeneficiar, o.bancaBeneficiar, o.lucrare, o.ordonator, o.explicatii,
                                 o.obsBorderou, o.operatoriNecesari, f.utilizator, f.adminSpecial, QString()};
        for (int k = 0; k < int(std::size(texte)); ++k)
            s.text(r, 4 + k, texte[k], kColoane[4 + k].valoareIncadrata ? incadrat : celula);
    }

    const int total = kRandCapete + 1 + n;
    CellStyle totalSt = capat;
    totalSt.wrap = true;
    s.text(total, 2, QStringLiteral("TOTAL de plata"), totalSt);
    CellStyle sumaTotal = capat;
    sumaTotal.decimals = 2;
    // With 3 orders, the rows 17 to 19 hold amounts, the total lands on row 20 and the formula is
    // SUM(D17:D19). Being a formula, it follows later edits of the amounts.
    s.formula(total, 3, QStringLiteral("SUM(D17:D%1)").arg(16 + n), sumaTotal);
    s.setRowHeight(total, platform::files::pixelsToPoints(32));
    s.save();
}

QString numeFisierBorderou(int idBorderou)
{
    return QStringLiteral("Borderou") + QString::number(idBorderou) + QStringLiteral(".xlsx");
}

} // namespace treasury
