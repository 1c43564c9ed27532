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

#include <QLocale>
#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

const QString kIncadrareOrdin = QStringLiteral("Ordin de plata");

QString tabelaLunii(const QString& baza, const ContextSalvare& c)
{
    return platform::db::checkedIdentifier(baza + c.luna + c.an);
}

void scrieRandulOrdinului(const IncomingOrder& o, const ContextSalvare& c)
{
    static const QStringList coloane{
        "nrop", "tipordin", "data", "valoare", "sumainlitere", "contplata", "banca", "beneficiar", "contbeneficiar",
        "bancabeneficiar", "codfiscal", "idcontd", "idcontc", "idpart", "idpartcoresp", "idcontbancar", "explicatii",
        "idjurncont", "saptamina", "OPERATOR", "DATAOP", "ORAOP", "REZOLVAT", "idnota", "nrnota", "idcontcomision",
        "comision", "comisionval", "IDLUCRARE", "valinvaluta", "cursvalutar", "simbolmoneda", "idcontViramente",
        "idplanificator", "idContGest", "idClasif", "idCentruCost", "idcontract", "surseproprii", "SWIFT",
        "idCategComision", "ordonator", "isoperat"};
    QString sql;
    if (o.modificare == 0) {
        sql = QStringLiteral("insert into ordinedeplata (iddoc,statusordin,") + coloane.join(u',')
              + QStringLiteral(") values (:iddoc,:statusordin,:") + coloane.join(QStringLiteral(",:")) + u')';
    } else {
        QStringList perechi;
        for (const QString& n : coloane)
            perechi << n + QStringLiteral("=:") + n;
        sql = QStringLiteral("update ordinedeplata set ") + perechi.join(u',') + QStringLiteral(" where iddoc=:iddoc");
    }
    Query q(c.wTrans);
    q.setSql(sql);
    q.set("iddoc", o.idDoc);
    if (o.modificare == 0)
        q.set("statusordin", QStringLiteral("Autorizat"));
    q.set("nrop", o.nrDoc.trimmed());
    q.set("tipordin", kTipOrdinIncasare);
    q.set("data", o.data);
    q.set("valoare", o.sumaRon);
    q.set("sumainlitere", o.modificare == 0 ? o.sumaInLitere.trimmed() + QStringLiteral(" RON") : o.sumaInLitere.trimmed());
    q.set("contplata", o.contBancar.trimmed());
    q.set("banca", o.banca.trimmed());
    q.set("beneficiar", o.platitor.trimmed());
    q.set("contbeneficiar", o.dinContul.trimmed());
    q.set("bancabeneficiar", o.deLaBanca.trimmed());
    q.set("codfiscal", o.codFiscal.trimmed());
    q.set("idcontd", o.idContDebit);
    q.set("idcontc", o.idContCredit);
    q.set("idpart", o.idPartener);
    q.set("idpartcoresp", o.idPartenerCorespondent);
    q.set("idcontbancar", o.idContBancar);
    q.set("explicatii", o.reprezentand.trimmed());
    q.set("idjurncont", o.idJurnCont);
    q.set("saptamina", o.data.weekNumber());
    q.set("OPERATOR", c.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("REZOLVAT", 0);
    q.set("idnota", o.idNota);
    q.set("nrnota", o.nrNota);
    q.set("idcontcomision", o.idContComision);
    q.set("comision", o.comision);
    q.set("comisionval", o.comisionVal);
    q.set("IDLUCRARE", o.idLucrare);
    q.set("valinvaluta", o.sumaValuta);
    q.set("cursvalutar", o.curs);
    q.set("simbolmoneda", o.simbolMoneda);
    q.set("idcontViramente", o.idContViramente);
    q.set("idplanificator", 0);
    q.set("idContGest", o.idContGest);
    q.set("idClasif", o.idClasificare);
    q.set("idCentruCost", o.idCentruCost);
    q.set("idcontract", o.idContract);
    q.set("surseproprii", o.surseProprii ? 1 : 0);
    q.set("SWIFT", o.swift.trimmed());
    q.set("idCategComision", o.idCategComision);
    q.set("ordonator", o.ordonator.trimmed());
    q.set("isoperat", o.genereazaNota ? 1 : 0);
    q.execute();
}

void marcheazaProformele(const IncomingOrder& o, const ContextSalvare& c)
{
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

bool cheltuiala(const QString& simbol)
{
    return simbol.trimmed().startsWith(u'6');
}

// One management-journal row and its purchase-budget row.
void scrieGestiuneSiBuget(const IncomingOrder& o, const ContextSalvare& c, double valoare, int idContDebit,
                          int idContCredit, const QString& tipDocument, const QString& obs, const QString& explicatiiBuget)
{
    const QString explicatie = o.reprezentand.trimmed();
    Query q(c.wTrans);
    q.setSql(QStringLiteral("insert into ") + tabelaLunii(QStringLiteral("JURNGEST"), c)
             + QStringLiteral(" (idjurncont,nrdoc,data,valoare,idcomanda,codbare,idcontd,idclasifd,idgestd,idprodd,idprodc,"
                              "idcontc,idclasifc,idgestc,isconta,idpartd,idpartc,obs,IDCONTDEBIT,IDCONTCREDIT,tipdocument,iddoc,"
                              "coddoc,operator,dataop,oraop) values (:idjurncont,:nrdoc,:data,:valoare,0,'',:idcontd,:idclasifd,"
                              ":idgestd,'-','-',:idcontc,0,0,'T',:idpart,:idpart,:obs,:IDCONTDEBIT,:IDCONTCREDIT,:tipdocument,"
                              ":iddoc,5,:operator,:dataop,:oraop)"));
    q.set("idjurncont", o.idJurnCont);
    q.set("nrdoc", o.nrDoc.trimmed());
    q.set("data", o.data);
    q.set("valoare", valoare);
    q.set("idcontd", o.idContGest);
    q.set("idclasifd", o.idClasificare);
    q.set("idgestd", o.idCentruCost);
    q.set("idcontc", c.centruDeContare);
    q.set("idpart", o.idPartener);
    q.set("obs", obs.left(200));
    q.set("IDCONTDEBIT", idContDebit);
    q.set("IDCONTCREDIT", idContCredit);
    q.set("tipdocument", tipDocument);
    q.set("iddoc", o.idDoc);
    q.set("operator", c.utilizator);
    q.set("dataop", QDate::currentDate());
    q.set("oraop", QTime::currentTime());
    q.execute();

    q.setSql(QStringLiteral(
        "insert into BUGETACHIZITII (IDCENTRUCOST,IDCLASIFICARE,SUMACHELT,INCADRARECHELT,DATA,LUNA,ANUL,ALTEEXPLICATII,"
        "OPERATOR,DATAOP,ORAOP,TIPDOC,IDINDEXDOC,NRDOC,FURNIZOR,EXPLICATII) values (:IDCENTRUCOST,:IDCLASIFICARE,"
        ":SUMACHELT,:INCADRARECHELT,:DATA,:LUNA,:ANUL,:ALTEEXPLICATII,:OPERATOR,:DATAOP,:ORAOP,:TIPDOC,:IDINDEXDOC,"
        ":NRDOC,:FURNIZOR,:EXPLICATII)"));
    q.set("IDCENTRUCOST", o.idCentruCost);
    q.set("IDCLASIFICARE", o.idClasificare);
    q.set("SUMACHELT", valoare);
    q.set("INCADRARECHELT", tipDocument);
    q.set("DATA", o.data);
    q.set("LUNA", o.data.month());
    q.set("ANUL", o.data.year());
    q.set("ALTEEXPLICATII", explicatie.left(100));
    q.set("OPERATOR", c.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("TIPDOC", kIncadrareOrdin);
    q.set("IDINDEXDOC", o.idDoc);
    q.set("NRDOC", o.nrDoc.trimmed());
    q.set("FURNIZOR", o.platitor.trimmed());
    q.set("EXPLICATII", explicatiiBuget);
    q.execute();
}

void scrieRandCategorie(const IncomingOrder& o, const ContextSalvare& c, const QString& tipOperatiune, int idContDebit,
                        int idContCredit, double sumaDoc, double sumaDocVal, int idPartC, int idCategorie, double curent,
                        double curentVal, const QString& incadrare)
{
    Query q(c.wTrans);
    q.setSql(QStringLiteral(
        "insert into TREZORERIEPOZ (IDDOCTREZ,NRDOC,DATADOC,TIPDOC,TIPOPERATIUNE,IDCONTDEBIT,IDCONTCREDIT,SUMADOC,"
        "SUMADOCVAL,CURSVAL,IDPARTD,IDPARTC,IDCATEGORIE,CURENT,CURENTVAL,IDJURNCONT,OPERATOR,DATAOP,ORAOP,EXPLICATII,"
        "INCADRARE) values (:IDDOCTREZ,:NRDOC,:DATADOC,:TIPDOC,:TIPOPERATIUNE,:IDCONTDEBIT,:IDCONTCREDIT,:SUMADOC,"
        ":SUMADOCVAL,:CURSVAL,:IDPARTD,:IDPARTC,:IDCATEGORIE,:CURENT,:CURENTVAL,:IDJURNCONT,:OPERATOR,:DATAOP,:ORAOP,"
        ":EXPLICATII,:INCADRARE)"));
    q.set("IDDOCTREZ", o.idDoc);
    q.set("NRDOC", o.nrDoc.trimmed());
    q.set("DATADOC", o.data);
    q.set("TIPDOC", kTipOrdinIncasare);
    q.set("TIPOPERATIUNE", tipOperatiune);
    q.set("IDCONTDEBIT", idContDebit);
    q.set("IDCONTCREDIT", idContCredit);
    q.set("SUMADOC", sumaDoc);
    q.set("SUMADOCVAL", sumaDocVal);
    q.set("CURSVAL", o.curs);
    q.set("IDPARTD", o.idPartener);
    q.set("IDPARTC", idPartC);
    q.set("IDCATEGORIE", idCategorie);
    q.set("CURENT", curent);
    q.set("CURENTVAL", curentVal);
    q.set("IDJURNCONT", o.idJurnCont);
    q.set("OPERATOR", c.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("EXPLICATII", o.platitor.trimmed() + u' ' + o.reprezentand.trimmed());
    q.set("INCADRARE", incadrare);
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
    r.idContC = o.idContViramente != 0 ? o.idContViramente : o.idContCredit;
    r.referinta = QStringLiteral("Referinta ") + credit;
    linii << r;
    if (o.idContViramente != 0) {
        r.idContD = o.idContViramente;
        r.idContC = o.idContCredit;
        r.referinta = QStringLiteral("Referinta ") + debit;
        linii << r;
    }
    const bool comision = o.idContComision != 0 && o.comision != 0;
    if (comision) {
        r = baza;
        r.pozitia = 2;
        r.idContD = o.idContComision;
        r.idContC = o.idContDebit;
        r.valoare = o.comision;
        r.valInValuta = o.comisionVal;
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
    if (o.idCategComision != 0)
        scrieRandCategorie(o, c, QStringLiteral("Plati"), o.idContComision, o.idContDebit, o.comision, o.comisionVal,
                           o.idPartener, o.idCategComision, o.comision, o.comisionVal, QStringLiteral("Comision"));
    if (cheltuiala(debit) || cheltuiala(credit) || cheltuiala(o.contComision)) {
        const QString obs = (QStringLiteral("Comision ") + explicatie).left(200);
        scrieGestiuneSiBuget(o, c, o.comision, o.idContComision, o.idContDebit, QStringLiteral("Comision bancar"), obs, obs);
    }
}

void scrieCategoriile(const IncomingOrder& o, const ContextSalvare& c)
{
    for (const CategoryLine& l : o.categorii)
        scrieRandCategorie(o, c, QStringLiteral("Incasari"), o.idContDebit, o.idContCredit, o.sumaRon, o.sumaValuta,
                           partenerCredit(o), l.idCategorie, l.suma, l.sumaVal, kIncadrareOrdin);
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
        o.idJurnCont = o.genereazaNota ? urmatoarea("GIDJURNCONT") : 0;
        if (!o.nrGeneratManual) {
            o.nrOrdin = urmatoarea("NRORDINOP");
            o.nrDoc = QString::number(o.nrOrdin);
        }
        o.idDoc = urmatoarea("IDDOC");
        scrieRandulOrdinului(o, c);
        marcheazaProformele(o, c);
    } else {
        if (!o.areNotaContabila && o.genereazaNota)
            o.idJurnCont = urmatoarea("GIDJURNCONT");
        scrieRandulOrdinului(o, c);
        Query q(c.wTrans);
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
    o.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("GIDJURNCONT"), c.db, c.wTrans, 1);
    posteaza(o, c, Postare::Generare);
    Query q(c.wTrans);
    q.setSql(QStringLiteral(" update ORDINEDEPLATA set IDJURNCONT=:IDJURNCONT ,ISOPERAT=1 where iddoc=:iddoc "));
    q.set("IDJURNCONT", o.idJurnCont);
    q.set("iddoc", o.idDoc);
    q.execute();
    q.setSql(QStringLiteral(" update PTREZORERIE set IDJURNCONTNEW=:idJurnCont   where iddoctrez=:iddoctrez "));
    q.set("idJurnCont", o.idJurnCont);
    q.set("iddoctrez", o.idDoc);
    q.execute();
}

void stergeNotaOrdin(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data)
{
    Query q(tr);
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
