/*
 * Turns an invoice into template lines, posts the resulting proposal as a journal note and takes
 * such a note out again. liniiPropunere and cererePropunere prepare the input of the proposal,
 * whose key later reaches posteazaNotaFactura, either through posteazaFactura or directly from the
 * register commands. Posting returns the journal lines, and those on class 6 accounts are repeated
 * in the month's management journal. Both journals are monthly tables chosen by the same suffix,
 * so a note must be deleted with the suffix it was posted with.
 */
#include "sales/invoice_posting.h"
#include "sales/invoice_services_posting.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/management_journal.h"


namespace sales {

namespace {

// Local names for the shared formula keys, so the amounts built here are found under the same
// names as those rebuilt from stored lines.
const QString& kFaraTva = formula::FaraTva;
const QString& kTva = formula::Tva;
const QString& kCuTva = formula::CuTva;
const QString& kAdaos = formula::Adaos;
const QString& kTvaNeexigibil = formula::TvaNeexigibil;
const QString& kTvaVinzare = formula::TvaVinzare;
const QString& kFaraTvaVinzare = formula::FaraTvaVinzare;
const QString& kCuTvaVinzare = formula::CuTvaVinzare;

QString textData(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// Goods lines come first and the services are appended after them. Unlike the regenerated note,
// nothing is summed: each goods line gives one template line.
QList<shell::LiniePostare> liniiPropunere(const Factura& f)
{
    QList<shell::LiniePostare> linii;
    for (const LinieMarfa& l : f.linii) {
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Vinzari");
        p.sursa = l.contGest;
        p.dest = f.contClient;
        // TvaNeexigibil is derived as the sale value with VAT less the value without: 119 - 100
        // gives 19.
        p.sume = {{kFaraTva, l.valoareFtva},
                  {kTva, l.valoareTva},
                  {kCuTva, l.valoareCtva},
                  {kAdaos, l.adaos},
                  {kTvaNeexigibil, l.valVinzCtva - l.valVinzFtva},
                  {kTvaVinzare, l.valVinzTva},
                  {kFaraTvaVinzare, l.valVinzFtva},
                  {kCuTvaVinzare, l.valVinzCtva}};
        p.valute = {{kFaraTvaVinzare, l.valInValuta}};
        p.negative = {kFaraTva, kTva, kTvaVinzare, kFaraTvaVinzare};
        p.areTva = true;
        // Goods are taxed on the sale value, so the base, the VAT formula and p.tva below all
        // refer to sale amounts.
        p.formulaBaza = kFaraTvaVinzare;
        p.formulaTva = kTvaVinzare;
        p.idJurnalBaza = l.tva.idJurnBaza;
        p.denJurnalBaza = l.tva.nrJurnBaza;
        p.idJurnalTva = l.tva.idJurnTva;
        p.denJurnalTva = l.tva.nrJurnTva;
        p.taxType = l.tva.taxType;
        p.taxCode = l.tva.codSaft;
        p.cota = l.tva.cota;
        p.tva = l.valVinzTva;
        linii << p;
    }
    linii << liniiPropunereServicii(f);
    return linii;
}

shell::CererePostare cererePropunere(const Factura& f)
{
    // The values are matched to the fields by position, so they must follow the field order of
    // CererePostare.
    shell::CererePostare c{f.idDocTmp, f.codSablon.trimmed(), f.tvaLaIncasare ? 1 : 0, f.curs};
    c.notaPeLinie = true;
    c.inregistreazaSabloane = true;
    return c;
}

void posteazaFactura(platform::db::Transaction& tr, const shell::PostareDocumente& postare, const Factura& f,
                     const QString& sufixLuna, const ConturiGestiune& gestiune, const QString& utilizator)
{
    shell::AntetPostare a;
    a.tipDoc = QStringLiteral("T");
    a.tipDocSir = QStringLiteral("Vanzari pe facturi");
    a.nrDoc = f.nrDocument.trimmed();
    a.data = a.dataDoc = f.data;
    a.idPartD = a.idPartC = f.idPartener;
    const QString detalii = f.detaliiSaft.trimmed();
    // Only the SAF-T details are cut to 200 characters. The fallback here uses f.data, the
    // reference below f.dataDoc.
    a.observatii = detalii.isEmpty() ? f.client + QStringLiteral(" /Data ") + textData(f.data) : detalii.left(200);
    a.referinta = f.nrContract.trimmed().isEmpty() ? f.client + QStringLiteral(" /Data ") + textData(f.dataDoc)
                                                   : f.nrContract.trimmed();
    a.moneda = f.denumireMoneda.trimmed();
    a.simbolMoneda = f.moneda.trimmed();
    a.idDoc = f.idDoc;
    a.utilizator = utilizator;
    // The note id is taken from the invoice as it stands, so it must be assigned before this call.
    posteazaNotaFactura(tr, postare, a, f.idDocTmp, f.idJurnCont, sufixLuna, gestiune);
}

void posteazaNotaFactura(platform::db::Transaction& tr, const shell::PostareDocumente& postare,
                         const shell::AntetPostare& a, const QString& idDocTmp, int idJurnCont,
                         const QString& sufixLuna, const ConturiGestiune& gestiune)
{
    const QList<shell::LiniePostata> linii = postare.posteaza(tr, sufixLuna, idDocTmp, idJurnCont, a);

    // Either side counts, and a line gives one row at most: debit 607 with credit 371 is repeated
    // in the management journal, debit 4111 with credit 707 is not.
    for (const shell::LiniePostata& l : linii) {
        if (!l.debit.startsWith(u'6') && !l.credit.startsWith(u'6'))
            continue;
        shell::RandJurnGest g;
        // The row gets a number of its own from the generator, while idJurnCont ties it to the
        // note; stergeNotaFactura finds the row by the latter.
        g.id = shell::UrmatoareaValoareGenerator(QStringLiteral("IDJURNCONT"), tr.database(), tr, 1);
        g.idJurnCont = idJurnCont;
        g.nrDoc = a.nrDoc;
        g.obs = QStringLiteral("Factura vanzare nr. ") + g.nrDoc;
        g.data = a.data;
        g.valoare = l.valoare;
        g.codBare = QStringLiteral(" ");
        g.idContD = gestiune.idContGestNeincorporabil;
        g.idContC = gestiune.centruDeContare;
        g.idPartD = a.idPartD;
        g.idPartC = a.idPartC;
        g.idContDebit = l.idContD;
        g.idContCredit = l.idContC;
        g.tipDocument = QStringLiteral("Factura vanzare");
        g.idDoc = a.idDoc;
        g.codDoc = 10;
        shell::scrieRandJurnGest(tr, sufixLuna, g, a.utilizator);
    }
}

void stergeNotaFactura(platform::db::Transaction& tr, const QString& sufixLuna, int idJurnCont, int idDoc,
                       bool siTvaFactura)
{
    // Table names cannot be bound as parameters, so the suffixed names are checked before being
    // joined into the SQL.
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufixLuna);
    const QString gest = platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + sufixLuna);
    // Each statement is paired with the id it deletes by. Without siTvaFactura the last one gets
    // 0, which switches it off in the loop.
    const QList<std::pair<QString, int>> stergeri = {
        {QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDJURNCONT = :id"), idJurnCont},
        {QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDDOC = :id"), idDoc},
        {QStringLiteral("delete from ") + gest + QStringLiteral(" where IDJURNCONT = :id"), idJurnCont},
        {QStringLiteral("delete from JURNALTVA where IDJURNCONT = :id"), idJurnCont},
        {QStringLiteral("delete from JURNALTVA where IDDOCFACT = :id"), siTvaFactura ? idDoc : 0}};
    platform::db::Query q(tr);
    for (const auto& [sql, id] : stergeri) {
        // 0 means there is no such id; running the delete would remove rows that merely store 0 in
        // that column.
        if (id == 0)
            continue;
        q.setSql(sql);
        q.set("id", id);
        q.execute();
    }
}

} // namespace sales
