/*
 * Saves the accounting reception held in r, either as a new document or over its stored rows.
 * salveazaReceptia runs the checks and questions, then hands one of the two write functions to
 * inTranzactie, which commits everything or rolls back and shows the error. The write functions
 * put the ids they draw into r and later steps of the same save read them, so the order of the
 * calls matters. A modified reception marks the rows it keeps through UPG and deletes its rows
 * where UPG stayed null. The steps after the commit can fail without undoing the save.
 */
#include "receptions/accounting_reception_save.h"

#include "platform/db/db_error.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "receptions/accounting_reception_posting.h"
#include "receptions/accounting_reception_rows.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/accounting_reception_writes.h"
#include "shell/core/error_texts.h"
#include "shell/core/management_journal.h"
#include "shell/core/transactions.h"

namespace receptions {

using platform::db::Query;

// The base class is initialised before the members, so what() gets its copy of x before x is moved
// into text.
RefuzSalvare::RefuzSalvare(QString t, QString x) : std::runtime_error(x.toStdString()), titlu(std::move(t)), text(std::move(x)) {}

namespace {

const QString kTitluAviz = QStringLiteral("Intrare Aviz de insotire /Factura ");

// Writes nothing for a line whose value was incorporated in the goods or whose consumption account
// does not start with 6: an account 628 gives a row, 371 does not. The row copies r.idDoc and
// r.idJurnCont, so both must be set before the services are written.
void scrieLinieJurnGest(const ReceptieContabila& r, const LinieServiciu& l, MediuReceptie& m)
{
    if (l.valIncorporata == 1 || !l.contconsum.startsWith(u'6'))
        return;
    shell::RandJurnGest g;
    g.idJurnCont = r.idJurnCont;
    g.nrDoc = r.nrdoc.trimmed();
    g.data = r.dataInreg;
    g.valoare = l.valftva;
    g.idComanda = l.idcomanda;
    g.codBare = l.codbare;
    g.idContD = l.idcontgest;
    g.idClasifD = l.idclasificare;
    g.idGestD = l.idcentrucost;
    g.idProdD = l.articolprod.isEmpty() ? QStringLiteral("-") : l.articolprod;
    g.idContC = m.centruDecontare;
    g.idPartD = g.idPartC = r.idFurnizor;
    g.obs = QStringLiteral("Receptie nr.") + r.nrdoc.trimmed() + QStringLiteral(" / ") + r.furnizor.trimmed();
    g.idContDebit = l.idcontconsum;
    g.idContCredit = r.idContFurnizor;
    g.tipDocument = texte::kReceptieGestiune;
    g.idDoc = r.idDoc;
    g.codDoc = 1;
    shell::scrieRandJurnGest(m.wTr, m.sufixLuna(), g, m.user);
}

// Adds to the shared header columns those that only the insert sets. idDoc and idJurnCont must
// already be drawn. A missing reception date falls back here to the registration date, while the
// update in scrieReceptieModificata stores a null instead.
platform::db::ColumnValues antetNou(const ReceptieContabila& r, bool taxareInversa, const QString& user)
{
    platform::db::ColumnValues c = coloaneAntet(r, taxareInversa, user);
    c << std::pair{QStringLiteral("IDDOC"), QVariant(r.idDoc)}
      << std::pair{QStringLiteral("FELDOC"), QVariant(QStringLiteral("F"))}
      << std::pair{QStringLiteral("SUMAACHIT"), QVariant(0)}
      << std::pair{QStringLiteral("SUMTMP"), QVariant(0)}
      << std::pair{QStringLiteral("IDJURNCONT"), QVariant(r.idJurnCont)}
      << std::pair{QStringLiteral("DATAR"), QVariant(r.dataReceptie.isValid() ? r.dataReceptie : r.dataInreg)};
    return c;
}

// What was issued from a stored lot, by this and other documents.
double cantitateIesita(MediuReceptie& m, int idLot)
{
    Query q(m.wTr);
    // The sum over no rows is null in SQL; coalesce turns it into 0, which scrieLoturi reads as
    // nothing issued.
    q.setSql(QStringLiteral("select coalesce(sum(CANTITATE),0) as C from OUTART where IDINDEX=:id"));
    q.set("id", idLot);
    q.open();
    return q.field("C").asDouble();
}

// A removed goods line whose lot others issued from cannot go: the lot's
// issues would lose their lot.
void verificaLoturiSterse(const ReceptieContabila& r, MediuReceptie& m)
{
    Query q(m.wTr);
    // A null UPG means that scrieLoturi did not keep the lot in this save, so it is about to be
    // deleted. One such lot is enough to refuse, and the left join still finds it when its product
    // row is missing.
    q.setSql(QStringLiteral("select first 1 i.POZITIA, p.DENUMIRE from INART i left join PRODUSE p on p.IDPROD=i.IDPROD "
                            "where i.IDDOC=:d and i.UPG is null and exists (select 1 from OUTART o where o.IDINDEX=i.ID)"));
    q.set("d", r.idDoc);
    q.open();
    if (!q.eof())
        throw RefuzSalvare(texte::kTitluIntrari,
                           QStringLiteral("Articolul ") + q.field("DENUMIRE").asString().trimmed()
                               + QStringLiteral(" de la pozitia ") + QString::number(q.field("POZITIA").asInt())
                               + QStringLiteral(" nu poate fi sters din receptie: din lotul lui s-au facut iesiri !!!"));
}

// Each goods line takes one of three ways: a lot that a quantitative reception wrote is updated, a
// line without a stored lot gets a new one, and a stored lot is rewritten after a check of its
// issues. In a modification the writes go through keep, so that the deletes in
// scrieReceptieModificata can tell kept lots from removed ones.
void scrieLoturi(ReceptieContabila& r, MediuReceptie& m)
{
    const bool modificare = r.mod == ModReceptie::Modificare;
    platform::db::MarkAndSweep loturi(m.wTr, QStringLiteral("INART"), QStringLiteral("ID"), QStringLiteral("IDDOC"), r.idDoc);
    for (int i = 0; i < r.marfuri.size(); ++i) {
        LinieMarfa& l = r.marfuri[i];
        if (r.dinReceptiiCantitative) {
            // There is no stored lot to update, and this way never inserts one.
            if (l.idstoc == 0)
                continue;
            const auto valori = coloaneLot(r, l, i + 1, ScriereLot::Cantitativ, m.user);
            if (modificare)
                loturi.keep(l.idstoc, valori);
            else
                platform::db::updateRow(m.wTr, QStringLiteral("INART"), valori, QStringLiteral("ID"), l.idstoc);
        } else if (l.idstoc == 0 || !modificare) {
            // Outside a modification an id already on the line is replaced too, so a cloned
            // reception gets lots of its own instead of touching those of its source.
            l.idstoc = generator(m, "INARTGEN");
            auto valori = coloaneLot(r, l, i + 1, ScriereLot::Nou, m.user);
            valori.prepend({QStringLiteral("ID"), l.idstoc});
            if (!modificare)
                platform::db::insertRow(m.wTr, QStringLiteral("INART"), valori);
            else
                loturi.keep(QVariant(), valori);
        } else {
            // Issues of other documents count as well. With 10 issued from the lot, a new quantity
            // of 8 is refused and 10 is accepted; with nothing issued any quantity passes.
            const double iesit = cantitateIesita(m, l.idstoc);
            if (iesit != 0 && l.cantitate < iesit)
                throw RefuzSalvare(texte::kTitluIntrari,
                                   QStringLiteral("La pozitia ") + QString::number(i + 1)
                                       + QStringLiteral(" cantitatea este mai mica decit cantitatea iesita din lot (")
                                       + QString::number(iesit) + QStringLiteral(") !!!"));
            loturi.keep(l.idstoc, coloaneLot(r, l, i + 1, ScriereLot::Complet, m.user));
        }
    }
}

// Only a modification reuses the issue id on the line; otherwise a fresh one is drawn, so a cloned
// document does not write over the issues of its source. The position stored is the index plus
// one, so it follows the order of the list.
void scrieIesiri(ReceptieContabila& r, MediuReceptie& m)
{
    const bool modificare = r.mod == ModReceptie::Modificare;
    platform::db::MarkAndSweep iesiri(m.wTr, QStringLiteral("OUTART"), QStringLiteral("ID"), QStringLiteral("IDDOC"), r.idDoc);
    for (int i = 0; i < r.descarcari.size(); ++i) {
        LinieDescarcare& l = r.descarcari[i];
        auto valori = coloaneIesire(r, l, i + 1, m.user);
        if (l.idindexout != 0 && modificare) {
            iesiri.keep(l.idindexout, valori);
            continue;
        }
        l.idindexout = generator(m, "OUTARTG");
        valori.prepend({QStringLiteral("ID"), l.idindexout});
        valori.prepend({QStringLiteral("IDDOC"), r.idDoc});
        if (modificare)
            iesiri.keep(QVariant(), valori);
        else
            platform::db::insertRow(m.wTr, QStringLiteral("OUTART"), valori);
    }
}

// The marks of the lots and issues cleared in a short transaction of its
// own; the save goes on after an error here.
void stergeMarcajele(const ReceptieContabila& r, MediuReceptie& m)
{
    // Marks left by an earlier save would make removed rows look kept, and the deletes on a null
    // UPG would pass them by. This has to be committed before the main write transaction begins on
    // the same m.wTr.
    try {
        shell::IncepeTranzactie(m.wTr, true);
        executa(m, QStringLiteral("update inart set upg=null  where iddoc=:iddoc  "), {{"iddoc", r.idDoc}});
        executa(m, QStringLiteral("update outart set upg=null  where iddoc=:iddoc  "), {{"iddoc", r.idDoc}});
        shell::CommitTranzactie(m.wTr, false);
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(m.wTr, false);
        m.mesaje.eroare(texte::kTitluIntrari, text);
    }
}

// Runs `scrie` as the save's one write transaction; false after a rollback (message shown).
bool inTranzactie(MediuReceptie& m, const std::function<void()>& scrie)
{
    // RefuzSalvare derives from std::runtime_error, so its handler must stand before the general
    // one, or the refusal would lose its own title.
    try {
        shell::IncepeTranzactie(m.wTr, true);
        scrie();
        shell::CommitTranzactie(m.wTr, false);
        return true;
    } catch (const RefuzSalvare& e) {
        shell::RollbackTranzactie(m.wTr, false);
        m.mesaje.eroare(e.titlu, e.text);
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(m.wTr, false);
        m.mesaje.eroare(texte::kTitluIntrari, text);
    }
    return false;
}

} // namespace

void scrieServiciiNoi(ReceptieContabila& r, MediuReceptie& m)
{
    for (LinieServiciu& l : r.servicii) {
        // The advance id is drawn before the service row is built, because that row refers to the
        // advance, and the advance row in turn carries the idunic of the service. 0 means the line
        // is no advance.
        const int idAvans = l.esteAvans() ? generator(m, "GEN_AVANSURICONTABILE_ID") : 0;
        l.idunic = generator(m, "G_PSERVICIIFACTNIR");
        auto valori = coloaneServiciu(r, l, idAvans);
        valori.prepend({QStringLiteral("IDUNIC"), l.idunic});
        platform::db::insertRow(m.wTr, QStringLiteral("PSERVICIIFACTNIR"), valori);
        if (idAvans != 0) {
            auto avans = coloaneAvans(r, l, l.idunic, m.user);
            avans.prepend({QStringLiteral("ID"), idAvans});
            platform::db::insertRow(m.wTr, QStringLiteral("AVANSURICONTABILE"), avans);
            l.idAvansStocat = idAvans;
        }
        scrieLinieJurnGest(r, l, m);
    }
}

// Synchronises the stored service rows with the lines of r: known lines are rewritten, new ones
// inserted, and rows no longer in the list are swept at the end. The advance of a line is created,
// updated or deleted along with it.
void scrieServiciiModificate(ReceptieContabila& r, MediuReceptie& m)
{
    platform::db::MarkAndSweep servicii(m.wTr, QStringLiteral("PSERVICIIFACTNIR"), QStringLiteral("IDUNIC"),
                                        QStringLiteral("IDINDEX"), r.idDoc);
    // The marks of the services are cleared inside the write transaction; stergeMarcajele covers
    // only the lots and the issues.
    servicii.clearMarks();
    for (LinieServiciu& l : r.servicii) {
        const bool avans = l.esteAvans();
        int idAvans = 0;
        bool avansNou = false;
        // A new line, or a stored line that only now became an advance, needs a new advance row. A
        // stored advance keeps its id and is updated below.
        if (avans && (l.idunic == 0 || l.idAvansStocat == 0)) {
            idAvans = generator(m, "GEN_AVANSURICONTABILE_ID");
            avansNou = true;
        } else if (avans) {
            idAvans = l.idAvansStocat;
        }
        if (l.idunic == 0) {
            l.idunic = generator(m, "G_PSERVICIIFACTNIR");
            auto valori = coloaneServiciu(r, l, idAvans);
            valori.prepend({QStringLiteral("IDUNIC"), l.idunic});
            servicii.keep(QVariant(), valori);
        } else {
            servicii.keep(l.idunic, coloaneServiciu(r, l, idAvans));
        }
        if (avansNou) {
            auto valori = coloaneAvans(r, l, l.idunic, m.user);
            valori.prepend({QStringLiteral("ID"), idAvans});
            platform::db::insertRow(m.wTr, QStringLiteral("AVANSURICONTABILE"), valori);
        } else if (avans) {
            platform::db::updateRow(m.wTr, QStringLiteral("AVANSURICONTABILE"), coloaneAvans(r, l, l.idunic, m.user),
                                    QStringLiteral("ID"), idAvans);
        } else if (l.idAvansStocat != 0) {
            // The line was stored as an advance and no longer is one, so its advance row goes;
            // idAvansStocat then becomes 0.
            executa(m, QStringLiteral(" delete from  AVANSURICONTABILE where id=:id "), {{"id", l.idAvansStocat}});
        }
        l.idAvansStocat = idAvans;
        scrieLinieJurnGest(r, l, m);
    }
    // Removes the advances of services that were dropped from the reception. It must run before
    // the sweep, since it finds them through the unmarked service rows that the sweep deletes.
    executa(m, QStringLiteral(" delete from  AVANSURICONTABILE a where a.IDINDEXDINFACTURA=(select b.idunic from "
                              "PSERVICIIFACTNIR b where  a.IDINDEXDINFACTURA=b.idunic and  b.upg is null and b.IDINDEX=:id) "
                              "and a.iddoc=:iddoc  "),
            {{"id", r.idDoc}, {"iddoc", r.idDoc}});
    servicii.sweep();
}

void scrieReceptieNoua(ReceptieContabila& r, MediuReceptie& m, bool taxareInversa)
{
    // Both ids come first: the header, the lots, the issues and the management journal rows
    // written below all use them.
    r.idDoc = generator(m, "iddoc");
    r.idJurnCont = generator(m, "gidjurncont");
    if (!r.dataScadenta.isValid())
        r.dataScadenta = r.dataInreg;
    platform::db::insertRow(m.wTr, QStringLiteral("INDOC"), antetNou(r, taxareInversa, m.user));
    scrieLoturi(r, m);
    scrieIesiri(r, m);
    marcheazaReceptiiCantitative(r, m);
    scrieJurnal(r, m);
    scriePartidaNoua(r, m);
    scrieDecontari(r, m);
    scrieServiciiNoi(r, m);
    scriePlataImediata(r, m);
    scrieTvaVama(r, m);
}

// Keeps the idDoc of r and brings the stored rows in line with it. The marking writes must come
// before the deletes, or every lot and issue with a cleared mark would be removed.
void scrieReceptieModificata(ReceptieContabila& r, MediuReceptie& m, bool taxareInversa)
{
    if (!r.dataScadenta.isValid())
        r.dataScadenta = r.dataInreg;
    platform::db::ColumnValues antet = coloaneAntet(r, taxareInversa, m.user);
    // The two authorisation columns go back to 0 and null, so values stored before the
    // modification do not survive it.
    antet << std::pair{QStringLiteral("DATAR"), r.dataReceptie.isValid() ? QVariant(r.dataReceptie) : QVariant()}
          << std::pair{QStringLiteral("AUTORIZARE"), QVariant(0)}
          << std::pair{QStringLiteral("STATUSAUTORIZARE"), QVariant()};
    platform::db::updateRow(m.wTr, QStringLiteral("INDOC"), antet, QStringLiteral("IDDOC"), r.idDoc);
    scrieLoturi(r, m);
    scrieIesiri(r, m);
    marcheazaReceptiiCantitative(r, m);
    // This check needs the marks from scrieLoturi and must precede the deletes, while the lots and
    // the issues that point to them can still be joined. Its refusal rolls back the writes above
    // too.
    verificaLoturiSterse(r, m);
    executa(m, QStringLiteral("delete from outart where upg is null and iddoc=:iddoc "), {{"iddoc", r.idDoc}});
    executa(m, QStringLiteral("delete from inart where upg is null and iddoc=:iddoc "), {{"iddoc", r.idDoc}});
    stergeJurnal(r, m);
    scrieJurnal(r, m);
    scriePartidaModificata(r, m);
    scrieDecontari(r, m);
    scrieServiciiModificate(r, m);
    scriePlataImediata(r, m);
    scrieTvaVama(r, m);
}

// Returns Nesalvat for a failed check, a declined question or a rollback, and never once the
// commit is done. The focus is filled in before the result is tested, so the caller gets it for a
// refused reception as well.
RezultatSalvare salveazaReceptia(ReceptieContabila& r, MediuReceptie& m, FocusVerificare* focus)
{
    const RezultatVerificare v = verificaReceptia(r, m);
    if (focus)
        *focus = v.focus;
    if (!v.trece)
        return RezultatSalvare::Nesalvat;
    if (!intreabaPlatiNerezolvate(r, m))
        return RezultatSalvare::Nesalvat;
    if (!EfectuareNotaContabilaPeLinie(r, m)) {
        m.mesaje.eroare(texte::kTitluKorvane, texte::kFaraNota);
        return RezultatSalvare::Nesalvat;
    }
    const bool modificare = r.mod == ModReceptie::Modificare;
    if (modificare) {
        if (!m.mesaje.confirma(QStringLiteral("Intrari Facturi "), QStringLiteral("Sigur modific documentul din baza de date"), 3))
            return RezultatSalvare::Nesalvat;
    } else {
        if (!intreabaNumarDublat(r, m)
            || !m.mesaje.confirma(kTitluAviz, QStringLiteral("Sigur salvez documentul in baza de date")))
            return RezultatSalvare::Nesalvat;
        // The number is drawn after the last question, so answering no does not use one up.
        if (!r.dinReceptiiCantitative && r.numerotareAutomata)
            r.nrnir = QString::number(generator(m, "nrnir"));
        CalculSume(r);
    }
    // The copy is taken after the checks and the number draw, so restoring it undoes only what the
    // writes changed in r.
    const ReceptieContabila inainte = r;
    if (modificare)
        stergeMarcajele(r, m);
    const bool scris = inTranzactie(m, [&] {
        if (modificare)
            scrieReceptieModificata(r, m, v.taxareInversa);
        else
            scrieReceptieNoua(r, m, v.taxareInversa);
    });
    if (!scris) {
        // the ids drawn stay spent, but the window keeps what it showed
        const QString nrnir = r.nrnir;
        // Without this, new lines would keep ids of rows that were rolled back, and a second try
        // at a modification would treat them as stored.
        r = inainte;
        r.nrnir = nrnir;
        return RezultatSalvare::Nesalvat;
    }
    bool bine = true;
    // The document is already committed here, so an exception may only lower the result to
    // SalvatCuErori; reporting Nesalvat would invite saving it twice.
    try {
        bine = dupaSalvare(r, m, r.plata.idJurnCont);
    } catch (const std::exception& e) {
        m.mesaje.eroare(texte::kTitluIntrari, shell::MesajEroareServer(e));
        bine = false;
    }
    return bine ? RezultatSalvare::Salvat : RezultatSalvare::SalvatCuErori;
}

} // namespace receptions
