/*
 * Writes an incoming payment order and all that hangs on it inside the caller's write transaction.
 * scrieOrdinIncasare settles the ids first, writes the order row, clears what an earlier save
 * left, then posts the note and writes the category split, the invoice allocations and the plan
 * closings. genereazaNotaOrdin posts a note for an order already saved, through the same posteaza,
 * and stergeNotaOrdin takes a note away while the order stays. idDoc links the order's rows and
 * idJurnCont its journal lines, 0 meaning no note. dupaSalvareOrdinIncasare comes after the
 * commit.
 */
#include "treasury/incoming_order_save.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "treasury/incoming_orders.h"
#include "treasury/order_amounts.h"
#include "treasury/order_posting.h"

#include <QLocale>
#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

// The budget rows are deleted by TIPDOC equal to this text, so rows stored under another wording
// would no longer be found.
const QString kIncadrareOrdin = QStringLiteral("Ordin de plata");

void scrieRandulOrdinului(const IncomingOrder& o, const ContextSalvare& c)
{
    scrieOrdinul(o, c, valoriOrdin(o, c, kTipOrdinIncasare), QStringLiteral("Autorizat"));
}

void marcheazaProformele(const IncomingOrder& o, const ContextSalvare& c)
{
    // Going on with tag 0 would update any proforma that holds 0 in IDTEMPOP. Otherwise the tag is
    // replaced by the order's id, hence two parameters for one column: with tag 55 and order 900,
    // the rows at 55 end up at 900.
    if (o.proformaTag == 0)
        return;
    Query q(c.wTrans);
    q.setSql(QStringLiteral("update  proforme set STATUS=:STATUS ,ACHITATA=:ACHITATA,NRDOCINCASARE=:NRDOCINCASARE,"
                            "IDTEMPOP=:idOp where IDTEMPOP=:IDTEMPOP "));
    q.set("STATUS", QStringLiteral("Proforma incasata"));
    q.set("ACHITATA", 1);
    q.set("NRDOCINCASARE", o.nrDoc.trimmed());
    q.set("idOp", o.idDoc);
    q.set("IDTEMPOP", o.proformaTag);
    q.execute();
}

void stergeNotaContabila(const IncomingOrder& o, const ContextSalvare& c)
{
    // Must run before posteaza, which writes the new lines under the same idJurnCont. Table names
    // can't be bound as parameters, so the month's table goes into the text itself.
    Query q(c.wTrans);
    for (const QString& baza : {QStringLiteral("JURNCONT"), QStringLiteral("jurngest")}) {
        q.setSql(QStringLiteral("delete from ") + tabelaLunii(baza.toUpper(), c) + QStringLiteral(" where idjurncont=:param"));
        q.set("param", o.idJurnCont);
        q.execute();
    }
    q.setSql(QStringLiteral("delete from  BUGETACHIZITII  where IDINDEXDOC=:IDINDEXDOC and TIPDOC=:TIPDOC "));
    q.set("IDINDEXDOC", o.idDoc);
    q.set("TIPDOC", kIncadrareOrdin);
    q.execute();
}

int partenerCredit(const IncomingOrder& o)
{
    return o.idPartenerCorespondent != 0 ? o.idPartenerCorespondent : o.idPartener;
}

// The register's generation writes the lines a little differently from the
// save: the corresponding partner on the debit side of every line, the
// currency's symbol, no document id or reference, and the status of an order
// whose receipt touches an expense account.
enum class Postare { Salvare, Generare };

void posteaza(const IncomingOrder& o, const ContextSalvare& c, Postare fel = Postare::Salvare)
{
    const bool generare = fel == Postare::Generare;
    shell::RandJurnalDocument baza;
    baza.idNota = o.idNota;
    baza.nrDoc = o.nrDoc.trimmed();
    baza.data = o.data;
    baza.observatii = o.platitor.trimmed() + u' ' + o.reprezentand.trimmed();
    baza.moneda = generare ? o.simbolMoneda.trimmed() : o.numeMoneda.trimmed();
    baza.simbolMoneda = o.simbolMoneda.trimmed();
    baza.cursVal = o.curs;
    baza.idDoc = generare ? 0 : o.idDoc;
    baza.idPartD = generare ? partenerCredit(o) : o.idPartener;
    baza.idPartC = generare ? o.idPartener : partenerCredit(o);
    baza.valoare = o.sumaRon;
    baza.valInValuta = o.sumaValuta;
    const QString debit = o.contDebit.trimmed(), credit = o.contCredit.trimmed();

    QList<shell::RandJurnalDocument> linii;
    shell::RandJurnalDocument r = baza;
    r.idContD = o.idContDebit;
    // A transfer account splits the receipt in two lines: debit D, credit C and transfer V give D
    // against V, then V against C, each for the full amount. Without V there is the single line D
    // against C.
    r.idContC = o.idContViramente != 0 ? o.idContViramente : o.idContCredit;
    r.referinta = QStringLiteral("Referinta ") + credit;
    linii << r;
    if (o.idContViramente != 0) {
        r.idContD = o.idContViramente;
        r.idContC = o.idContCredit;
        r.referinta = QStringLiteral("Referinta ") + debit;
        linii << r;
    }
    // The commission needs both an account and an amount; with one missing, its journal line,
    // category row and budget entries are all left out.
    const bool comision = o.idContComision != 0 && o.comision != 0;
    if (comision) {
        r = liniaComisionului(o, baza, o.idContDebit);
        if (!generare)
            r.idPartC = o.idPartener;
        r.referinta = QStringLiteral("Referinta ") + debit;
        linii << r;
    }
    if (generare)
        for (shell::RandJurnalDocument& l : linii)
            l.referinta.clear();
    c.jurnal.scrie(c.wTrans, c.luna + c.an, QStringLiteral("OPI"), QStringLiteral("Ordin de plata incasat"), o.idJurnCont,
                   linii, c.utilizator);

    const QString explicatie = o.platitor.trimmed() + u' ' + o.reprezentand.trimmed();
    if (cheltuiala(debit) || cheltuiala(credit)) {
        scrieGestiuneSiBuget(o, c, o.sumaRon, o.idContDebit, o.idContCredit, kIncadrareOrdin, explicatie,
                             o.reprezentand.trimmed());
        // An order that goes through a transfer account keeps its status here, as does one that
        // touches no expense account.
        if (generare && o.idContViramente == 0) {
            Query q(c.wTrans);
            q.setSql(QStringLiteral("update ordinedeplata set STATUSORDIN=:STATUSORDIN where iddoc=:iddoc "));
            q.set("STATUSORDIN", QStringLiteral("OP decontat"));
            q.set("iddoc", o.idDoc);
            q.execute();
        }
    }
    if (!comision)
        return;
    // stergeNotaOrdin finds this row again by the word Comision, so the two places must agree on
    // it.
    if (o.idCategComision != 0)
        scrieRandCategorie(o, c, {kTipOrdinIncasare, QStringLiteral("Plati"), o.idContComision, o.idContDebit, o.comision,
                                  o.comisionVal, o.idPartener, o.idPartener, o.idCategComision, o.comision, o.comisionVal,
                                  QStringLiteral("Comision")});
    // An expense account on the commission alone is enough for this entry, even when the order's
    // own amount made none above.
    if (cheltuiala(debit) || cheltuiala(credit) || cheltuiala(o.contComision)) {
        const QString obs = (QStringLiteral("Comision ") + explicatie).left(200);
        scrieGestiuneSiBuget(o, c, o.comision, o.idContComision, o.idContDebit, QStringLiteral("Comision bancar"), obs, obs);
    }
}

void scrieCategoriile(const IncomingOrder& o, const ContextSalvare& c)
{
    // Each row repeats the order's whole amount next to its own share: 100 split 60 and 40 gives
    // two rows, both with 100. On a modification scrieOrdinIncasare has deleted the earlier split
    // by now.
    for (const CategoryLine& l : o.categorii)
        scrieRandCategorie(o, c, {kTipOrdinIncasare, QStringLiteral("Incasari"), o.idContDebit, o.idContCredit, o.sumaRon,
                                  o.sumaValuta, o.idPartener, partenerCredit(o), l.idCategorie, l.suma, l.sumaVal,
                                  kIncadrareOrdin});
}

void scrieAlocarile(const IncomingOrder& o, const ContextSalvare& c)
{
    const bool modificare = o.modificare != 0;
    Query q(c.wTrans);
    if (modificare) {
        q.setSql(QStringLiteral("update ptrezorerie set upg=null where iddoctrez=:iddoctrez"));
        q.set("iddoctrez", o.idDoc);
        q.execute();
    }
    static const QStringList coloane{"iddoctrez", "TIPDOC",      "IDJURNCONTNEW", "IDJURNCONT", "nrdoc",      "pozitia",
                                     "iddocfact", "idpartener",  "suma",          "valinvaluta", "totaldoc",  "cursvalutar",
                                     "simbolmoneda", "feldoc",   "data",          "ZI",          "LUNA",      "AN",
                                     "TRIMESTRU", "SAPTAMINA",   "explicatii",    "contcoresp",  "contdebit", "contcredit"};
    // Both statements grow from the one column list, so a column added there must also be bound in
    // the loop. id and iddoc stay outside it, since each belongs to one statement only.
    QStringList perechi;
    for (const QString& n : coloane)
        perechi << n + QStringLiteral("=:") + n;
    const QString insert = QStringLiteral("insert into ptrezorerie (iddoc,upg,") + coloane.join(u',')
                           + QStringLiteral(") values (-1,:upg,:") + coloane.join(QStringLiteral(",:")) + u')';
    const QString update = QStringLiteral("update ptrezorerie set upg=:upg,") + perechi.join(u',') + QStringLiteral(" where id=:id");
    for (int i = 0; i < o.facturi.size(); ++i) {
        const AllocationLine& l = o.facturi[i];
        // a new order inserts every line, whatever row a clone's lines came from
        const bool rescrie = modificare && l.id != 0;
        q.setSql(rescrie ? update : insert);
        if (rescrie)
            q.set("id", l.id);
        // An inserted line needs T as well, or the sweep below would delete what was just written.
        // A new order has no sweep and stores null.
        if (modificare)
            q.set("upg", QStringLiteral("T"));
        else
            q.setNull("upg");
        q.set("iddoctrez", o.idDoc);
        q.set("TIPDOC", kTipOrdinIncasare);
        q.set("IDJURNCONTNEW", o.idJurnCont);
        q.set("IDJURNCONT", -1);
        q.set("nrdoc", o.nrDoc.trimmed());
        q.set("pozitia", i + 1);
        q.set("iddocfact", l.iddocfact);
        q.set("idpartener", l.idpart);
        q.set("suma", l.curent);
        q.set("valinvaluta", l.curentval);
        q.set("totaldoc", l.totdoc);
        q.set("cursvalutar", o.curs);
        q.set("simbolmoneda", o.simbolMoneda);
        q.set("feldoc", QStringLiteral("Incasare"));
        q.set("data", o.data);
        q.set("ZI", o.data.day());
        q.set("LUNA", o.data.month());
        q.set("AN", o.data.year());
        q.set("TRIMESTRU", trimestru(o.data));
        // QDate::weekNumber counts ISO weeks, which can belong to the next or previous year: 30
        // December 2024 is stored as week 1 with AN 2024.
        q.set("SAPTAMINA", o.data.weekNumber());
        q.set("explicatii", l.nrdoc.trimmed() + u'/' + QLocale().toString(l.datadoc, QLocale::ShortFormat));
        q.set("contcoresp", l.factCont.trimmed());
        q.set("contdebit", o.contDebit);
        q.set("contcredit", o.contCredit);
        q.execute();
    }
    if (modificare) {
        q.setSql(QStringLiteral("delete from ptrezorerie where upg is null and iddoctrez=:iddoctrez"));
        q.set("iddoctrez", o.idDoc);
        q.execute();
    }
}

// The closings are kept by the order's id: an order without a note has note id 0.
void scrieInchiderilePlanurilor(const IncomingOrder& o, const ContextSalvare& c)
{
    Query q(c.wTrans);
    // Closings are deleted and inserted anew, so a plan no longer chosen leaves no row; a new
    // order has none to delete.
    if (o.modificare != 0) {
        q.setSql(QStringLiteral("delete from CLOSEDATORII where IDDOCTREZ=:IDDOCTREZ"));
        q.set("IDDOCTREZ", o.idDoc);
        q.execute();
    }
    q.setSql(QStringLiteral(
        "insert into CLOSEDATORII (IDBUGET,IDJURNCONT,IDBUGETINDEX,SUMA,DATA,NRDOC,ZI,LUNA,ANUL,SAPTAMINA,TRIMESTRU,IDDOCTREZ) "
        "values (:IDBUGET,:IDJURNCONT,:IDBUGETINDEX,:SUMA,:DATA,:NRDOC,:ZI,:LUNA,:ANUL,:SAPTAMINA,:TRIMESTRU,:IDDOCTREZ)"));
    for (const PlanLine& p : o.planuri) {
        if (p.curent == 0)
            continue;
        q.set("IDBUGET", p.idBuget);
        q.set("IDJURNCONT", o.idJurnCont);
        q.set("IDBUGETINDEX", p.idIndexBuget);
        q.set("SUMA", p.curent);
        q.set("DATA", o.data);
        q.set("NRDOC", o.nrDoc.trimmed());
        q.set("ZI", o.data.day());
        q.set("LUNA", o.data.month());
        q.set("ANUL", o.data.year());
        q.set("SAPTAMINA", o.data.weekNumber());
        q.set("TRIMESTRU", trimestru(o.data));
        q.set("IDDOCTREZ", o.idDoc);
        q.execute();
    }
}

} // namespace

void scrieOrdinIncasare(IncomingOrder& o, const ContextSalvare& c)
{
    const auto urmatoarea = [&c](const char* generator) {
        return shell::UrmatoareaValoareGenerator(QString::fromLatin1(generator), c.db, c.wTrans, 1);
    };
    if (o.modificare == 0) {
        // The allocations and closings store this id, so it is fixed before any write; 0 stands
        // for an order without a note.
        o.idJurnCont = o.genereazaNota ? urmatoarea("GIDJURNCONT") : 0;
        // A typed number stays as it is; otherwise NRORDINOP gives both nrOrdin and the text of
        // nrDoc, say 125 and "125". Later modifications keep the number.
        if (!o.nrGeneratManual) {
            o.nrOrdin = urmatoarea("NRORDINOP");
            o.nrDoc = QString::number(o.nrOrdin);
        }
        o.idDoc = urmatoarea("IDDOC");
        scrieRandulOrdinului(o, c);
        marcheazaProformele(o, c);
    } else {
        // An order that has a note keeps its id; a new id is drawn only when the note first
        // appears with this save.
        if (!o.areNotaContabila && o.genereazaNota)
            o.idJurnCont = urmatoarea("GIDJURNCONT");
        scrieRandulOrdinului(o, c);
        Query q(c.wTrans);
        // Clears the whole split, the commission's row included, so it has to come before posteaza
        // and scrieCategoriile write theirs; later it would delete the new rows.
        q.setSql(QStringLiteral("delete from TREZORERIEPOZ where IDDOCTREZ=:IDDOCTREZ"));
        q.set("IDDOCTREZ", o.idDoc);
        q.execute();
        marcheazaProformele(o, c);
        if (o.areNotaContabila)
            stergeNotaContabila(o, c);
    }
    if (o.genereazaNota)
        posteaza(o, c);
    scrieCategoriile(o, c);
    scrieAlocarile(o, c);
    scrieInchiderilePlanurilor(o, c);
}


std::optional<QString> verificaGenerareNota(const IncomingOrder& o, const QString& luna, const QString& an)
{
    const QString nr = o.nrDoc.trimmed();
    if (!shell::DataInLuna(luna, an, o.data))
        return QStringLiteral("Trebuie selectate doar OP din luna si anul curent pentru OP ") + nr;
    if (o.idContDebit == 0)
        return QStringLiteral("Nu ati introdus contul debitor la OP ") + nr;
    if (o.idContCredit == 0)
        return QStringLiteral("Nu ati introdus contul creditor la OP ") + nr;
    // Comes after the tests for missing accounts, so equality here means a real account on both
    // sides.
    if (o.idContCredit == o.idContDebit)
        return QStringLiteral("Pentru OP ") + nr
               + QStringLiteral(" contul creditor si debitor este acelasi. Nu are sens generarea notelor contabile !!! ");
    if (o.sumaRon == 0)
        return QStringLiteral("Pentru OP ") + nr + QStringLiteral(" suma in RON este zero. Nu are sens generarea notelor contabile !!! ");
    if (o.areNotaContabila)
        return QStringLiteral("Pentru OP ") + nr + QStringLiteral(" sunt generate notele contabile !!! ");
    return std::nullopt;
}

void genereazaNotaOrdin(IncomingOrder& o, const ContextSalvare& c)
{
    // The id is always new and posteaza deletes no earlier lines, so an order that already had a
    // note would end up with two. verificaGenerareNota has to pass first.
    o.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("GIDJURNCONT"), c.db, c.wTrans, 1);
    posteaza(o, c, Postare::Generare);
    marcheazaNotaGenerata(o, c);
}

void stergeNotaOrdin(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data)
{
    Query q(tr);
    // The order and its allocations stay and only lose their link to the note; the journal lines
    // go last, under the id passed in, since the order row no longer holds it.
    q.setSql(QStringLiteral("update  ordinedeplata set ISOPERAT=0 ,IDJURNCONT=0 where IDDOC=:IDDOC "));
    q.set("IDDOC", idDoc);
    q.execute();
    q.setSql(QStringLiteral("delete from  BUGETACHIZITII  where IDINDEXDOC=:IDINDEXDOC and TIPDOC=:TIPDOC "));
    q.set("IDINDEXDOC", idDoc);
    q.set("TIPDOC", kIncadrareOrdin);
    q.execute();
    q.setSql(QStringLiteral(" update PTREZORERIE set IDJURNCONTNEW=0   where iddoctrez=:iddoctrez "));
    q.set("iddoctrez", idDoc);
    q.execute();
    // the commission's split goes with its line, or the next generation writes it twice
    q.setSql(QStringLiteral("delete from TREZORERIEPOZ where IDDOCTREZ=:IDDOCTREZ and INCADRARE=:INCADRARE"));
    q.set("IDDOCTREZ", idDoc);
    q.set("INCADRARE", QStringLiteral("Comision"));
    q.execute();
    // The tables follow the date passed in, not the working month: 15 March 2024 gives
    // JURNCONT032024 and JURNGEST032024.
    const QString sufix = data.toString(QStringLiteral("MMyyyy"));
    for (const char* baza : {"JURNCONT", "JURNGEST"}) {
        q.setSql(QStringLiteral("delete from ") + platform::db::checkedIdentifier(QLatin1String(baza) + sufix)
                 + QStringLiteral(" where IDJURNCONT=:IDJURNCONT "));
        q.set("IDJURNCONT", idJurnCont);
        q.execute();
    }
}

void dupaSalvareOrdinIncasare(const IncomingOrder& o, const ContextSalvare& c)
{
    if (o.genereazaNota && c.jurnal.datoriiStat)
        c.jurnal.datoriiStat(o.idJurnCont, QStringLiteral("Incasare prin OP"));
    // Only a new order without an objective gets one derived from its invoices. The lookup uses
    // the read transaction, which sees the allocations only after the commit, and a result of 0
    // means there is nothing to write.
    if (o.modificare == 0 && o.idLucrare == 0) {
        int idLucrare = 0;
        shell::readScoped(c.rTrans, c.mesaje, QString(), [&] { idLucrare = obiectivulDinFacturi(c.rTrans, o.idDoc); });
        if (idLucrare != 0)
            shell::ScrieInBazaServer(c.wTrans, c.mesaje, QString(), [&] { seteazaObiectivul(c.wTrans, o.idDoc, idLucrare); });
    }
    shell::JurnalOperatie(c.utilizator, c.statie, QStringLiteral("Ordin de plata incasat"), o.platitor,
                          o.nrDoc + u' ' + QLocale().toString(o.data, QLocale::ShortFormat) + QStringLiteral(" Debit ")
                              + o.contDebit + QStringLiteral(" Credit ") + o.contCredit,
                          o.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), c.db, c.wTrans);
    shell::IstoricJurnal(o.idJurnCont, tabelaLunii(QStringLiteral("JURNCONT"), c), c.db, c.wTrans, c.rTrans);
}

} // namespace treasury
