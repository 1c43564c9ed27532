#include "sales/invoice_posting.h"
#include "sales/invoice_services_posting.h"

#include "shell/core/generator_values.h"
#include "shell/core/management_journal.h"


namespace sales {

namespace {

// the template formula names as the template register stores them
const QString kFaraTva = QStringLiteral("Valoare fara TVA");
const QString kTva = QStringLiteral("Valoare TVA");
const QString kCuTva = QStringLiteral("Valoare cu TVA");
const QString kAdaos = QStringLiteral("Valoare Adaos");
const QString kTvaNeexigibil = QStringLiteral("Valoare TVA Neexigibil");
const QString kTvaVinzare = QStringLiteral("Valoare TVA la vinzare");
const QString kFaraTvaVinzare = QStringLiteral("Valoare fara TVA la vinzare");
const QString kCuTvaVinzare = QStringLiteral("Valoare  cu TVA la vinzare");

QString textData(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

QList<shell::LiniePostare> liniiPropunere(const Factura& f)
{
    QList<shell::LiniePostare> linii;
    for (const LinieMarfa& l : f.linii) {
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Vinzari");
        p.sursa = l.contGest;
        p.dest = f.contClient;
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
    a.observatii = detalii.isEmpty() ? f.client + QStringLiteral(" /Data ") + textData(f.data) : detalii.left(200);
    a.referinta = f.nrContract.trimmed().isEmpty() ? f.client + QStringLiteral(" /Data ") + textData(f.dataDoc)
                                                   : f.nrContract.trimmed();
    a.moneda = f.denumireMoneda.trimmed();
    a.simbolMoneda = f.moneda.trimmed();
    a.idDoc = f.idDoc;
    a.utilizator = utilizator;
    const QList<shell::LiniePostata> linii = postare.posteaza(tr, sufixLuna, f.idDocTmp, f.idJurnCont, a);

    for (const shell::LiniePostata& l : linii) {
        if (!l.debit.startsWith(u'6') && !l.credit.startsWith(u'6'))
            continue;
        shell::RandJurnGest g;
        g.id = shell::UrmatoareaValoareGenerator(QStringLiteral("IDJURNCONT"), tr.database(), tr, 1);
        g.idJurnCont = f.idJurnCont;
        g.nrDoc = f.nrDocument.trimmed();
        g.obs = QStringLiteral("Factura vanzare nr. ") + g.nrDoc;
        g.data = f.data;
        g.valoare = l.valoare;
        g.codBare = QStringLiteral(" ");
        g.idContD = gestiune.idContGestNeincorporabil;
        g.idContC = gestiune.centruDeContare;
        g.idPartD = g.idPartC = f.idPartener;
        g.idContDebit = l.idContD;
        g.idContCredit = l.idContC;
        g.tipDocument = QStringLiteral("Factura vanzare");
        g.idDoc = f.idDoc;
        g.codDoc = 10;
        shell::scrieRandJurnGest(tr, sufixLuna, g, utilizator);
    }
}

} // namespace sales
