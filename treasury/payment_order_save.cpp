/*
 * Writes an outgoing payment order and the rows that depend on it, inside the caller's write
 * transaction. The save settles the ids first, since the order row, its log, the journal lines and
 * the settlements carry them. A new order then closes the plannings it pays, while an edit clears
 * earlier dependent rows and writes them again; settlements are matched row by row instead.
 * Posting is shared with the later generation of journal lines for a saved order, which passes a
 * different mode. The closing step reads the ids and the edit flag left in the order.
 */
#include "treasury/payment_order_save.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "treasury/order_amounts.h"
#include "treasury/order_posting.h"

#include <QLocale>
#include <QTime>

#include <utility>

namespace treasury {

// Stored as the order's type and used by the register as its filter, so a changed text would cut
// off the orders already saved.
const QString kTipOrdinPlata = QStringLiteral("Ordin de plata emis");
const QString kStatusInCurs = QStringLiteral("In curs de autorizare");

namespace {

using platform::db::Query;
// The budget delete in stergeNotaContabila matches on this text, so rows saved under another
// wording would stay behind.
const QString kIncadrare = QStringLiteral("Ordin de plata");

int partenerDebit(const PaymentOrder& o)
{
    // The corresponding partner wins when one is set: with corresponding partner 12 and partner 7
    // the debit goes to 12; with 0 and 7 it goes to 7.
    return o.idPartenerCorespondent != 0 ? o.idPartenerCorespondent : o.idPartener;
}

double sumaOp(const PaymentOrder& o)
{
    // The log shows the amount in the order's own currency: an order of 100 EUR worth 497 RON
    // gives 100.
    return o.simbolMoneda != QStringLiteral("RON") ? o.sumaValuta : o.sumaRon;
}

void scrieRandulOrdinului(const PaymentOrder& o, const ContextSalvare& c)
{
    // Null, not 0, marks an ordinary payment, because incarcaOrdinPlata takes any value in
    // DIVIDEND for a dividend. The shareholder follows the same flag, so an id left in `o` is not
    // stored for an ordinary order.
    Valori valori = valoriOrdin(o, c, kTipOrdinPlata);
    // the column is numeric: 1 marks a dividend payment
    valori << std::pair{"DIVIDEND", nulDacaNu(o.dividend, 1)} << std::pair{"IDACTIONAR", nulDacaNu(o.dividend, o.idActionar)}
           << std::pair{"PLANIFICARI", QVariant(o.planificariText.trimmed())};
    scrieOrdinul(o, c, valori, kStatusInCurs);
}

// On creation only: the plannings the order pays, and what they close.
void scriePlanificarileAchizitiilor(const PaymentOrder& o, const ContextSalvare& c)
{
    const QDate azi = QDate::currentDate();
    for (const PurchasePlanningLine& p : o.planificariAchizitii) {
        // One link row per planning, each with the order's whole amount in lei rather than a share
        // of it.
        insereaza(c.wTrans, QStringLiteral("PLANFICPLATITE"),
                  {{"IDDOCPLATA", o.idDoc}, {"TIPDOCUMENT", kIncadrare}, {"IDPLANIFICARE", p.idPlanificare},
                   {"IDPARTENER", o.idPartener}, {"SUMADOC", o.sumaRon}, {"TIPPLANIFICARE", p.tipPlanificare}});
        Query q(c.wTrans);
        q.setSql(QStringLiteral(
            "update POZAPROVIZPLATA set OPERATORCONTAB=:OPERATORCONTAB,DATAOPCONTAB=:DATAOPCONTAB,ORAOPCONTAB=:ORAOPCONTAB,"
            "ISDECONTAT=1,IDDOCPLATA=:IDDOCPLATA,TIPDOCINCHIS=:TIPDOCINCHIS,NRDOCPLATA=:NRDOCPLATA,DATAPLATII=:DATAPLATII "
            "where NRCENT=:NRCENT"));
        q.set("OPERATORCONTAB", c.utilizator);
        q.set("DATAOPCONTAB", azi);
        q.set("ORAOPCONTAB", QTime::currentTime());
        q.set("IDDOCPLATA", o.idDoc);
        q.set("TIPDOCINCHIS", kIncadrare);
        q.set("NRDOCPLATA", o.nrDoc.trimmed());
        q.set("DATAPLATII", o.data);
        q.set("NRCENT", p.idPlanificare);
        q.execute();

        // The planning's type decides, by exact text, which payment flag of the supply rows is
        // set: Avans achitat sets AVANSPLATIT. A type outside the list sets no flag and leaves
        // APROBAT as it is. A column name cannot be a bound parameter, so it is joined into the
        // SQL and must come from this fixed list.
        static const QList<std::pair<QString, const char*>> steaguri{
            {QStringLiteral("Factura integrala achitata"), "FACTURAPLATITA"},
            {QStringLiteral("Avans achitat"), "AVANSPLATIT"},
            {QStringLiteral("Avans la livrare achitat"), "LIVRAREPLATIT"}};
        for (const auto& [tip, coloana] : steaguri) {
            if (tip != p.tipPlanificare)
                continue;
            executa(c.wTrans,
                    QStringLiteral("update APROVIZ set ") + QLatin1String(coloana)
                        + QStringLiteral("=1,APROBAT='X' where IDINDEXFIS in "
                                         "(select IDINDEXFIS from POZAPROVIZPLATAP where NRCENT=:NRCENT)"),
                    "NRCENT", p.idPlanificare);
        }
        // One remark for each supply row of the planning. The query object is reused with new SQL,
        // so its parameters are all set again.
        q.setSql(QStringLiteral(
            "insert into APROVIZCOMENT (IDINDEXFIS,COMENTARIU,OPERATOR,DATAOP,ORAOP) "
            "select IDINDEXFIS,:COMENTARIU,:OPERATOR,:DATAOP,:ORAOP from POZAPROVIZPLATAP where NRCENT=:NRCENT"));
        q.set("COMENTARIU", QStringLiteral("Sa efectuat plata cu ordinul de plata nr.") + o.nrDoc.trimmed()
                                + QStringLiteral(" Plata face referire la ") + p.tipPlanificare);
        q.set("OPERATOR", c.utilizator);
        q.set("DATAOP", azi);
        q.set("ORAOP", QTime::currentTime());
        q.set("NRCENT", p.idPlanificare);
        q.execute();
    }
}

// The dividend row is the order's own, found again by its id.
void scrieDividendul(const PaymentOrder& o, const ContextSalvare& c)
{
    // The delete comes before the dividend check, so an edit that clears the flag also removes the
    // old row.
    if (o.modificare != 0)
        executa(c.wTrans, QStringLiteral("delete from OPERATIIDIVIDENDE where IDDOCTREZ=:IDDOCTREZ"), "IDDOCTREZ", o.idDoc);
    if (!o.dividend)
        return;
    insereaza(c.wTrans, QStringLiteral("OPERATIIDIVIDENDE"),
              {{"NRDOC", o.nrDoc.trimmed()}, {"DATA", o.data}, {"LUNA", o.data.month()}, {"ANUL", o.data.year()},
               {"SAPTAMINA", o.data.weekNumber()}, {"IDACTIONAR", o.idActionar}, {"IDCONTD", o.idContDebit},
               {"IDCONTC", o.idContCredit}, {"SUMENEREPARTIZATE", 0}, {"SUMEREPARTIZATE", 0}, {"IMPOZIT", 0},
               {"SUMEINCASATE", o.sumaRon}, {"IDJURNCONT", o.idJurnCont}, {"IDNOTA", 0}, {"OPERATOR", c.utilizator},
               {"DATAOP", QDate::currentDate()}, {"ORAOP", QTime::currentTime()}, {"OBS", o.reprezentand.trimmed()},
               {"IDDOCTREZ", o.idDoc}});
}

void stergeNotaContabila(const PaymentOrder& o, const ContextSalvare& c)
{
    // Works on the tables of the context's month, so an edit has to run in the month where the
    // lines were posted. Journal lines go by journal id and then by document id, which also
    // catches lines of this order under another journal id.
    executa(c.wTrans, QStringLiteral("delete from ") + tabelaLunii(QStringLiteral("JURNCONT"), c)
                          + QStringLiteral(" where IDJURNCONT=:p"), "p", o.idJurnCont);
    executa(c.wTrans, QStringLiteral("delete from ") + tabelaLunii(QStringLiteral("JURNCONT"), c)
                          + QStringLiteral(" where IDDOC=:p"), "p", o.idDoc);
    executa(c.wTrans, QStringLiteral("delete from ") + tabelaLunii(QStringLiteral("JURNGEST"), c)
                          + QStringLiteral(" where IDJURNCONT=:p"), "p", o.idJurnCont);
    Query q(c.wTrans);
    q.setSql(QStringLiteral("delete from BUGETACHIZITII where IDINDEXDOC=:IDINDEXDOC and TIPDOC=:TIPDOC"));
    q.set("IDINDEXDOC", o.idDoc);
    q.set("TIPDOC", kIncadrare);
    q.execute();
}

// A category split row: the order's commission as the document's amount, as it always was.
RandCategorie randCategorie(const PaymentOrder& o, int idContDebit, int idPartD, int idCategorie, double curent,
                            double curentVal, const QString& incadrare)
{
    return {kTipOrdinPlata, QStringLiteral("Plati"), idContDebit, o.idContCredit, o.comision, o.comisionVal, idPartD,
            o.idPartener, idCategorie, curent, curentVal, incadrare};
}

// The register's bulk posting writes the lines a little differently from the
// save: no document id or reference, the currency's symbol, the full remark
// and the corresponding partner's rule on every line, and no category split.
enum class Postare { Salvare, Generare };

// Builds the journal lines of one order, hands them over in a single call, then adds management
// and budget rows when cheltuiala accepts one of the accounts, first for the payment and then for
// the commission. It reads idJurnCont and idDoc from `o`, so both must be set before. It deletes
// nothing: on an edit the earlier lines must already be gone.
void posteaza(const PaymentOrder& o, const ContextSalvare& c, Postare fel = Postare::Salvare)
{
    const bool generare = fel == Postare::Generare;
    if (!generare)
        for (const CategoryLine& l : o.categorii)
            scrieRandCategorie(o, c, randCategorie(o, o.idContDebit, partenerDebit(o), l.idCategorie, l.suma, l.sumaVal, kIncadrare));

    const QString beneficiar = o.platitor.trimmed(), explicatie = o.reprezentand.trimmed();
    const QString obsComplet = beneficiar + u' ' + explicatie;
    shell::RandJurnalDocument baza;
    baza.idNota = o.idNota;
    baza.nrDoc = o.nrDoc.trimmed();
    baza.data = o.data;
    // Only the first save keeps the explanation alone; an edit or a later generation puts the
    // beneficiary in front of it.
    baza.observatii = o.modificare == 0 && !generare ? explicatie : obsComplet;
    baza.moneda = generare ? o.simbolMoneda.trimmed() : o.numeMoneda.trimmed();
    baza.simbolMoneda = o.simbolMoneda.trimmed();
    baza.cursVal = o.curs;
    baza.idDoc = generare ? 0 : o.idDoc;
    baza.idPartD = partenerDebit(o);
    baza.idPartC = o.idPartener;
    baza.valoare = o.sumaRon;
    baza.valInValuta = o.sumaValuta;
    const QString debit = o.contDebit.trimmed(), credit = o.contCredit.trimmed();

    QList<shell::RandJurnalDocument> linii;
    shell::RandJurnalDocument r = baza;
    r.idContD = o.idContDebit;
    // Without a transit account one line is enough. With one, the amount passes through it in two
    // lines, and each reference names the account at the far end: debit 401, credit 5121 and
    // transit 581 give 401/581 with reference 5121, then 581/5121 with reference 401.
    if (o.idContViramente == 0) {
        r.idContC = o.idContCredit;
        r.referinta = QStringLiteral("Referinta ") + debit;
        linii << r;
    } else {
        r.idContC = o.idContViramente;
        r.referinta = QStringLiteral("Referinta ") + credit;
        linii << r;
        r.idContD = o.idContViramente;
        r.idContC = o.idContCredit;
        r.referinta = QStringLiteral("Referinta ") + debit;
        linii << r;
    }
    // Both an account and an amount are needed; if either is 0, no commission line or other
    // commission row follows.
    const bool comision = o.idContComision != 0 && o.comision != 0;
    if (comision) {
        r = liniaComisionului(o, baza, o.idContCredit);
        if (!generare)
            r.idPartD = o.idPartener;
        r.observatii = obsComplet;
        r.referinta = QStringLiteral("Referinta ") + o.contComision.trimmed();
        linii << r;
    }
    // Cleared after all lines are built, so that the commission line is covered too.
    if (generare)
        for (shell::RandJurnalDocument& l : linii)
            l.referinta.clear();
    c.jurnal.scrie(c.wTrans, c.luna + c.an, QStringLiteral("OPP"), kIncadrare, o.idJurnCont, linii, c.utilizator);

    if (cheltuiala(debit) || cheltuiala(credit))
        scrieGestiuneSiBuget(o, c, o.sumaRon, o.idContDebit, o.idContCredit, kIncadrare, obsComplet, explicatie);
    if (!comision)
        return;
    if (o.idCategComision != 0)
        scrieRandCategorie(o, c, randCategorie(o, o.idContComision, o.idPartener, o.idCategComision, o.comision, o.comisionVal,
                                               QStringLiteral("Comision")));
    // A commission on an expense account gets its own rows even when the payment's accounts are
    // not expenses. The remark is cut to 200 characters.
    if (cheltuiala(debit) || cheltuiala(credit) || cheltuiala(o.contComision)) {
        const QString obs = (QStringLiteral("Comision ") + obsComplet).left(200);
        scrieGestiuneSiBuget(o, c, o.comision, o.idContComision, o.idContCredit, QStringLiteral("Comision bancar"), obs, obs);
    }
}

// On an edit, UPG marks the rows to keep, so surviving rows hold on to their ids. With stored rows
// 11, 12 and 13 and a form holding 11, 13 and one new line, all three are first set to null, 11
// and 13 are updated to T, the new line is inserted with T, and 12, still null, is deleted.
void scrieAlocarile(const PaymentOrder& o, const ContextSalvare& c)
{
    const bool modificare = o.modificare != 0;
    if (modificare)
        executa(c.wTrans, QStringLiteral("update PTREZORERIE set UPG=null where IDDOCTREZ=:p"), "p", o.idDoc);
    for (int i = 0; i < o.facturi.size(); ++i) {
        const AllocationLine& l = o.facturi[i];
        const Valori valori{
            {"IDDOCTREZ", o.idDoc}, {"TIPDOC", kTipOrdinPlata}, {"IDJURNCONTNEW", o.idJurnCont}, {"IDJURNCONT", -1},
            {"NRDOC", o.nrDoc.trimmed()}, {"POZITIA", i + 1}, {"IDDOCFACT", l.iddocfact}, {"IDPARTENER", l.idpart},
            {"SUMA", l.curent}, {"VALINVALUTA", l.curentval}, {"TOTALDOC", l.totdoc}, {"CURSVALUTAR", o.curs},
            {"SIMBOLMONEDA", o.simbolMoneda}, {"FELDOC", QStringLiteral("Plata")}, {"DATA", o.data},
            {"ZI", o.data.day()}, {"LUNA", o.data.month()}, {"AN", o.data.year()}, {"TRIMESTRU", trimestru(o.data)},
            {"SAPTAMINA", o.data.weekNumber()},
            {"EXPLICATII", l.nrdoc.trimmed() + u'/' + QLocale().toString(l.datadoc, QLocale::ShortFormat)},
            {"CONTCORESP", l.factCont.trimmed()}, {"CONTDEBIT", o.contDebit}, {"CONTCREDIT", o.contCredit},
            {"UPG", nulDacaNu(modificare, QStringLiteral("T"))}};
        // a new order inserts every line, whatever row a clone's lines came from
        if (!modificare || l.id == 0) {
            Valori toate = valori;
            toate.prepend({"IDDOC", -1});
            insereaza(c.wTrans, QStringLiteral("PTREZORERIE"), toate);
            continue;
        }
        actualizeaza(c.wTrans, QStringLiteral("PTREZORERIE"), valori, "ID", l.id);
    }
    // Has to follow the loop: run earlier, it would delete every row that the first update set to
    // null.
    if (modificare)
        executa(c.wTrans, QStringLiteral("delete from PTREZORERIE where UPG is null and IDDOCTREZ=:p"), "p", o.idDoc);
}

// The closings are the order's own, found again by its id.
void scrieInchiderilePlanurilor(const PaymentOrder& o, const ContextSalvare& c)
{
    // An edit replaces all closings, so a plan whose amount became 0 loses its row here and is
    // skipped below.
    if (o.modificare != 0)
        executa(c.wTrans, QStringLiteral("delete from CLOSEDATORII where IDDOCTREZ=:p"), "p", o.idDoc);
    for (const PlanLine& p : o.planuri) {
        if (p.curent == 0)
            continue;
        insereaza(c.wTrans, QStringLiteral("CLOSEDATORII"),
                  {{"IDBUGET", p.idBuget}, {"IDBUGETINDEX", p.idIndexBuget}, {"IDJURNCONT", o.idJurnCont},
                   {"SUMA", p.curent}, {"DATA", o.data}, {"NRDOC", o.nrDoc.trimmed()}, {"ZI", o.data.day()},
                   {"LUNA", o.data.month()}, {"ANUL", o.data.year()}, {"SAPTAMINA", o.data.weekNumber()},
                   {"TRIMESTRU", trimestru(o.data)}, {"IDDOCTREZ", o.idDoc}});
    }
}

} // namespace

void scrieLogOP(platform::db::Transaction& tr, int idDoc, const QString& status, const QString& beneficiar, double suma,
                const QString& moneda, const QString& utilizator, int codBorderou)
{
    // Only the log is written; the caller has to update the order's own status or batch.
    insereaza(tr, QStringLiteral("LOGOP"),
              {{"IDDOC", idDoc}, {"STATUS", status}, {"BENEFICIAR", beneficiar.trimmed()}, {"SUMAOP", suma},
               {"MONEDA", moneda}, {"OPERATOR", utilizator}, {"DATAOP", QDate::currentDate()},
               {"ORAOP", QTime::currentTime()}, {"CODBORDEROU", nulDacaNu(codBorderou != 0, codBorderou)}});
}

void scrieOrdinPlata(PaymentOrder& o, const ContextSalvare& c)
{
    const auto urmatoarea = [&c](const char* generator) {
        return shell::UrmatoareaValoareGenerator(QString::fromLatin1(generator), c.db, c.wTrans, 1);
    };
    // The ids come first because the rows below store them. An order without journal lines gets
    // journal id 0, and a number typed by hand leaves the NRORDIN generator untouched.
    if (o.modificare == 0) {
        o.idJurnCont = o.genereazaNota ? urmatoarea("GIDJURNCONT") : 0;
        o.idDoc = urmatoarea("IDDOC");
        if (!o.nrGeneratManual) {
            o.nrOrdin = urmatoarea("NRORDIN");
            o.nrDoc = QString::number(o.nrOrdin);
        }
        o.statusOrdin = kStatusInCurs;
    } else if (!o.areNotaContabila && o.genereazaNota) {
        // An edited order that had no lines gets its first journal id here. One that had them
        // keeps its id, and the old lines are deleted under it before new ones are written.
        o.idJurnCont = urmatoarea("GIDJURNCONT");
    }
    scrieRandulOrdinului(o, c);
    scrieLogOP(c.wTrans, o.idDoc, o.statusOrdin, o.platitor, sumaOp(o), o.simbolMoneda, c.utilizator);
    if (o.modificare == 0) {
        scriePlanificarileAchizitiilor(o, c);
    } else {
        // Old category and journal rows must go before posteaza runs; afterwards the same deletes
        // would take the new rows as well.
        executa(c.wTrans, QStringLiteral("delete from TREZORERIEPOZ where IDDOCTREZ=:p"), "p", o.idDoc);
        if (o.areNotaContabila)
            stergeNotaContabila(o, c);
    }
    scrieDividendul(o, c);
    if (o.genereazaNota)
        posteaza(o, c);
    scrieAlocarile(o, c);
    scrieInchiderilePlanurilor(o, c);
}

void genereazaNotaOrdinPlata(PaymentOrder& o, const ContextSalvare& c, int codBorderou)
{
    // Fit only for an order without lines: the new id replaces the one in `o`, and no earlier
    // lines are removed.
    o.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("GIDJURNCONT"), c.db, c.wTrans, 1);
    posteaza(o, c, Postare::Generare);
    marcheazaNotaGenerata(o, c);
    Query q(c.wTrans);
    q.setSql(QStringLiteral("update ORDINEDEPLATA set STATUSORDIN=:STATUSORDIN where IDDOC=:IDDOC"));
    q.set("STATUSORDIN", QStringLiteral("OP decontat"));
    q.set("IDDOC", o.idDoc);
    q.execute();
    // The log names the event, while the order row holds the resulting status, OP decontat.
    scrieLogOP(c.wTrans, o.idDoc, QStringLiteral("Note contabile generate"), o.platitor, sumaOp(o), o.simbolMoneda, c.utilizator,
               codBorderou);
}

void dupaSalvareOrdinPlata(const PaymentOrder& o, const ContextSalvare& c)
{
    // The callback is optional, so it is tested before the call.
    if (o.genereazaNota && c.jurnal.datoriiStat)
        c.jurnal.datoriiStat(o.idJurnCont, kIncadrare);
    // `modificare` still tells a new order from an edit here, since the save does not change it.
    shell::JurnalOperatie(c.utilizator, c.statie, kTipOrdinPlata, o.platitor,
                          o.nrDoc + u' ' + QLocale().toString(o.data, QLocale::ShortFormat) + QStringLiteral(" Debit ")
                              + o.contDebit + QStringLiteral(" Credit ") + o.contCredit,
                          o.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), c.db, c.wTrans);
    shell::IstoricJurnal(o.idJurnCont, tabelaLunii(QStringLiteral("JURNCONT"), c), c.db, c.wTrans, c.rTrans);
}

} // namespace treasury
