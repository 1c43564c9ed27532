// TForm90's line grid edited in place: each typed cell checked against its
// register without a message (a wrong value goes back to the previous one),
// the pickers in their grid modes, and the amounts kept consistent with the rate.

#include "ledger/note_lookups.h"
#include "ledger/ui/note_lines_grid.h"
#include "ledger/ui/note_window.h"
#include "shell/core/read_scope.h"
#include "shell/text/rounding.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Note contabile");

double laSutimi(double x)
{
    return shell::RotunjireLaSutimi(QString(), x);
}

// Reads a number in either decimal style. When both separators occur, the later one is the decimal
// sign and the other is removed: "1.234,56" becomes "1234,56" and then 1234.56, and "1,234.56"
// gives the same. A separator that stands alone is taken as decimal, so "1.234" is 1.234 and not
// 1234. Text that is no number gives 0.
double numar(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.')))
        t.remove(t.lastIndexOf(QLatin1Char(',')) > t.lastIndexOf(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(','));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

// Works on a copy of the line that is written back once at the end. A branch that rejects the
// typed text leaves the copy's old fields alone, so the final write puts the previous value back.
// The partner fields return early because their method writes the cells itself.
void TForm90::celulaEditata(int row, const QString& field, const QString& typed)
{
    NoteLinesGrid& g = *ncgrid;
    LinieNota l = g.linia(row);
    const QString text = typed.trimmed();
    const QString sufix = s_.context().sufixLuna();
    // A lookup that does not complete leaves the caller's optional empty, and the branches then
    // treat it like a code that was not found.
    const auto citeste = [&](const std::function<void()>& f) { return shell::readScoped(rTrans_, s_.messages(), kTitlu, f); };

    if (field == QLatin1String("contdebitor") || field == QLatin1String("contcreditor")) {
        const bool debit = field == QLatin1String("contdebitor");
        // The references pick the debit or credit side once, so the code below serves both. The
        // ID, symbol and two type flags of a side must change together.
        int& id = debit ? l.idcontd : l.idcontc;
        QString& simbol = debit ? l.contdebitor : l.contcreditor;
        int& partener = debit ? l.iscontPartd : l.iscontpartc;
        int& efect = debit ? l.iscontefectd : l.iscontefectc;
        if (text.isEmpty()) {
            id = partener = efect = 0;
            simbol.clear();
        } else {
            std::optional<ContGasit> c;
            citeste([&] { c = CautaCont(rTrans_, sufix, text); });
            // An account that has analytic accounts is turned down just like an unknown one. The
            // earlier account then stays, or the symbol is cleared if the line had none.
            if (c && !c->areAnalitice) {
                id = c->id;
                simbol = c->simbol;
                partener = c->tip.partener;
                efect = c->tip.efect;
            } else if (id == 0) {
                simbol.clear();
            }
        }
    } else if (field == QLatin1String("denpartd") || field == QLatin1String("denpartc")) {
        cautaPartenerInGrila(row, field == QLatin1String("denpartd"), text);
        return;
    } else if (field == QLatin1String("nrjurnal")) {
        if (text.isEmpty()) {
            l.idjurnal = 0;
            l.nrjurnal = 0;
            l.denjurnal.clear();
        } else {
            std::optional<CodGasit> j;
            citeste([&] { j = CautaJurnalTva(rTrans_, text, true); });
            if (j) {
                l.idjurnal = j->id;
                // The line keeps the journal number as an integer, so a code that is not a whole
                // number becomes 0 here, while `idjurnal` still identifies the journal.
                l.nrjurnal = j->cod.toInt();
                l.denjurnal = j->denumire;
            }
        }
    } else if (field == QLatin1String("simbolcont") || field == QLatin1String("simbolclasif")
               || field == QLatin1String("simbolgest")) {
        // The last case needs no test of its own, since the condition above admits only these
        // three fields. `fel` then selects both the register to search and the ID, code and name
        // to fill.
        const FelCodGestiune fel = field == QLatin1String("simbolcont")     ? FelCodGestiune::ContGestiune
                                   : field == QLatin1String("simbolclasif") ? FelCodGestiune::Clasificare
                                                                            : FelCodGestiune::CentruCost;
        int& id = fel == FelCodGestiune::ContGestiune ? l.idcont : fel == FelCodGestiune::Clasificare ? l.idclasif : l.idgest;
        QString& cod = fel == FelCodGestiune::ContGestiune ? l.simbolcont
                       : fel == FelCodGestiune::Clasificare ? l.simbolclasif
                                                            : l.simbolgest;
        QString& den = fel == FelCodGestiune::ContGestiune ? l.dencont
                       : fel == FelCodGestiune::Clasificare ? l.denclasif
                                                            : l.dengest;
        if (text.isEmpty()) {
            id = 0;
            cod.clear();
            den.clear();
        } else {
            std::optional<CodGasit> c;
            citeste([&] { c = CautaCodGestiune(rTrans_, fel, text); });
            if (c) {
                id = c->id;
                cod = c->cod;
                den = c->denumire;
            } else if (id == 0) {
                cod.clear();
            }
        }
    } else if (field == QLatin1String("codbare")) {
        if (text.isEmpty()) {
            l.idcomanda = 0;
            l.codbare.clear();
            l.idprod.clear();
            l.denprod.clear();
        } else {
            std::optional<ComandaGasita> c;
            citeste([&] { c = CautaComanda(rTrans_, text); });
            // The order and its product change together. A miss keeps the earlier order, and the
            // code is cleared only when the line has no order.
            if (c) {
                l.idprod = c->idProd;
                l.codbare = c->codBare;
                l.denprod = c->denumire;
                l.idcomanda = c->id;
            } else if (l.idcomanda == 0) {
                l.codbare.clear();
            }
        }
    } else if (field == QLatin1String("taxcode")) {
        std::optional<TaxaGasita> t;
        if (!text.isEmpty())
            citeste([&] { t = CautaCodTaxa(rTrans_, text); });
        // Unlike the codes above, an unknown tax code does not bring back the earlier one: code,
        // type and rate are all emptied, as for an empty cell.
        l.taxcode = t ? t->codTaxa : QString();
        l.taxtype = t ? t->codBugetar : QString();
        l.cotataxa = t ? t->cota : 0;
    } else if (field == QLatin1String("taxtype")) {
        std::optional<QString> t;
        if (!text.isEmpty())
            citeste([&] { t = CautaTipTaxa(rTrans_, text); });
        l.taxtype = t.value_or(QString());
        // Typing a tax type drops the tax code, whether the type was found or not. Emptying the
        // cell clears the type alone and leaves the code.
        if (t || !text.isEmpty())
            l.taxcode.clear();
    } else if (field == QLatin1String("moneda")) {
        l.moneda = text;
        // `mon` is the text the currency box shows for this code, empty when the box has no such
        // code. The amounts are not recalculated here.
        const int i = cxLookupComboBox2->findData(text);
        l.mon = i >= 0 ? cxLookupComboBox2->itemText(i) : QString();
    } else if (field == QLatin1String("valoare")) {
        l.valoare = text.isEmpty() ? 0 : numar(text);
        // The amount in foreign currency follows the typed value: 500 at a rate of 5 gives 100. A
        // missing rate counts as 1, and a rate of 0 gives 0 instead of a division by zero.
        l.valinvaluta = text.isEmpty() || l.cursval.value_or(1) == 0 ? 0 : laSutimi(l.valoare / l.cursval.value_or(1));
    } else if (field == QLatin1String("valinvaluta")) {
        l.valinvaluta = text.isEmpty() ? 0 : numar(text);
        // The opposite direction: 100 in foreign currency at a rate of 5 gives a value of 500.
        l.valoare = text.isEmpty() ? 0 : laSutimi(l.valinvaluta * l.cursval.value_or(1));
    } else if (field == QLatin1String("cursval")) {
        const double curs = numar(text);
        // An empty, unreadable or zero rate becomes 1, which also keeps the division below valid.
        // For a foreign currency the foreign amount is kept, so 100 at a new rate of 5.1 gives
        // 510. For RON the value is kept and the other amount is derived from it.
        l.cursval = curs == 0 ? 1 : curs;
        if (l.moneda != QLatin1String("RON"))
            l.valoare = laSutimi(l.valinvaluta * *l.cursval);
        else
            l.valinvaluta = laSutimi(l.valoare / *l.cursval);
    } else if (field == QLatin1String("taxamount") || field == QLatin1String("cotataxa")) {
        (field == QLatin1String("taxamount") ? l.taxamount : l.cotataxa) = numar(text);
    } else if (field == QLatin1String("explicatii")) {
        // Takes the text as typed, outer blanks included, and cuts it to 200 characters; the
        // reference below is cut to 100.
        l.explicatii = typed.left(200);
    } else if (field == QLatin1String("referinta")) {
        l.referinta = typed.left(100);
    } else if (field == QLatin1String("debitcredit")) {
        l.debitcredit = text;
    }
    g.scrieLinia(row, l);
    g.seteaza(row, QStringLiteral("pozitia"), l.pozitia);   // refreshes the footer
}

// Sets single cells instead of writing back a copy of the line, because the picker opened below
// may fill the same row and an older copy would undo its choice.
void TForm90::cautaPartenerInGrila(int row, bool debit, const QString& text)
{
    NoteLinesGrid& g = *ncgrid;
    const QString den = debit ? QStringLiteral("denpartd") : QStringLiteral("denpartc");
    const QString id = debit ? QStringLiteral("idpartd") : QStringLiteral("idpartc");
    if (text.isEmpty()) {
        g.seteaza(row, den, QString());
        g.seteaza(row, id, 0);
        return;
    }
    QVector<PartenerGasit> gasiti;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { gasiti = CautaParteneri(rTrans_, text); });
    // A single match is taken without asking, and its full name replaces the typed part.
    if (gasiti.size() == 1) {
        g.seteaza(row, den, gasiti.front().denumire);
        g.seteaza(row, id, gasiti.front().id);
    } else if (gasiti.size() > 1) {
        // Blanked before the picker opens, so that a name found there afterwards means a partner
        // was chosen. If it is still empty, the ID is cleared as well, and name and ID cannot
        // point to different partners.
        g.seteaza(row, den, QString());
        deschideAlegerea(QStringLiteral("TForm68"), debit ? 30 : 35, text);
        if (g.valoare(row, den).toString().isEmpty()) {
            g.seteaza(row, den, QString());
            g.seteaza(row, id, 0);
        }
    }
    // no partner of that name: the cell keeps the name it had
}

void TForm90::alegeInGrila(int row, const QString& field)
{
    if (row < 0)
        return;
    // The picker call below passes only a window name and a mode, no row, so the row is selected
    // beforehand.
    ncgrid->view()->selectRow(row);
    // Each field has its picker window and grid mode. Debit and credit share a window and differ
    // only in the mode, and the partner modes 30 and 35 must stay equal to those in
    // cautaPartenerInGrila.
    static const QHash<QString, QPair<QString, int>> alegeri = {
        {QStringLiteral("contdebitor"), {QStringLiteral("TForm33"), 76}},
        {QStringLiteral("contcreditor"), {QStringLiteral("TForm33"), 77}},
        {QStringLiteral("denpartd"), {QStringLiteral("TForm68"), 30}},
        {QStringLiteral("denpartc"), {QStringLiteral("TForm68"), 35}},
        {QStringLiteral("nrjurnal"), {QStringLiteral("TForm65"), 8}},
        {QStringLiteral("simbolcont"), {QStringLiteral("TForm408"), 21}},
        {QStringLiteral("simbolclasif"), {QStringLiteral("TForm407"), 19}},
        {QStringLiteral("simbolgest"), {QStringLiteral("TForm406"), 23}},
        {QStringLiteral("codbare"), {QStringLiteral("TForm83"), 22}},
        {QStringLiteral("taxcode"), {QStringLiteral("TForm1034"), 2}},
        {QStringLiteral("taxtype"), {QStringLiteral("TForm1033"), 2}},
    };
    // Has no entry in the table because its picker is opened by a method of its own that takes the
    // row.
    if (field == QLatin1String("nrefect")) {
        alegeEfect(true, row);
        return;
    }
    const auto a = alegeri.constFind(field);
    if (a != alegeri.constEnd())
        deschideAlegerea(a->first, a->second);
}

void TForm90::ActualizareCursValutar()
{
    const int row = ncgrid->currentRow();
    if (row < 0)
        return;
    LinieNota l = ncgrid->linia(row);
    // RON lines keep their rate and amounts; only foreign currency lines are refreshed.
    if (l.moneda == QLatin1String("RON"))
        return;
    // A missing rate becomes 0 here. The new rate is not 0 after the check below, so such a line
    // always gets its value recalculated.
    const double anterior = l.cursval.value_or(0);
    bool gasit = false;
    double curs = cursulZilei(l.moneda, anterior, &gasit);
    // Both 0 and -1 are treated as no usable rate and replaced by 1, so the value then equals the
    // foreign amount.
    if (curs == 0 || curs == -1)
        curs = 1;
    l.cursval = curs;
    // With an unchanged rate the value stays as it is, even if it was typed by hand and differs
    // from the product. If the rate goes from 5 to 5.1, a foreign amount of 100 changes the value
    // to 510.
    if (curs != anterior)
        l.valoare = laSutimi(l.valinvaluta * curs);
    ncgrid->scrieLinia(row, l);
    // Setting the position to its own value refreshes the footer, as after an edited cell.
    ncgrid->seteaza(row, QStringLiteral("pozitia"), l.pozitia);
}

} // namespace ledger
