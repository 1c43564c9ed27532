/*
 * Turns a document's lines into a proposed note in NCTEMP, then posts a note for the document. The
 * proposal finds a template for each line, applies it to get rows with accounts and amounts, and
 * replaces the document's earlier proposal under the same idDoc. Posting is a separate call that
 * works in the caller's transaction and reports the groups written. The last function bundles
 * both, with the VAT journal rebuild, into the object the shell calls.
 */
#include "ledger/document_posting.h"

#include "ledger/posting_lines.h"
#include "ledger/posting_note.h"
#include "ledger/posting_search.h"
#include "ledger/vat_journal.h"
#include "platform/db/query.h"
#include "shell/text/rounding.h"

#include <cmath>
#include <map>
#include <memory>

namespace ledger {

namespace {

// Halves to the even cent (the currency of services lines).
double laCentPar(double x)
{
    // nearbyint follows the current rounding mode, by default ties to even: 0.125 becomes 12.5,
    // then 12, and gives 0.12.
    return std::nearbyint(x * 100.0) / 100.0;
}

// Translates the shell's line into the form the templates work on. Empty texts and missing VAT
// stay unset instead of being passed on as empty values.
LinieDocument linieDocument(const shell::LiniePostare& l, double curs)
{
    LinieDocument d;
    d.sursa = l.sursa;
    d.dest = l.dest;
    // The lambda holds its own copy of the amounts, so it does not depend on the line living on.
    // An unknown formula gives nullopt, which is distinct from an amount of 0.
    d.suma = [sume = l.sume](const QString& f) -> std::optional<double> {
        const auto it = sume.constFind(f);
        return it == sume.constEnd() ? std::nullopt : std::optional<double>(*it);
    };
    if (!l.negative.isEmpty())
        d.negative = l.negative;
    if (l.areTva)
        d.tva = TvaLinie{l.idJurnalBaza, l.denJurnalBaza, l.idJurnalTva, l.denJurnalTva, l.taxType, l.taxCode, l.cota, l.tva};
    d.valInValuta = l.valInValuta;
    d.curs = curs;
    if (!l.formulaBaza.isEmpty())
        d.formulaBaza = l.formulaBaza;
    if (!l.formulaTva.isEmpty())
        d.formulaTva = l.formulaTva;
    return d;
}

// The rows of a line whose currency value depends on the formula: the
// template's positions give rows in their order, one per non-zero amount.
QVector<RandPropus> cuValute(AplicareSablon& aplicare, const SablonGasit& sablon, LinieDocument d, const shell::LiniePostare& l,
                             double curs, const shell::RezultatPostare& nota)
{
    // The line's single currency value is dropped because each row gets its own below.
    d.valInValuta.reset();
    QVector<RandPropus> randuri = aplicare.EfectuareNotaContabilaPeLinie(sablon, d, nota.idNota, nota.nrNota);
    int i = 0;
    for (const LinieSablon& p : aplicare.Liniile(sablon.idSablon)) {
        const double suma = l.sume.value(p.formula, 0);
        // Rows are paired with positions by order, so a position without an amount must not use up
        // a row. Amounts 100, 0 and 19 give two rows, and 19 belongs to the second.
        if (suma == 0 || i >= randuri.size())
            continue;
        RandPropus& r = randuri[i++];
        // A row whose value differs from the amount is taken as posted with the opposite sign, and
        // its currency value must turn too: amount 50, row -50 and currency 10 give -10.
        const bool inversat = r.valoare != suma;
        // A given non-zero currency value wins. Otherwise it is worked out from the row's value,
        // which already has the right sign: 500 at a rate of 5 gives 100. A rate of 0 gives 0 and
        // avoids the division.
        const auto v = l.valute.constFind(p.formula);
        if (v != l.valute.constEnd() && *v != 0)
            r.valInValuta = inversat ? -*v : *v;
        else if (curs == 0)
            r.valInValuta = 0;
        else
            r.valInValuta = l.valutaLaPar ? laCentPar(r.valoare / curs) : shell::RotunjireZecimale(2, r.valoare / curs);
        r.cursValutar = curs;
    }
    return randuri;
}

// No rows, or a row on a parent account: the proposal is not usable.
bool propunereValida(platform::db::Transaction& citire, const QString& idDoc)
{
    platform::db::Query q(citire);
    q.setSql(QStringLiteral("select count(*) as N, "
                            "(select count(*) from NCTEMP t join NCONT c on c.DENCONT in (t.DEBIT, t.CREDIT) "
                            " where t.IDDOC=:d and c.FELCONT='P') as P from NCTEMP where IDDOC=:d"));
    q.set("d", idDoc);
    q.open();
    // Counts give one row even for an empty table, so no end-of-data test is needed.
    return q.field("N").asInt() > 0 && q.field("P").asInt() == 0;
}

} // namespace

shell::RezultatPostare propuneNotaDocument(platform::db::Transaction& scriere, platform::db::Transaction& citire,
                                           const shell::CererePostare& cerere, const QList<shell::LiniePostare>& linii,
                                           shell::Mesaje& mesaje)
{
    // The result starts as failed, so each early return reports failure without further work.
    shell::RezultatPostare rezultat{false, cerere.idNota, cerere.nrNota};
    // Work still open on this transaction is discarded; a caller that wants to keep it must commit
    // before asking for a proposal.
    if (scriere.inTransaction())
        scriere.rollback();
    scriere.start();
    try {
        // Deleted in the same transaction that writes the new rows, so a failed attempt brings the
        // former proposal back.
        StergeNcTemp(scriere, cerere.idDoc);
        // Lines with the same operation type and reverse-charge flag share one search, created on
        // first use. The other keys come from the request and are equal for all lines.
        std::map<std::pair<QString, int>, std::unique_ptr<CautareSablon>> cautari;
        AplicareSablon aplicare(citire);
        QVector<RandPropus> randuri;
        for (const shell::LiniePostare& l : linii) {
            auto& cautare = cautari[{l.tipOp, l.taxareInversa}];
            if (!cautare)
                cautare = std::make_unique<CautareSablon>(
                    citire, l.tipOp, CheiSablon{cerere.tvaLaIncasare, l.taxareInversa, cerere.codSablon});
            const std::optional<SablonGasit> sablon =
                GasesteSablon(*cautare, {cerere.idDoc, l.sursa, l.dest, OrdineCautare::AmbeleConturi, cerere.inregistreazaSabloane},
                              mesaje);
            // One line without a template abandons the whole document, so no partial note is left
            // behind.
            if (!sablon) {
                scriere.rollBackOrDrop();
                return rezultat;
            }
            LinieDocument d = linieDocument(l, cerere.curs);
            // Three cases: currency values given per formula, a services line whose currency is
            // worked out row by row, and a line whose own value is used as it is.
            if (!l.valute.isEmpty()) {
                randuri += cuValute(aplicare, *sablon, d, l, cerere.curs, rezultat);
            } else if (l.valutaLaPar && l.valInValuta && *l.valInValuta == 0) {
                // the currency of a services row: from the amount, to the even cent
                d.valInValuta.reset();
                QVector<RandPropus> r = aplicare.EfectuareNotaContabilaPeLinie(*sablon, d, rezultat.idNota, rezultat.nrNota);
                for (RandPropus& p : r) {
                    p.valInValuta = cerere.curs != 0 ? laCentPar(p.valoare / cerere.curs) : 0;
                    p.cursValutar = cerere.curs;
                }
                randuri += r;
            } else {
                randuri += aplicare.EfectuareNotaContabilaPeLinie(*sablon, d, rezultat.idNota, rezultat.nrNota);
            }
            // the first template's note type serves every later line
            if (rezultat.idNota == 0 && !randuri.isEmpty() && !cerere.notaPeLinie) {
                // An id from the request is kept, and with notaPeLinie the first line's type is
                // not carried over to the next ones.
                rezultat.idNota = randuri.first().idNota;
                rezultat.nrNota = randuri.first().nrNota;
            }
        }
        ScrieNcTemp(scriere, cerere.idDoc, randuri);
        // The commit comes before the final check, which reads through the other transaction.
        scriere.commit();
        // a failed cache write only costs a new search next time
        for (auto& [cheie, cautare] : cautari)
            cautare->SalveazaAlegerile(scriere);
    } catch (const std::exception&) {
        scriere.rollBackOrDrop();
        return rezultat;
    }
    // The rows stay in NCTEMP even when this check rejects them.
    rezultat.reusit = propunereValida(citire, cerere.idDoc);
    return rezultat;
}

// Neither starts nor commits the transaction, and lets errors through to the caller, unlike the
// proposal.
QList<shell::LiniePostata> posteazaNotaDocument(platform::db::Transaction& scriere, const QString& sufixLuna,
                                                const QString& idDoc, int idJurnCont, const shell::AntetPostare& a)
{
    AntetNotaDocument antet;
    antet.optiuni.tipDoc = a.tipDoc;
    antet.optiuni.tipDocSir = a.tipDocSir;
    // Without this flag the numbering keeps the default of the options.
    if (a.pozitiaUnu)
        antet.optiuni.pozitii = NumerotarePozitii::Unu;
    antet.cuValuta = true;
    // A reference, so the fields set below land in the header that is passed on.
    LinieJurnal& l = antet.antet;
    l.nrDoc = a.nrDoc;
    l.data = a.data;
    l.dataDoc = a.dataDoc;
    l.idPartD = a.idPartD;
    l.idPartC = a.idPartC;
    l.observatii = a.observatii;
    l.referinta = a.referinta;
    l.moneda = a.moneda;
    l.simbolMoneda = a.simbolMoneda;
    l.idDoc = a.idDoc;
    QVector<GrupNota> grupuri;
    ScrieNotaDocument(scriere, sufixLuna, idDoc, antet, Audit{a.utilizator}, idJurnCont, &grupuri);
    QList<shell::LiniePostata> scrise;
    for (const GrupNota& g : grupuri)
        scrise << shell::LiniePostata{g.debit, g.credit, g.idContD, g.idContC, g.valoare};
    return scrise;
}

// The lambda keeps a reference to db, so the database object must outlive the returned one.
shell::PostareDocumente postareDocumente(platform::db::Database& db)
{
    return {propuneNotaDocument, posteazaNotaDocument,
            [&db](const shell::ArgumenteTva& a, platform::db::Transaction& citire, platform::db::Transaction& scriere,
                  const QString& utilizator, shell::Mesaje& mesaje) {
                ArgumenteJurnalTVA x;
                x.TipJurnal = a.tipJurnal;
                x.Luna = a.luna;
                x.An = a.an;
                x.DataDoc = a.dataDoc;
                x.IdJurnCont = a.idJurnCont;
                x.IdDoc = a.idDoc;
                x.IdDocFact = a.idDocFact;
                x.IdPartener = a.idPartener;
                x.TvaLaIncasare = a.tvaLaIncasare;
                x.Regularizare = a.regularizare;
                x.Decl394 = a.decl394;
                x.Cota = a.cota;
                x.TipAchizitie = a.tipAchizitie;
                x.TipDecl394 = a.tipDecl394;
                x.CodTipDoc = a.codTipDoc;
                x.TipDoc = a.tipDoc;
                ReconstruiesteJurnalTVA(x, db, citire, scriere, utilizator, mesaje);
            }};
}

} // namespace ledger
