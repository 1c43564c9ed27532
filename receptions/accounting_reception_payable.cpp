// The money side of an accounting reception's save: the payable, the
// settlements of "Plati efectuate" and the immediate cash payment with its
// journal lines.

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "receptions/accounting_reception_save.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/accounting_reception_writes.h"

#include <QTime>
#include <cmath>

namespace receptions {

namespace {

// An import owes its supplier the total without VAT, and other receptions the total with VAT: a
// total of 1000 plus 190 VAT is owed as 1000 on an import and as 1190 otherwise.
double totalFactura(const ReceptieContabila& r)
{
    return r.import ? r.totalFaraTva : r.totalCuTva;
}

// Builds the payable row from the reception's header alone. It copies r.idDocDinDocumente, so that
// id must be settled before the call. Outside an import the currency value is derived from the lei
// total: 500 lei at a rate of 5 give 100.
shell::OpenItem partida(const ReceptieContabila& r)
{
    shell::OpenItem p;
    p.idOpenItem = r.idDocDinDocumente;
    p.idSourceDocument = r.idDoc;
    p.tipDocument = 1;
    p.nrDoc = r.nrdoc.trimmed();
    p.data = r.dataInreg;
    // Without a valid due date the payable falls due on the registration date, with 0 days.
    // Otherwise the days are counted without a sign: from 1 March to 31 March there are 30.
    p.dataScadentei = r.dataScadenta.isValid() ? r.dataScadenta : r.dataInreg;
    p.nrZile = r.dataScadenta.isValid() ? static_cast<int>(std::llabs(r.dataInreg.daysTo(r.dataScadenta))) : 0;
    // paid on the next Monday when due on a weekend
    const int zi = p.dataScadentei.dayOfWeek();
    // Qt numbers Saturday 6 and Sunday 7, so adding 2 days or 1 reaches the same Monday. Only the
    // programmed date moves; the due date stays on the weekend.
    p.dataProgram = zi == 6 ? p.dataScadentei.addDays(2) : zi == 7 ? p.dataScadentei.addDays(1) : p.dataScadentei;
    p.total = totalFactura(r);
    p.felDocument = shell::kDePlata;
    p.idJurnCont = r.idJurnCont;
    p.idPartener = r.idFurnizor;
    p.obs = r.import ? numarText(r.totalValuta) + u' ' + r.simbolMoneda.trimmed() + u'*' + numarText(r.curs) + u'-'
                           + r.furnizor.trimmed() + QStringLiteral(" /Nir ") + r.nrnir.trimmed() + QStringLiteral(" /Data ")
                           + dataText(r.dataReceptie)
                     : texte::kIntrariFurnizori;
    p.tvaLaIncasare = r.tvaLaIncasare ? 1 : 0;
    p.cotaTva = r.cotaTva;
    p.idCont = r.idContFurnizor;
    p.incadrare = r.incadrare.trimmed();
    p.regularizare = r.regularizare ? 1 : 0;
    p.d394 = r.declaratia394 ? 1 : 0;
    p.cursValutar = r.curs;
    // the lei total at the rate, to the even cent
    p.valInValuta = r.import ? r.totalValuta : std::nearbyint(r.totalCuTva / r.curs * 100) / 100;
    p.simbolMoneda = r.simbolMoneda.trimmed();
    p.isExtern = r.import ? QStringLiteral("T") : QString();
    p.procPenalitati = r.penalitati;
    p.idContract = r.idContract;
    p.nrContract = r.contract.trimmed();
    p.plataCard = r.cuCard ? 1 : 0;
    return p;
}

// Turns one payment row into a settlement of this reception's payable. Both the rows of the
// payments tab and the immediate payment pass through here, so a changed field changes both. The
// payment brings its own number, date and amounts, while the explanation names the invoice by its
// number and document date. r.idDocDinDocumente must already hold the id the settlements hang on.
shell::Settlement decontare(const ReceptieContabila& r, const RandPlata& p)
{
    shell::Settlement d;
    d.nrDoc = p.nrdoc;
    d.pozitia = 1;
    d.idOpenItem = r.idDocDinDocumente;
    d.idPartener = p.idPartener;
    d.suma = p.opercurenta;
    d.felDoc = texte::kFelPlata;
    d.idTreasuryDocument = p.iddocPlata;
    d.tipDoc = p.tipdocument;
    d.idTreasuryPosting = p.idjurncont;
    d.data = p.data;
    d.totalDoc = p.totaldoc;
    d.valInValuta = p.valinvaluta;
    d.cursValutar = p.curs;
    d.simbolMoneda = p.simbolMoneda;
    d.explicatii = r.nrdoc + u'/' + dataText(r.dataDoc);
    d.contCoresp = r.contFurnizor;
    d.contDebit = p.debit;
    d.contCredit = p.credit;
    return d;
}

} // namespace

// The id is drawn even when no payable is wanted, because the settlements written later are keyed
// on it. It is kept in r for those later steps.
void scriePartidaNoua(ReceptieContabila& r, MediuReceptie& m)
{
    r.idDocDinDocumente = generator(m, "DIDDOC");
    if (r.adaugaInFacturi) {
        shell::OpenItem p = partida(r);
        m.partide.insereaza(m.wTr, p, m.user);
    }
}

// Compares what was loaded (trezorerieIncarcata) with what is wanted now (adaugaInFacturi). Loaded
// and no longer wanted: the payable is deleted. Not loaded and now wanted: it is inserted under a
// new id. Loaded and still wanted: it is updated under its old id. Neither: no payable is written,
// and only the id is made sure of at the end.
void scriePartidaModificata(ReceptieContabila& r, MediuReceptie& m)
{
    const bool incarcata = r.trezorerieIncarcata == 1;
    if (incarcata && !r.adaugaInFacturi) {
        m.partide.stergeAleDocumentului(m.wTr, r.idDoc, 1);
    } else if (!incarcata && r.adaugaInFacturi) {
        // The new id has to be in r before partida(r) runs, since partida copies it into the row.
        r.idDocDinDocumente = generator(m, "DIDDOC");
        shell::OpenItem p = partida(r);
        m.partide.insereaza(m.wTr, p, m.user);
    } else if (incarcata) {
        m.partide.actualizeaza(m.wTr, partida(r), m.user);
    }
    // without a payable the settlements take an id of their own, so that no
    // settlement row of another document (payable id 0) is touched
    if (r.idDocDinDocumente == 0)
        r.idDocDinDocumente = generator(m, "DIDDOC");
}

// Replaces the settlements: the loaded rows are deleted and the present rows of r.plati are
// written anew, so a row removed in the window simply does not come back. The payable id must be
// settled first, by scriePartidaNoua or scriePartidaModificata, because both the delete and the
// new rows use it.
void scrieDecontari(const ReceptieContabila& r, MediuReceptie& m)
{
    // only the rows the window loaded go: one it did not show is kept
    for (int id : r.decontariIncarcate)
        executa(m, QStringLiteral("delete from PTREZORERIE where ID=:id and IDDOCFACT=:f"), {{"id", id}, {"f", r.idDocDinDocumente}});
    for (const RandPlata& p : r.plati) {
        shell::Settlement d = decontare(r, p);
        m.partide.scrieDecontare(m.wTr, d);
    }
}

// Writes the cash document, its optional category, the settlement of the payable and the journal
// lines, in that order on m.wTr. It does nothing when the payment is not active. The method itself
// neither commits nor rolls back, so the caller's transaction decides over the rows together. The
// payable id must already be in r.
void scriePlataImediata(ReceptieContabila& r, MediuReceptie& m)
{
    PlataImediata& p = r.plata;
    if (!p.activa)
        return;
    // p refers to r.plata, so the new journal id stays in the reception after the call. The
    // operation id below is local and ties the cash document, category, settlement and journal
    // lines together.
    p.idJurnCont = generator(m, "gidjurncont");
    const int idOperatie = generator(m, "iddoc");
    const QString implicit = QStringLiteral("Plata factura nr. ") + r.nrdoc + QStringLiteral(" furnizor ") + r.furnizor;
    // A memo of blanks counts as empty and gives way to the default text with the invoice number
    // and supplier.
    const QString explicatii = p.explicatii.trimmed().isEmpty() ? implicit : p.explicatii.trimmed();
    // Date and time are read once so that the cash document and its journal lines carry the same
    // stamp.
    const QDate azi = QDate::currentDate();
    const QTime acum = QTime::currentTime();
    platform::db::insertRow(m.wTr, QStringLiteral("OPERATIUNICASA"), {
        {QStringLiteral("IDDOC"), idOperatie},
        {QStringLiteral("NRDOC"), p.nrdoc.trimmed()},
        {QStringLiteral("TIPOPERATIE"), texte::kPlataPrinCasa},
        {QStringLiteral("DATA"), p.data},
        {QStringLiteral("VALOARE"), p.sumaRon},
        {QStringLiteral("IDCONTD"), r.idContFurnizor},
        {QStringLiteral("IDCONTC"), p.idContTrezorerie},
        {QStringLiteral("IDPARTENER"), r.idFurnizor},
        {QStringLiteral("IDNOTA"), p.idNota},
        {QStringLiteral("REZOLVAT"), 0},
        {QStringLiteral("RAMASDEREZOLVAT"), 0},
        {QStringLiteral("IDJURNCONT"), p.idJurnCont},
        {QStringLiteral("EXPLICATII"), explicatii.left(250)},
        {QStringLiteral("OPERATOR"), m.user},
        {QStringLiteral("DATAOP"), azi},
        {QStringLiteral("ORAOP"), acum},
        {QStringLiteral("DIFCURS"), QStringLiteral("F")},
        {QStringLiteral("IDPARTENERCREDITOR"), p.idPartener},
        {QStringLiteral("VALINVALUTA"), p.sumaValuta},
        {QStringLiteral("CURSVALUTAR"), r.curs},
        {QStringLiteral("SIMBOLMONEDA"), r.simbolMoneda},
        {QStringLiteral("IDCONTVIRAMENTE"), p.idContViramente},
        {QStringLiteral("IDCONTCARD"), p.idContCard},
        {QStringLiteral("ISPLATACARD"), p.cuCard ? 1 : 0},
        {QStringLiteral("TIPDOC"), texte::kFelPlata},
        {QStringLiteral("TIPDOCDECONT"), r.tipDecont.trimmed()},
        {QStringLiteral("IDDOCDECONT"), r.idDocDecont},
    });
    // The category takes the whole payment, so the document sum and the current sum are equal. Its
    // explanation is the default text even when a memo was typed.
    if (p.idCategorie != 0) {
        shell::CategorySplit c;
        c.idTreasuryDocument = idOperatie;
        c.nrDoc = p.nrdoc.trimmed();
        c.dataDoc = p.data;
        c.tipDoc = texte::kPlataPrinCasa;
        c.tipOperatiune = QStringLiteral("Plati");
        c.idContDebit = r.idContFurnizor;
        c.idContCredit = p.idContTrezorerie;
        c.sumaDoc = c.curent = p.sumaRon;
        c.sumaDocVal = c.curentVal = p.sumaValuta;
        c.cursVal = r.curs;
        c.idPartD = c.idPartC = r.idFurnizor;
        c.idCategorie = p.idCategorie;
        c.idJurnCont = p.idJurnCont;
        c.explicatii = implicit;
        c.incadrare = texte::kPlataPrinCasa;
        m.partide.scrieCategorie(m.wTr, c, m.user);
    }
    // The payment is dressed as a row of the payments tab so that decontare can map it. The row is
    // not added to r.plati. Its document total is the invoice's, not the amount paid: 500 paid on
    // 1190 gives totaldoc 1190 and opercurenta 500.
    RandPlata rand;
    rand.tipdocument = texte::kPlataPrinCasa;
    rand.nrdoc = p.nrdoc.trimmed();
    rand.data = p.data;
    rand.totaldoc = totalFactura(r);
    rand.opercurenta = p.sumaRon;
    rand.valinvaluta = p.sumaValuta;
    rand.curs = r.curs;
    rand.simbolMoneda = r.simbolMoneda;
    rand.debit = r.contFurnizor;
    rand.credit = p.contTrezorerie;
    rand.iddocPlata = idOperatie;
    rand.idPartener = p.idPartener;
    rand.idjurncont = p.idJurnCont;
    shell::Settlement d = decontare(r, rand);
    m.partide.scrieDecontare(m.wTr, d);

    struct Linie {
        int debit, credit, partD, partC;
        QString referinta;
    };
    // The supplier's account is debited against the treasury account in every case; a card payment
    // adds lines that move the amount on.
    QList<Linie> linii = {{r.idContFurnizor, p.idContTrezorerie, r.idFurnizor, p.idPartener, r.contFurnizor}};
    // For 100 paid by card, a second line debits the treasury account and credits the card account
    // with 100. With a transfer account the move takes two lines, through that account. Either way
    // the accounts in between net to zero, leaving the supplier debited and the card account
    // credited.
    if (p.cuCard && p.idContViramente == 0) {
        linii.append({p.idContTrezorerie, p.idContCard, p.idPartener, p.idPartener, p.contTrezorerie});
    } else if (p.cuCard) {
        linii.append({p.idContTrezorerie, p.idContViramente, p.idPartener, p.idPartener, p.contCard});
        linii.append({p.idContViramente, p.idContCard, p.idPartener, p.idPartener, p.contTrezorerie});
    }
    // The journal table's name depends on the month suffix, and SQL cannot bind a table name as a
    // parameter, so the name goes through checkedIdentifier before it is used.
    const QString tabela = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + m.sufixLuna());
    for (int i = 0; i < linii.size(); ++i) {
        const Linie& l = linii[i];
        // the first line of a modified reception carries the memo alone
        const QString observatii = i == 0 && r.mod == ModReceptie::Modificare ? p.explicatii.trimmed() : explicatii;
        // The lines share the journal id, position 1 and the full amount; they differ in accounts,
        // partners, reference and possibly the observation. On a modified reception the first
        // observation stays empty when no memo was typed, as the default text is not used there.
        platform::db::insertRow(m.wTr, tabela, {
            {QStringLiteral("IDJURNCONT"), p.idJurnCont},
            {QStringLiteral("POZITIA"), 1},
            {QStringLiteral("IDCONTARE"), 0},
            {QStringLiteral("IDNOTA"), p.idNota},
            {QStringLiteral("IDJURNAL"), 0},
            {QStringLiteral("NRDOC"), p.nrdoc.trimmed()},
            {QStringLiteral("TIPDOC"), texte::kTipDocPlataJurnal},
            {QStringLiteral("ISDELL"), QStringLiteral("F")},
            {QStringLiteral("DATA"), p.data},
            {QStringLiteral("DATADOC"), p.data},
            {QStringLiteral("IDCONTD"), l.debit},
            {QStringLiteral("IDCONTC"), l.credit},
            {QStringLiteral("IDPARTD"), l.partD},
            {QStringLiteral("IDPARTC"), l.partC},
            {QStringLiteral("VALOARE"), p.sumaRon},
            {QStringLiteral("VALINVALUTA"), p.sumaValuta},
            {QStringLiteral("CURSVAL"), r.curs},
            {QStringLiteral("MONEDA"), r.moneda.trimmed()},
            {QStringLiteral("SIMBOLMONEDA"), r.simbolMoneda.trimmed()},
            {QStringLiteral("TIPDOCSIR"), texte::kPlataPrinCasa},
            {QStringLiteral("IDDOC"), idOperatie},
            {QStringLiteral("OPERATOR"), m.user.left(50)},
            {QStringLiteral("DATAOP"), azi},
            {QStringLiteral("ORAOP"), acum},
            {QStringLiteral("OBSERVATII"), observatii.left(200)},
            {QStringLiteral("REFERINTA"), (QStringLiteral("Referinta ") + l.referinta.trimmed()).left(100)},
        });
    }
}

} // namespace receptions
