/*
 * Stores an invoice, new or modified, from its checks to the work that follows the commit. The
 * totals are calculated, the checks run, a number is drawn if a series was chosen, and then one
 * transaction writes the header, lines, services, note, receivable, receipt and guarantees. A
 * failure in that transaction rolls it back and restores the invoice in memory. The audit row, the
 * journal history and the VAT journal come after the commit, so trouble there no longer undoes the
 * invoice.
 */
#include "sales/invoice_save.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "sales/invoice_checks.h"
#include "sales/invoice_dispositions_save.h"
#include "sales/invoice_guarantees.h"
#include "sales/invoice_receivable.h"
#include "sales/invoice_services_save.h"
#include "sales/invoice_services_values.h"
#include "sales/invoice_store.h"
#include "sales/line_values.h"
#include "sales/number_allocation.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"

namespace sales {

namespace {

// A modified invoice's old note and management rows go; the save writes them again.
void stergeNota(platform::db::Transaction& tr, const Factura& f, const QString& sufixLuna)
{
    platform::db::Query q(tr);
    // A table name cannot be a bound parameter, so the name built from the month goes through
    // checkedIdentifier before it is joined into the SQL.
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufixLuna);
    for (const QString& sql : {QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDJURNCONT = :id"),
                               QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDDOC = :iddoc"),
                               QStringLiteral("delete from ") + platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + sufixLuna) +
                                   QStringLiteral(" where IDJURNCONT = :id")}) {
        q.setSql(sql);
        // The test looks for :iddoc because :id is also its beginning and would be found in all
        // three statements.
        if (sql.contains(QLatin1String(":iddoc")))
            q.set("iddoc", f.idDoc);
        else
            q.set("id", f.idJurnCont);
        q.execute();
    }
}

// Runs inside the transaction opened by unitatePrincipala and lets exceptions pass to it. The ids
// are put in `f` before the rows that refer to them are written, so the order of the calls
// matters.
void scrieFactura(Factura& f, MediuSalvare& m, const Totaluri& t, const Stampila& s)
{
    const QString sufix = m.luna + m.an;
    if (f.mod != ModDeschidere::Modificare) {
        if (f.notaContabila)
            f.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), m.db, m.wTr, 1);
        f.idDoc = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), m.db, m.wTr, 1);
        insereazaAntet(m.wTr, f, t, s);
        // Marked in the same transaction as the invoice: if the save fails, the rollback frees the
        // generated number again. A number from a chosen series was drawn earlier, outside this
        // unit.
        if (f.idNrGenerat != 0)
            marcheazaNumarAlocat(m.wTr, f.idNrGenerat, {0, f.idPartener, f.cumparator.trimmed(), m.utilizator, s.acum});
        insereazaIesiri(m.wTr, f, s);
        insereazaServicii(m.wTr, f, s);
        marcheazaDispozitiiFacturate(m.wTr, m.rTr, f);
    } else {
        // An invoice that had a note keeps its id; a new one is drawn when the note is first asked
        // for.
        if (!f.areNotaContabila && f.notaContabila)
            f.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), m.db, m.wTr, 1);
        actualizeazaAntet(m.wTr, f, t);
        rescrieIesiri(m.wTr, f, s);
        marcheazaDispozitiiFacturate(m.wTr, m.rTr, f);
        rescrieServicii(m.wTr, f, s);
        // Has to come before the posting below, which uses the same note id; the other way round
        // the fresh rows would be deleted. When the note was switched off, the old rows still go
        // and nothing replaces them.
        if (f.areNotaContabila)
            stergeNota(m.wTr, f, sufix);
    }
    if (f.notaContabila)
        posteazaFactura(m.wTr, m.postare, f, sufix, m.gestiune, m.utilizator);
    scrieCreanta(m.wTr, m.partide, f, t, m.utilizator);
    if (f.incasare.activa)
        scrieIncasareImediata(m.wTr, m.partide, m.jurnal, f, t, sufix, m.utilizator);
    scrieGarantii(m.wTr, m.partide, f, t, m.utilizator);
}

bool unitatePrincipala(Factura& f, MediuSalvare& m, const Totaluri& t)
{
    // A full copy, because scrieFactura changes `f` while it writes.
    const Factura inainte = f;
    try {
        shell::IncepeTranzactie(m.wTr, true);
        scrieFactura(f, m, t, Stampila{m.utilizator});
        shell::CommitTranzactie(m.wTr, false);
        return true;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        // The exception may come from opening the transaction, in which case there is nothing to
        // roll back.
        if (m.wTr.inTransaction())
            m.wTr.rollBackOrDrop();
        // the ids drawn stay used; the number allocated before stays the invoice's
        f = inainte;
        m.mesaje.eroare(QStringLiteral("Vanzari"), text);
        return false;
    }
}

} // namespace

// Returns false in three cases: refused checks, no number from the series, or a failed main unit.
// Later errors are at most reported, and the result stays true because the invoice is already
// committed.
bool salveazaFactura(Factura& f, MediuSalvare& m)
{
    // Calculated ahead of the checks because they take the VAT total, and the guarantee is worked
    // out from the net total.
    Totaluri t = calculValori(f.linii, f.corectieRon, f.corectieValuta);
    adaugaServicii(t, f.servicii);
    recalculeazaGarantie(f.garantie, t.faraTva);
    // Lets the checks ask for a posting proposal when they need one; without a `propune` function
    // the answer is false.
    MediuVerificare v{m.db, m.rTr, m.mesaje, m.luna, m.an, t.tva, [&] {
                          return m.postare.propune &&
                                 m.postare.propune(m.wTr, m.rTr, cererePropunere(f), liniiPropunere(f), m.mesaje).reusit;
                      }};
    if (!verificaFactura(f, v).ok)
        return false;
    if (m.rTr.inTransaction())
        m.rTr.commit();
    // The checks work on `f` itself, so the totals to be stored are taken again from the lines as
    // they stand now.
    t = calculValori(f.linii, f.corectieRon, f.corectieValuta);
    adaugaServicii(t, f.servicii);
    if (f.mod != ModDeschidere::Modificare && f.nrDinSerie) {
        const std::optional<NumarAlocat> n =
            alocaNumarDinSerie(m.wTr, {f.idSerieFactura, f.idPartener, f.cumparator.trimmed(), m.utilizator}, m.mesaje);
        if (!n)
            return false;
        f.idNrSerieFactura = n->id;
        f.nrDocument = n->nr;
        f.seria = n->seria;
    }
    // Runs before the main unit takes its copy of the invoice, so what it sets in `f` survives a
    // failed write.
    creeazaServiciiNoi(f, m.db, m.wTr, m.utilizator, m.mesaje);
    if (!unitatePrincipala(f, m, t))
        return false;
    // Kept now because `f.mod` is overwritten below.
    const bool modificare = f.mod == ModDeschidere::Modificare;
    shell::JurnalOperatie(m.utilizator, m.statie, QStringLiteral("Vanzari"), f.client,
                          f.seria + u' ' + f.nrDocument + u' ' + f.data.toString(QStringLiteral("dd.MM.yyyy")),
                          modificare ? QStringLiteral("Modificare") : QStringLiteral("Adaugare"), m.db, m.wTr);
    // stored: a further save of this window modifies it
    f.mod = ModDeschidere::Modificare;
    f.nrDinSerie = false;
    f.nrDocInitial = f.nrDocument.trimmed();
    f.areNotaContabila = f.notaContabila;
    // The receipt has been written; left active, the next save of this window would write it a
    // second time.
    f.incasare.activa = false;
    const QString tabela = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + m.luna + m.an);
    try {
        // nothing for an id of 0
        shell::IstoricJurnal(f.notaContabila ? f.idJurnCont : 0, tabela, m.db, m.wTr, m.rTr);
        shell::IstoricJurnal(f.incasare.idJurnCont, tabela, m.db, m.wTr, m.rTr);
    } catch (const std::exception& e) {
        m.mesaje.eroare(QStringLiteral("Vanzari"), shell::MesajEroareServer(e));
    }
    if (f.notaContabila && m.postare.reconstruiesteJurnalTva) {
        shell::ArgumenteTva a;
        a.tipJurnal = QStringLiteral("Vanzari");
        a.luna = m.luna;
        a.an = m.an;
        a.dataDoc = f.data;
        a.idJurnCont = f.idJurnCont;
        // Two different ids: `idDocument` goes here, and the invoice's own id goes in `idDocFact`.
        a.idDoc = f.idDocument;
        a.idDocFact = f.idDoc;
        a.idPartener = f.idPartener;
        a.tvaLaIncasare = f.tvaLaIncasare ? 1 : 0;
        a.regularizare = f.regularizareTva ? 1 : 0;
        a.cota = f.tvaImplicit.cota;
        a.tipDoc = QStringLiteral("Factura normala");
        m.postare.reconstruiesteJurnalTva(a, m.rTr, m.wTr, m.utilizator, m.mesaje);
    }
    return true;
}

} // namespace sales
