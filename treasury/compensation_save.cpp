/*
 * Checks, pairs, writes and deletes compensations. verificaCompensare is meant to run first;
 * scrieCompensare then writes the header, the invoice rows, one journal line and the settlement
 * rows, and dupaSalvareCompensare records the operation. The links between these rows are the
 * document id and the journal id, drawn once for a new compensation and kept on a modification.
 * Pairing and totals work in the window's currency, lei or foreign, and nothing here commits, so
 * the caller owns the transaction's outcome.
 */
#include "treasury/compensation.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/text/month_dates.h"
#include "treasury/order_amounts.h"
#include "treasury/open_items_store.h"
#include "treasury/settling_journal.h"

#include <QSet>
#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

const QString kCompensare = QStringLiteral("Compensare");

// The two sides' amounts as the pairing walk takes them.
QList<double> sume(const QList<CompensationLine>& linii, bool valuta)
{
    QList<double> r;
    for (const CompensationLine& l : linii)
        r << (valuta ? l.curentVal : l.curent);
    return r;
}

// Left unrounded on purpose of comparison: egale rounds both sums, so binary noise from the
// additions does not make equal totals differ.
double total(const QList<CompensationLine>& linii, bool valuta)
{
    double s = 0;
    for (const CompensationLine& l : linii)
        s += valuta ? l.curentVal : l.curent;
    return s;
}

// Footer totals compare as the fixed-point amounts they are.
bool egale(double a, double b)
{
    return rotunjirePar(a) == rotunjirePar(b);
}

// Duplicates are found by document id, so two different invoices that share a number pass. The
// message names the first repeated line.
std::optional<QString> dublura(const QList<CompensationLine>& linii, const QString& inainte)
{
    QSet<int> vazute;
    for (const CompensationLine& l : linii) {
        if (vazute.contains(l.idDocument))
            return inainte + l.nrDoc + QStringLiteral(" este dublata!!!");
        vazute.insert(l.idDocument);
    }
    return std::nullopt;
}

// Tests one currency per call; verificaCompensare calls it for lei in both windows and again for
// the foreign amounts in the currency window.
std::optional<QString> zero(const QList<CompensationLine>& linii, bool valuta, const QString& inainte)
{
    for (const CompensationLine& l : linii)
        if ((valuta ? l.curentVal : l.curent) == 0)
            return inainte + l.nrDoc + QStringLiteral(" are la operatiunea curenta in ")
                   + (valuta ? QStringLiteral("valuta") : QStringLiteral("RON")) + QStringLiteral(" valoare zero !!!");
    return std::nullopt;
}

// Insert and update use the same parameter names, so one block of bindings serves both. A column
// added to one statement has to be added to the other as well.
void scrieAntet(const Compensation& c, const ContextSalvare& ctx)
{
    Query q(ctx.wTrans);
    if (c.modificare == 0)
        q.setSql(QStringLiteral(
            "insert into COMPENSARI (IDDOC, NRDOC, DATA, SUMA, IDPARTPLATA, IDPARTINCASARE, IDCONTDEBIT, IDCONTCREDIT, IDNOTA, "
            "IDJURNCONT, VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA, OPERATOR, DATAOP, ORAOP) values (:IDDOC, :NRDOC, :DATA, :SUMA, "
            ":IDPARTPLATA, :IDPARTINCASARE, :IDCONTDEBIT, :IDCONTCREDIT, :IDNOTA, :IDJURNCONT, :VALINVALUTA, :CURSVALUTAR, "
            ":SIMBOLMONEDA, :OPERATOR, :DATAOP, :ORAOP)"));
    else
        q.setSql(QStringLiteral(
            "update COMPENSARI set NRDOC = :NRDOC, DATA = :DATA, SUMA = :SUMA, IDPARTPLATA = :IDPARTPLATA, "
            "IDPARTINCASARE = :IDPARTINCASARE, IDCONTDEBIT = :IDCONTDEBIT, IDCONTCREDIT = :IDCONTCREDIT, IDNOTA = :IDNOTA, "
            "VALINVALUTA = :VALINVALUTA, CURSVALUTAR = :CURSVALUTAR, SIMBOLMONEDA = :SIMBOLMONEDA, OPERATOR = :OPERATOR, "
            "DATAOP = :DATAOP, ORAOP = :ORAOP where IDDOC = :IDDOC"));
    q.set("IDDOC", c.idDoc);
    q.set("NRDOC", c.nrDoc.trimmed());
    q.set("DATA", c.data);
    q.set("SUMA", c.sumaRon);
    q.set("IDPARTPLATA", c.idFurnizor);
    q.set("IDPARTINCASARE", c.idClient);
    q.set("IDCONTDEBIT", c.idContDebit);
    q.set("IDCONTCREDIT", c.idContCredit);
    q.set("IDNOTA", c.idNota);
    // The update leaves IDJURNCONT as stored and has no such parameter; the journal line is
    // rewritten under the same id.
    if (c.modificare == 0)
        q.set("IDJURNCONT", c.idJurnCont);
    // A lei compensation is stored with currency amount 0, rate 1 and RON, whatever the window's
    // currency fields hold.
    q.set("VALINVALUTA", c.inValuta ? c.sumaValuta : 0.0);
    q.set("CURSVALUTAR", c.inValuta ? c.curs : 1.0);
    q.set("SIMBOLMONEDA", c.inValuta ? c.simbolMoneda.trimmed() : QStringLiteral("RON"));
    q.set("OPERATOR", ctx.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

void scrieFacturile(const Compensation& c, const ContextSalvare& ctx)
{
    Query q(ctx.wTrans);
    // The rows are replaced as a whole, so an invoice taken off the grid during a modification
    // also leaves the table. For a new document the delete finds nothing.
    q.setSql(QStringLiteral("delete from PCOMPENSARI where IDDOC = :IDDOC"));
    q.set("IDDOC", c.idDoc);
    q.execute();
    q.setSql(QStringLiteral("insert into PCOMPENSARI (IDDOC, IDDOCUMENT, SUMA, VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA) "
                            "values (:IDDOC, :IDDOCUMENT, :SUMA, :VALINVALUTA, :CURSVALUTAR, :SIMBOLMONEDA)"));
    for (const QList<CompensationLine>* parte : {&c.plati, &c.incasari})
        for (const CompensationLine& l : *parte) {
            q.set("IDDOC", c.idDoc);
            q.set("IDDOCUMENT", l.idDocument);
            q.set("SUMA", l.curent);
            q.set("VALINVALUTA", c.inValuta ? l.curentVal : 0.0);
            q.set("CURSVALUTAR", c.inValuta ? c.curs : 1.0);
            q.set("SIMBOLMONEDA", c.inValuta ? c.simbolMoneda.trimmed() : QStringLiteral("RON"));
            q.execute();
        }
}

void scrieNota(const Compensation& c, const ContextSalvare& ctx)
{
    // The posting of this journal id is removed from the working month first; without this a
    // modification would add a second line beside the old one.
    stergeNotaLunii(ctx.wTrans, ctx.luna, ctx.an, c.idJurnCont);
    shell::RandJurnalDocument r;
    r.idNota = c.idNota;
    r.nrDoc = c.nrDoc.trimmed();
    r.data = c.data;
    r.idContD = c.idContDebit;
    r.idContC = c.idContCredit;
    // The journal gets a single line for the whole compensation, valued in lei in both windows;
    // the currency amount and rate travel beside it.
    r.valoare = c.sumaRon;
    r.idPartD = c.idFurnizor;
    r.idPartC = c.idClient;
    r.observatii = QStringLiteral("Compensare ") + c.furnizor.trimmed() + QStringLiteral("  /Data ") + c.dataText;
    r.moneda = c.inValuta ? c.numeMoneda.trimmed() : QStringLiteral("Leul romanesc");
    r.simbolMoneda = c.inValuta ? c.simbolMoneda.trimmed() : QStringLiteral("RON");
    r.valInValuta = c.inValuta ? c.sumaValuta : 0;
    r.cursVal = c.inValuta ? c.curs : 1;
    r.referinta = QStringLiteral("Referinta ") + c.furnizor.trimmed();
    r.idDoc = c.idDoc;
    ctx.jurnal.scrie(ctx.wTrans, ctx.luna + ctx.an, QStringLiteral("CM"), QStringLiteral("Compensari facturi"), c.idJurnCont,
                     {r}, ctx.utilizator);
}

// Row of a slice naming `decontata` as settled, against `contra`.
shell::Settlement randFelie(const Compensation& c, const CompensationLine& decontata, const CompensationLine& contra,
                           int partener, double felie)
{
    shell::Settlement r;
    r.idTreasuryDocument = c.idDoc;
    r.idTreasuryPosting = c.idJurnCont;
    r.tipDoc = r.felDoc = kCompensare;
    // The row hangs on the settled invoice, while its number, total, explanation and account
    // describe the invoice on the other side, so that reading one invoice's settlements shows what
    // it was set against.
    r.idOpenItem = decontata.idDocument;
    r.nrDoc = contra.nrDoc;
    r.idPartener = partener;
    r.totalDoc = contra.totalDoc;
    r.explicatii = explicatieFactura(contra.nrDoc, contra.data);
    r.contCoresp = contra.factCont;
    r.contDebit = c.contDebit;
    r.contCredit = c.contCredit;
    // A slice is in the window's currency. In the currency window 100.00 at a rate of 4.9765 is
    // written as 497.65 lei with 100.00 as the currency value; in lei the slice is the amount
    // itself.
    r.suma = c.inValuta ? rotunjirePar(felie * c.curs) : felie;
    r.valInValuta = c.inValuta ? felie : 0;
    r.cursValutar = c.inValuta ? c.curs : 1;
    r.simbolMoneda = c.inValuta ? c.simbolMoneda : QStringLiteral("RON");
    r.data = c.data;
    return r;
}

void scrieDecontarile(const Compensation& c, const ContextSalvare& ctx)
{
    // Earlier settlement rows of this document go first, since a modification may pair the
    // invoices quite differently.
    stergeDocumentTrezorerie(ctx.wTrans, c.idDoc);
    const auto felii = imperecheaza(sume(c.plati, c.inValuta), sume(c.incasari, c.inValuta));
    // verificaCompensare refuses such lines with the same pairing call, so this is reached when
    // the save runs on unchecked data. The header, invoice rows and journal line are already
    // written by then, so the caller has to roll back.
    if (!felii)
        throw std::runtime_error("compensation sides do not pair");
    for (const Felie& f : *felii) {
        const CompensationLine& p = c.plati[f.plata];
        const CompensationLine& i = c.incasari[f.incasare];
        // Each slice gives two mirrored rows: the receivable's names the supplier and the payable,
        // the payable's names the client and the receivable. Both carry the same amount.
        shell::Settlement pentruIncasare = randFelie(c, i, p, c.idFurnizor, f.suma);
        scrieDecontare(ctx.wTrans, pentruIncasare);
        shell::Settlement pentruPlata = randFelie(c, p, i, c.idClient, f.suma);
        scrieDecontare(ctx.wTrans, pentruPlata);
    }
}

} // namespace

// Walks both lists with one index each, settling the smaller remainder and moving past the line it
// exhausts. Payables 100 and 50 against receivables 70 and 80 give slices of 70 (first with
// first), 30 (first with second) and 50 (second with second). Two empty lists give an empty
// pairing, not nullopt.
std::optional<QList<Felie>> imperecheaza(const QList<double>& plati, const QList<double>& incasari)
{
    // Working copies, because the larger amount is reduced in place after each slice.
    QList<double> p = plati, i = incasari;
    QList<Felie> felii;
    int u = 0, v = 0;
    while (u < p.size() || v < i.size()) {
        // Equal totals are not enough to avoid this: payables 100 and -20 against one receivable
        // of 80 use up the receivable while 20 of the first payable is still open.
        if (u >= p.size() || v >= i.size())
            return std::nullopt;
        // Rounding on each pass keeps subtraction noise out of the comparison. 0.30 less 0.10
        // leaves 0.19999999999999998, which must still equal a receivable of 0.20; otherwise a
        // tiny remainder would outlive the other side and the pairing would fail. It also makes
        // the exact test for equality below meaningful.
        const double f = rotunjirePar(p[u]), g = rotunjirePar(i[v]);
        if (f > g) {
            felii.append({u, v, g});
            p[u] -= g;
            ++v;
        } else if (f == g) {
            felii.append({u, v, f});
            ++u;
            ++v;
        } else {
            felii.append({u, v, f});
            i[v] -= f;
            ++u;
        }
    }
    return felii;
}

// Returns at the first failure, so the order decides which message the user sees. Field checks
// come before line checks, and totals are compared once no line is zero or repeated.
std::optional<QString> verificaCompensare(const Compensation& c, const QString& luna, const QString& an)
{
    if (c.nrDoc.trimmed().isEmpty())
        return QStringLiteral("Introduceti nr. documentului !!!");
    if (c.idContDebit == 0)
        return QStringLiteral("Introduceti contul debitor !!!");
    if (c.idContCredit == 0)
        return QStringLiteral("Introduceti contul creditor !!!");
    if (!c.data.isValid())
        return QStringLiteral("Introduceti data compensarii !!!");
    // The journal line goes into the working month's journal, so the document's date has to fall
    // in that month.
    if (!shell::DataInLuna(luna, an, c.data))
        return QStringLiteral("Nu sunteti in luna curenta");
    // Lei are required in the currency window too, because the header and the journal line are
    // valued in lei.
    if (c.sumaRon == 0)
        return QStringLiteral("Introduceti suma compensata in RON !!!");
    if (c.inValuta && c.sumaValuta == 0)
        return QStringLiteral("Introduceti suma compensata in valuta !!!");
    if (auto m = dublura(c.plati, QStringLiteral("Factura  de plata cu nr. ")))
        return m;
    if (auto m = dublura(c.incasari, QStringLiteral("Factura de incasat cu  nr. ")))
        return m;
    const QString plata = QStringLiteral("Factura de plata cu nr.  "), incasare = QStringLiteral("Factura  de incasat cu nr. ");
    if (auto m = zero(c.plati, false, plata))
        return m;
    if (c.inValuta)
        if (auto m = zero(c.plati, true, plata))
            return m;
    if (auto m = zero(c.incasari, false, incasare))
        return m;
    if (c.inValuta)
        if (auto m = zero(c.incasari, true, incasare))
            return m;
    const QString moneda = c.inValuta ? QStringLiteral("valuta") : QStringLiteral("RON");
    // Three amounts must agree to the hundredth in the window's currency: payables, receivables
    // and the proposed sum. Payables 100 and 50 with receivables 70 and 80 pass when the proposed
    // sum is 150.
    const double platite = total(c.plati, c.inValuta);
    if (!egale(platite, total(c.incasari, c.inValuta)))
        return QStringLiteral("Sumele din operatiunile curente in %1 nu sunt egale !!! Nu pot continua prelucrarile !!!").arg(moneda);
    if (!egale(platite, c.inValuta ? c.sumaValuta : c.sumaRon))
        return QStringLiteral("Sumele din operatiunile curente in %1 nu sunt egale cu suma propusa pentru compensare !!!").arg(moneda);
    // lines of mixed sign can leave one side unpaired: refused before anything is written
    if (!imperecheaza(sume(c.plati, c.inValuta), sume(c.incasari, c.inValuta)))
        return QStringLiteral("Facturile de plata si de incasat nu se pot compensa una cu alta in ordinea din liste !!! "
                              "Verificati operatiunile curente cu semn negativ.");
    return std::nullopt;
}

void scrieCompensare(Compensation& c, const ContextSalvare& ctx)
{
    // Both ids are drawn before any row is written, because the header and the settlement rows
    // carry the two of them. They stay in the caller's object, where dupaSalvareCompensare needs
    // the journal id.
    if (c.modificare == 0) {
        c.idJurnCont = shell::ValoareGenerator(QStringLiteral("gidjurncont"), ctx.db, ctx.wTrans, 1);
        c.idDoc = shell::ValoareGenerator(QStringLiteral("iddoc"), ctx.db, ctx.wTrans, 1);
    }
    scrieAntet(c, ctx);
    scrieFacturile(c, ctx);
    scrieNota(c, ctx);
    scrieDecontarile(c, ctx);
}

// Run it on the object scrieCompensare has filled, with modificare unchanged: 0 is recorded as an
// addition, anything else as a modification.
void dupaSalvareCompensare(const Compensation& c, const ContextSalvare& ctx)
{
    shell::JurnalOperatie(ctx.utilizator, ctx.statie, c.inValuta ? QStringLiteral("Compensari valuta") : QStringLiteral("Compensari"),
                          c.nrDoc,
                          c.furnizor + u' ' + c.dataText + u' ' + c.client + QStringLiteral(" Valoare ")
                              + QString::number(c.sumaRon, 'f', 2),
                          c.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), ctx.db, ctx.wTrans);
    shell::IstoricJurnal(c.idJurnCont, tabelaJurnalLunii(ctx.luna, ctx.an), ctx.db, ctx.wTrans, ctx.rTrans);
}

// Removes what scrieCompensare wrote, in the caller's transaction. The month and year must be
// those of the journal that holds the posting, since they select where it is deleted.
void stergeCompensare(platform::db::Transaction& tr, const QString& luna, const QString& an, int idDoc, int idJurnCont)
{
    stergeNotaLunii(tr, luna, an, idJurnCont);
    stergeDocumentTrezorerie(tr, idDoc);
    Query q(tr);
    for (const char* sql : {"delete from PCOMPENSARI where IDDOC = :id", "delete from COMPENSARI where IDDOC = :id"}) {
        q.setSql(QLatin1String(sql));
        q.set("id", idDoc);
        q.execute();
    }
}

// The currency symbol, not inValuta, picks the direction: a foreign symbol derives lei from the
// currency amounts, RON derives currency amounts from lei. The header sum and each line are
// rounded separately, so the line amounts may not add up to the header to the last hundredth.
void recalculeazaCompensare(Compensation& c)
{
    if (c.simbolMoneda != QStringLiteral("RON")) {
        c.sumaRon = rotunjirePar(c.sumaValuta * c.curs);
        for (QList<CompensationLine>* parte : {&c.plati, &c.incasari})
            for (CompensationLine& l : *parte)
                l.curent = rotunjirePar(l.curentVal * c.curs);
    } else {
        // The rate divides here and must not be zero: 497.65 lei at 4.9765 gives 100.00.
        c.sumaValuta = rotunjirePar(c.sumaRon / c.curs);
        for (QList<CompensationLine>* parte : {&c.plati, &c.incasari})
            for (CompensationLine& l : *parte)
                l.curentVal = rotunjirePar(l.curent / c.curs);
    }
}

} // namespace treasury
