/*
 * Turns the reception's goods, discharges and services, in that order, into one list of posting
 * lines, each with a source account, a destination account and amounts keyed by name.
 * EfectuareNotaContabilaPeLinie hands that list and the header data to m.postare.propune and takes
 * the resulting note back into the reception.
 */
#include "receptions/accounting_reception_posting.h"

namespace receptions {

namespace {

// These names key the sume, negative and valute entries of the same line, so they must stay
// identical in all three.
const QString kFaraTva = QStringLiteral("Valoare fara TVA");
const QString kTva = QStringLiteral("Valoare TVA");
const QString kCuTva = QStringLiteral("Valoare cu TVA");

// Copies the journals and tax codes of the line's VAT code; a code without a rate is posted with
// rate 0.
void tvaLinie(shell::LiniePostare& p, const CodTvaLinie& t, double tva)
{
    p.areTva = true;
    p.idJurnalBaza = t.idJurnalBaza;
    p.denJurnalBaza = t.nrJurnalBaza;
    p.idJurnalTva = t.idJurnalTva;
    p.denJurnalTva = t.nrJurnalTva;
    p.taxType = t.taxType;
    p.taxCode = t.codSaft;
    p.cota = t.cota.value_or(0);
    p.tva = tva;
}

} // namespace

QList<shell::LiniePostare> liniiPostare(const ReceptieContabila& r)
{
    QList<shell::LiniePostare> linii;
    for (const LinieMarfa& l : r.marfuri) {
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Receptie");
        p.sursa = r.contFurnizor;
        p.dest = l.gestcont;
        p.taxareInversa = l.taxinversa;
        // The VAT contained in the sale value: 119 with VAT and 100 without give 19. It feeds both
        // sale VAT amounts below.
        const double tvaVanzare = l.valvanzctva - l.valvanzftva;
        p.sume = {{kFaraTva, l.valftva}, {kTva, l.valtva}, {kCuTva, l.valctva},
                  {QStringLiteral("Valoare Adaos"), l.valadaos},
                  {QStringLiteral("Valoare TVA Neexigibil"), tvaVanzare},
                  {QStringLiteral("Valoare fara TVA la vinzare"), l.valvanzftva},
                  {QStringLiteral("Valoare TVA la vinzare"), tvaVanzare},
                  {QStringLiteral("Valoare  cu TVA la vinzare"), l.valvanzctva}};
        // the value with VAT keeps its sign whatever the template says
        p.negative = {kFaraTva, kTva};
        tvaLinie(p, l.tva, l.valtva);
        // only the value without VAT carries the line's currency value
        p.valute = {{kFaraTva, l.valoareinvaluta}};
        linii << p;
    }
    // A discharge moves value from the source stock account to its destination, so the supplier's
    // account takes no part and the currency value is 0.
    for (const LinieDescarcare& l : r.descarcari) {
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Receptie");
        p.sursa = l.gestsursa;
        p.dest = l.dest;
        p.taxareInversa = l.taxinversa;
        p.sume = {{kFaraTva, l.valoare}, {kTva, l.valtva}};
        p.negative = {kFaraTva, kTva};
        tvaLinie(p, l.tva, l.valtva);
        p.valute = {{kFaraTva, 0.0}};
        linii << p;
    }
    for (const LinieServiciu& l : r.servicii) {
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Servicii");
        p.sursa = r.contFurnizor;
        p.dest = l.contconsum;
        p.sume = {{kFaraTva, l.valftva}, {kTva, l.valtva}, {kCuTva, l.valctva}};
        // Unlike goods, services list the value with VAT here too.
        p.negative = {kFaraTva, kTva, kCuTva};
        tvaLinie(p, l.tva, l.valtva);
        p.valute = {{kFaraTva, l.valvaluta}};
        p.valutaLaPar = true;
        linii << p;
    }
    return linii;
}

bool EfectuareNotaContabilaPeLinie(ReceptieContabila& r, MediuReceptie& m)
{
    // One services line without an account stops the whole proposal before anything is passed on.
    for (const LinieServiciu& s : r.servicii)
        if (s.idcontconsum == 0)
            return false;
    if (!m.postare.propune)
        return false;
    shell::CererePostare c;
    c.idDoc = r.idDocTmp;
    c.codSablon = r.codSablon.trimmed();
    c.tvaLaIncasare = r.tvaLaIncasare ? 1 : 0;
    c.curs = r.curs;
    c.idNota = r.idNota;
    c.nrNota = r.nrNota;
    const shell::RezultatPostare rez = m.postare.propune(m.wTr, m.rTr, c, liniiPostare(r), m.mesaje);
    // The note is taken over even when the proposal reports failure.
    r.idNota = rez.idNota;
    r.nrNota = rez.nrNota;
    return rez.reusit;
}

} // namespace receptions
