/*
 * Writes what the client owes for an invoice and, for immediate payment, the cash receipt that
 * settles it. scrieCreanta inserts or updates the open item and allocates the earlier payments to
 * it; scrieIncasareImediata then records the cash operation, an optional category split, the
 * settlement and a journal note. The open item's id in f.idDocument links the two, so the
 * receivable has to be written first. Both work inside the caller's transaction and neither
 * commits.
 */
#include "sales/invoice_receivable.h"
#include "sales/invoice_series.h"

#include "platform/db/query.h"
#include "sales/number_allocation.h"
#include "shell/core/generator_values.h"

#include <QDateTime>

namespace sales {

namespace {

QString textData(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// the export invoice owes its value without VAT
double totalFactura(const Factura& f, const Totaluri& t) { return f.export_ ? t.faraTva : t.cuTva; }

} // namespace

void scrieCreanta(platform::db::Transaction& tr, const shell::PartideDeschise& partide, Factura& f, const Totaluri& t,
                  const QString& utilizator)
{
    shell::OpenItem o;
    o.idSourceDocument = f.idDoc;
    o.tipDocument = 4;
    o.nrDoc = f.nrDocument.trimmed();
    o.data = f.data;
    // Without a valid due date the item falls due on the invoice date with 0 days. Otherwise the
    // days are counted from the invoice date, so 10.03 to 09.04 gives 30, and a due date before
    // the invoice gives a negative number.
    o.dataScadentei = o.dataProgram = f.scadenta.isValid() ? f.scadenta : f.data;
    o.nrZile = f.scadenta.isValid() ? int(f.data.daysTo(f.scadenta)) : 0;
    o.total = totalFactura(f, t);
    o.felDocument = shell::kDeIncasat;
    // The journal id is passed on only for a note marked as operated; otherwise the item carries 0
    // even if the invoice has one.
    o.idJurnCont = f.notaContabila ? f.idJurnCont : 0;
    o.idPartener = f.idPartener;
    // The fallback text is the client's name and the invoice date. For a reopened invoice
    // detaliiSaft comes from the open item's OBS, so that text is used again unless it is blank.
    o.obs = f.detaliiSaft.trimmed().isEmpty() ? f.client + QStringLiteral(" /Data ") + textData(f.data) : f.detaliiSaft.trimmed();
    o.idContract = f.idContract;
    o.nrContract = f.nrContract.trimmed();
    o.tvaLaIncasare = f.tvaLaIncasare ? 1 : 0;
    o.cotaTva = f.tvaImplicit.cota;
    o.idCont = f.idContClient;
    o.incadrare = f.incadrare.trimmed();
    o.regularizare = f.regularizareTva ? 1 : 0;
    // An export invoice takes its currency value from the totals, whereas any other has it derived
    // from the total with VAT and this rate.
    o.cursValutar = f.curs;
    // a rate of 0 leaves the currency value 0
    o.valInValuta = f.export_ ? t.valuta : valoareInValutaCreanta(t.cuTva, f.curs);
    o.simbolMoneda = f.moneda.trimmed();
    o.isExtern = f.export_ ? QStringLiteral("T") : QString();
    o.procPenalitati = f.penalitati;
    o.agentComercial = f.agent.trimmed();
    o.idLucrare = f.idLucrare;
    o.idCentruVenit = f.idCentruVenit;
    if (f.idDocument == 0) {
        // The new id is stored in the invoice at once, since the settlements below and the
        // immediate receipt refer to it.
        f.idDocument = partide.insereaza(tr, o, utilizator);
    } else {
        // The id must be set before the update, because it tells which open item is rewritten.
        o.idOpenItem = f.idDocument;
        partide.actualizeaza(tr, o, utilizator);
        // the receipts allocated before are written again below; the guarantees stay
        for (const shell::Settlement& s : partide.decontari(tr, f.idDocument))
            if (s.tipDoc != QLatin1String("Garantii"))
                partide.stergeDecontare(tr, f.idDocument, s.idTreasuryDocument);
    }
    // The allocations are rebuilt from the list in memory, so a payment taken out of f.plati,
    // unless it is a guarantee, is not allocated again.
    for (const PlataAnterioara& p : f.plati) {
        shell::Settlement s;
        s.nrDoc = p.nrDoc;
        s.idOpenItem = f.idDocument;
        // The partner is the one on the payment, which may differ from the invoice's client.
        s.idPartener = p.idPartener;
        s.suma = p.suma;
        s.felDoc = QStringLiteral("Incasare");
        s.idTreasuryDocument = p.idDocTrezorerie;
        s.tipDoc = p.tipDocument;
        s.idTreasuryPosting = p.idJurnCont;
        s.data = p.data;
        s.totalDoc = p.totalDoc;
        s.valInValuta = p.sumaValuta;
        s.cursValutar = p.curs;
        s.simbolMoneda = p.simbolMoneda;
        s.explicatii = f.nrDocument + u'/' + textData(f.data);
        s.contCoresp = f.contClient;
        s.contDebit = p.contDebit;
        s.contCredit = p.contCredit;
        partide.scrieDecontare(tr, s);
    }
}

// Requires f.idDocument to be set by scrieCreanta, and f.idDoc to be the saved invoice's id.
void scrieIncasareImediata(platform::db::Transaction& tr, const shell::PartideDeschise& partide,
                           const shell::JurnalDocumente& jurnal, Factura& f, const Totaluri& t, const QString& sufixLuna,
                           const QString& utilizator)
{
    IncasareImediata& i = f.incasare;
    // Both new ids are stored in f.incasare, so the caller has them after the call. The journal id
    // joins the cash operation, category split, settlement and note; the document id identifies
    // the receipt in each of them.
    i.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), tr.database(), tr, 1);
    i.idDoc = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), tr.database(), tr, 1);
    const QString nr = i.nrDocument.trimmed();
    const QString tip = QStringLiteral("Incasare prin casa");
    // The time is read once, so the operation's date and time and the mark on the generated number
    // agree.
    const QDateTime acum = QDateTime::currentDateTime();
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "insert into OPERATIUNICASA (IDDOC, NRDOC, SERIA, TIPOPERATIE, DATA, VALOARE, IDCONTD, IDCONTC, IDPARTENER, "
        "IDPARTENERCREDITOR, IDNOTA, REZOLVAT, RAMASDEREZOLVAT, IDJURNCONT, EXPLICATII, OPERATOR, DATAOP, ORAOP, DIFCURS, "
        "VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA, TIPDOC, IDDOCFACTURA) values (:IDDOC, :NRDOC, :SERIA, :TIP, :DATA, :VALOARE, "
        ":IDCONTD, :IDCONTC, :IDPART, :IDPART, :IDNOTA, 0, 0, :IDJURNCONT, :EXPLICATII, :OPERATOR, :DATAOP, :ORAOP, 'F', "
        ":VALINVALUTA, :CURS, :SIMBOL, 'Incasare', :IDFACTURA)"));
    q.set("IDDOC", i.idDoc).set("NRDOC", nr).set("SERIA", i.seria.trimmed()).set("TIP", tip).set("DATA", i.data);
    // The receipt account is debited and the client account credited; the split, settlement and
    // note below keep the same sides.
    q.set("VALOARE", i.sumaRon).set("IDCONTD", i.idContIncasare).set("IDCONTC", f.idContClient);
    // The single IDPART value fills both partner columns of the statement.
    q.set("IDPART", f.idPartener).set("IDNOTA", i.idNota).set("IDJURNCONT", i.idJurnCont);
    q.set("EXPLICATII", i.explicatii.trimmed()).set("OPERATOR", utilizator).set("DATAOP", acum.date()).set("ORAOP", acum.time());
    q.set("VALINVALUTA", i.sumaValuta).set("CURS", f.curs).set("SIMBOL", f.moneda.trimmed()).set("IDFACTURA", f.idDoc);
    q.execute();

    // A category id of 0 means no split is recorded; otherwise the whole receipt goes to that one
    // category.
    if (i.idCategorie != 0) {
        shell::CategorySplit c;
        c.idTreasuryDocument = i.idDoc;
        c.nrDoc = nr;
        c.dataDoc = i.data;
        c.tipDoc = c.incadrare = tip;
        c.tipOperatiune = QStringLiteral("Incasari");
        c.idContDebit = i.idContIncasare;
        c.idContCredit = f.idContClient;
        c.sumaDoc = c.curent = i.sumaRon;
        c.sumaDocVal = c.curentVal = i.sumaValuta;
        c.cursVal = f.curs;
        c.idPartD = c.idPartC = f.idPartener;
        c.idCategorie = i.idCategorie;
        c.idJurnCont = i.idJurnCont;
        c.explicatii = QStringLiteral("Incasare factura nr. ") + f.nrDocument + QStringLiteral(" client ") + f.client;
        partide.scrieCategorie(tr, c, utilizator);
    }
    // An id of 0 means the number was not generated in advance, so there is nothing to mark. The
    // series marking after it is called either way.
    if (i.idNrGenerat != 0)
        marcheazaNumarAlocat(tr, i.idNrGenerat, {0, f.idPartener, f.client.trimmed(), utilizator, acum});
    marcheazaNumarIncasareDinSerie(tr, f, utilizator);

    shell::Settlement s;
    s.nrDoc = nr;
    s.idOpenItem = f.idDocument;
    s.idPartener = f.idPartener;
    s.suma = i.sumaRon;
    s.felDoc = QStringLiteral("Incasare");
    s.idTreasuryDocument = i.idDoc;
    s.tipDoc = tip;
    s.idTreasuryPosting = i.idJurnCont;
    s.data = i.data;
    // The document total is the invoice's, not the receipt's: 400 collected on an invoice of 1000
    // gives suma 400 and totalDoc 1000.
    s.totalDoc = totalFactura(f, t);
    s.valInValuta = i.sumaValuta;
    s.cursValutar = f.curs;
    s.simbolMoneda = f.moneda.trimmed();
    s.explicatii = f.nrDocument + u'/' + textData(f.data);
    s.contCoresp = s.contCredit = f.contClient;
    s.contDebit = i.contIncasare;
    partide.scrieDecontare(tr, s);

    shell::RandJurnalDocument r;
    r.idNota = i.idNota;
    r.nrDoc = nr;
    r.data = i.data;
    r.idContD = i.idContIncasare;
    r.idContC = f.idContClient;
    r.valoare = i.sumaRon;
    r.idPartD = r.idPartC = f.idPartener;
    r.observatii = i.explicatii.trimmed();
    r.moneda = f.denumireMoneda.trimmed();
    r.simbolMoneda = f.moneda.trimmed();
    r.valInValuta = i.sumaValuta;
    r.cursVal = f.curs;
    r.referinta = QStringLiteral("Referinta ") + f.contClient.trimmed();
    r.idDoc = i.idDoc;
    // The note has this single line and is written under the receipt's journal id, not the
    // invoice's.
    jurnal.scrie(tr, sufixLuna, QStringLiteral("CS"), QStringLiteral("Incasari prin casa"), i.idJurnCont, {r}, utilizator);
}

} // namespace sales
